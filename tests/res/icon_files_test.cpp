// SPDX-License-Identifier: GPL-3.0-or-later
// The icon file and the desktop's PNG copies of the same design.
#include "tests/res/art_paths.h"
#include "tests/res/art_reader.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The order counts, since the icons' palettes are compared with this as a whole and their pixels
// are indices into it. Entry 0 must be black for the transparent pixels.
const std::vector<Rgb> STANDARD_PALETTE{
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

// The icon group's 32 x 32 and 16 x 16 images, the 32 x 32 one at twice the density, and the
// Windows build's icon with every size Windows asks for.
TEST(IconFile, SixteenColourImagesWithMask) {
    // Sizes stand in the order of the images in the file, as the loop pairs them by position.
    const struct {
        const char* file;
        std::vector<int> sizes;
    } files[] = {{"tapvale.ico", {32, 16}},
                 {"tapvale@2x.ico", {64}},
                 {"tapvale_windows.ico", {32, 16, 20, 24, 40, 48, 64, 256}}};
    for (const auto& [file, sizes] : files) {
        SCOPED_TRACE(file);
        const Icon icon = ReadIcon(ArtPath(file));
        EXPECT_EQ(icon.reserved, 0u);
        EXPECT_EQ(icon.type, 1u);
        ASSERT_EQ(icon.images.size(), sizes.size());
        // The directory takes 6 bytes plus 16 per image, so the first image of tapvale.ico must
        // start at 38. From there end moves on by each image's size.
        unsigned end = 6 + 16 * unsigned(sizes.size());
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const IconEntry& e = icon.images[i];
            const int n = sizes[i];
            SCOPED_TRACE(n);
            // An icon directory stores a width of 256 as 0 in its single byte, so ReadIcon has to
            // deliver the real size for the largest image to pass.
            EXPECT_EQ(e.width, n);
            EXPECT_EQ(e.height, n);
            EXPECT_EQ(e.colourCount, 16u);
            EXPECT_EQ(e.planes, 1u);
            EXPECT_EQ(e.bitsPerPixel, 4u);
            EXPECT_EQ(e.offset, end); // images follow each other without gaps
            end += e.bytes;

            EXPECT_EQ(e.info.size, 40u);
            EXPECT_EQ(e.info.width, n);
            EXPECT_EQ(e.info.height, 2 * n); // colour rows and mask rows
            EXPECT_EQ(e.info.bitsPerPixel, 4u);
            EXPECT_EQ(e.info.compression, 0u);
            // Both kinds of row are rounded up to whole 32-bit units. For n = 20, 80 colour bits
            // take 12 bytes and 20 mask bits take 4, so the image has 40 + 64 + 16 * 20 = 424
            // bytes.
            const unsigned colourRow = (n * 4 + 31) / 32 * 4;
            const unsigned maskRow = (n + 31) / 32 * 4;
            EXPECT_EQ(e.bytes, 40 + 16 * 4 + (colourRow + maskRow) * unsigned(n));
            EXPECT_EQ(e.palette, STANDARD_PALETTE);

            ASSERT_EQ(e.transparent.size(), std::size_t(n * n));
            auto at = [&](int x, int y) { return std::size_t(y) * n + x; };
            for (const auto& [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}})
                EXPECT_TRUE(e.transparent[at(x, y)]) << "corner " << x << "," << y;
            EXPECT_FALSE(e.transparent[at(n / 2, n / 2)]);
            int opaque = 0, colours = 0;
            std::vector<bool> used(16, false);
            for (std::size_t p = 0; p < e.transparent.size(); ++p) {
                if (e.transparent[p]) {
                    // AND 1 with colour 0 leaves the screen as it was.
                    ASSERT_EQ(e.indices[p], 0) << "pixel " << p;
                } else {
                    ++opaque;
                    // Adds one only the first time an index appears, so colours ends as the number
                    // of different colours among the opaque pixels.
                    colours += !used[e.indices[p]];
                    used[e.indices[p]] = true;
                }
            }
            EXPECT_GT(opaque, n * n / 2);
            EXPECT_GE(colours, 3);
        }
        // The last image must end exactly where the file does, which leaves no room for trailing
        // bytes.
        EXPECT_EQ(end, icon.fileSize);
    }
}

// The Windows icon's 32 x 32 and 16 x 16 images are the icon group's, pixel for pixel.
TEST(IconFile, WindowsIconKeepsTheTwoImages) {
    const Icon group = ReadIcon(ArtPath("tapvale.ico"));
    const Icon windows = ReadIcon(ArtPath("tapvale_windows.ico"));
    ASSERT_EQ(group.images.size(), 2u);
    ASSERT_GE(windows.images.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(windows.images[i].width, group.images[i].width);
        // Equal indices mean equal colours here because SixteenColourImagesWithMask holds the
        // palettes of both files to STANDARD_PALETTE.
        EXPECT_EQ(windows.images[i].indices, group.images[i].indices);
        EXPECT_EQ(windows.images[i].transparent, group.images[i].transparent);
    }
}

TEST(IconFile, HicolorPngsOfEverySize) {
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        const std::string size = std::to_string(n);
        const QImage png(QString::fromStdString(
            ArtPath("icons/hicolor/" + size + "x" + size + "/apps/tapvale.png")));
        // An image that failed to load has size 0 x 0, so a missing file stops the test here,
        // before any pixel is read.
        ASSERT_EQ(png.size(), QSize(n, n));
        EXPECT_TRUE(png.hasAlphaChannel());
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(png.pixel(n / 2, n / 2)), 255);
    }
}

} // namespace
