// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the artwork's stored form, on images of a few pixels made by hand, one for each way
// the format codes a pixel, and on data that is damaged.
#include "win/qoi_image.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A three-channel image of width x height with the codes, and the end marker.
Bytes Image(std::uint8_t width, std::uint8_t height, const Bytes& codes) {
    Bytes image = {'q', 'o', 'i', 'f', 0, 0, 0, width, 0, 0, 0, height, 3, 0};
    for (const std::uint8_t code : codes) {
        image.push_back(code);
    }
    for (const std::uint8_t end : {0, 0, 0, 0, 0, 0, 0, 1}) {
        image.push_back(end);
    }
    return image;
}

struct Case {
    const char* what;
    Bytes codes;
    std::vector<std::uint32_t> expected;
};

TEST(DecodeQoiImage, ReadsEveryCode) {
    const Case cases[] = {
        {"a whole pixel", {0xFE, 0x12, 0x34, 0x56}, {0x123456}},
        {"a pixel with alpha keeps only the colour", {0xFF, 0x12, 0x34, 0x56, 0x00}, {0x123456}},
        // Each channel's difference is stored plus 2: red -2, green +1, blue 0.
        {"a small difference",
         {0xFE, 0x10, 0x10, 0x10, 0x40 | 0 << 4 | 3 << 2 | 2},
         {0x101010, 0x0E1110}},
        // Green +20 (stored plus 32); red and blue as green's difference plus 8: -3 and +7.
        {"a difference led by green",
         {0xFE, 0x10, 0x10, 0x10, 0x80 | 52, 5 << 4 | 15},
         {0x101010, 0x21242B}},
        {"differences wrap around",
         {0xFE, 0xFF, 0x00, 0x80, 0x40 | 3 << 4 | 0 << 2 | 2},
         {0xFF0080, 0x00FE80}},
        {"a run repeats the last pixel",
         {0xFE, 0x01, 0x02, 0x03, 0xC0 | 2},
         {0x010203, 0x010203, 0x010203, 0x010203}},
        {"a run from the start repeats black", {0xC0 | 1}, {0x000000, 0x000000}},
        // (0x12 * 3 + 0x34 * 5 + 0x56 * 7 + 255 * 11) % 64 = 9.
        {"an index brings back a pixel seen before",
         {0xFE, 0x12, 0x34, 0x56, 0xFE, 0x00, 0x00, 0x01, 0x09},
         {0x123456, 0x000001, 0x123456}},
    };
    for (const Case& c : cases) {
        const auto count = static_cast<std::uint8_t>(c.expected.size());
        std::vector<std::uint32_t> pixels(c.expected.size(), 0xDEADBEEF);
        EXPECT_TRUE(DecodeQoiImage(Image(count, 1, c.codes), pixels.data())) << c.what;
        EXPECT_EQ(pixels, c.expected) << c.what;
    }
}

TEST(DecodeQoiImage, RunsFillRowsAfterRowTopFirst) {
    const Bytes image = Image(3, 2, {0xFE, 0xAA, 0xBB, 0xCC, 0xC0 | 1, 0xFE, 0, 0, 0, 0xC0 | 1});
    EXPECT_EQ(QoiImageSize(image).width, 3);
    EXPECT_EQ(QoiImageSize(image).height, 2);
    std::vector<std::uint32_t> pixels(6);
    ASSERT_TRUE(DecodeQoiImage(image, pixels.data()));
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0xAABBCC, 0xAABBCC, 0xAABBCC, 0, 0, 0}));
}

TEST(DecodeQoiImage, RefusesDamagedData) {
    const Bytes whole = Image(2, 1, {0xFE, 1, 2, 3, 0xFE, 4, 5, 6});
    std::vector<std::uint32_t> pixels(2);
    // Cut inside the second pixel's code, and before it.
    for (const std::size_t kept : {std::size_t{21}, std::size_t{18}}) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(kept));
        EXPECT_FALSE(DecodeQoiImage(cut, pixels.data())) << kept;
    }
    Bytes other = whole;
    other[0] = 'Q';
    EXPECT_EQ(QoiImageSize(other).width, 0);
    EXPECT_FALSE(DecodeQoiImage(other, pixels.data()));
    EXPECT_EQ(QoiImageSize(Image(0, 1, {})).width, 0);
}

} // namespace
