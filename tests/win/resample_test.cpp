// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork's resampling for screens between the drawn densities, on small pictures whose
// averages can be worked out by hand.
#include "win/resample.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

Pixels Row(std::vector<std::uint32_t> pixels) {
    const int width = static_cast<int>(pixels.size());
    return {width, 1, std::move(pixels)};
}

Pixels Filled(int width, int height, std::uint32_t pixel) {
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), pixel)};
}

struct Case {
    const char* what;
    Pixels source;
    int width;
    int height;
    std::vector<std::uint32_t> expected;
};

TEST(ResampleByArea, AveragesTheCoveredSourcePerChannel) {
    const Case cases[] = {
        {"the same size is a copy", Row({0x00102030, 0x00FFFFFF}), 2, 1, {0x00102030, 0x00FFFFFF}},
        // Each channel on its own: blue, green and red do not run into each other.
        {"a half is the mean of two pixels", Row({0x000000FF, 0x0000FF00}), 1, 1, {0x00008080}},
        // 4 -> 3: the pixels cover 3/4 + 1/4, 1/2 + 1/2 and 1/4 + 3/4 of the source's.
        {"three quarters weighs the partly covered pixels",
         Row({0x00000000, 0x00000078, 0x000000F0, 0x0000003C}),
         3,
         1,
         {0x0000001E, 0x000000B4, 0x00000069}},
        {"a larger size repeats the pixels",
         Row({0x00000010, 0x00000020}),
         4,
         1,
         {0x00000010, 0x00000010, 0x00000020, 0x00000020}},
        {"2 x 2 down to one",
         {2, 2, {0x00000000, 0x000000FF, 0x000000FF, 0x000000FF}},
         1,
         1,
         {0x000000BF}},
    };
    for (const Case& c : cases) {
        const Pixels result = ResampleByArea(c.source, c.width, c.height);
        EXPECT_EQ(result.width, c.width) << c.what;
        EXPECT_EQ(result.height, c.height) << c.what;
        EXPECT_EQ(result.data, c.expected) << c.what;
    }
}

TEST(ResampleByArea, KeepsAOneColouredAreaOneColourAtEveryDensity) {
    // The playfield's interior at twice the size, brought to 125, 150 and 175 %: not one pixel
    // may come out a shade off, or the tiles' background would show against it.
    const std::uint32_t interior = 0x00F5FAF4;
    const Pixels drawn = Filled(1158, 958, interior);
    for (const int percent : {125, 150, 175}) {
        const Pixels result = ResampleByArea(drawn, 1158 * percent / 200, 958 * percent / 200);
        EXPECT_EQ(result.data, std::vector<std::uint32_t>(result.data.size(), interior))
            << percent << " %";
    }
}

TEST(ResampleByArea, GivesNothingForAnEmptySize) {
    EXPECT_TRUE(ResampleByArea(Filled(3, 3, 0), 0, 5).data.empty());
    EXPECT_TRUE(ResampleByArea(Pixels{}, 4, 4).data.empty());
}

} // namespace
