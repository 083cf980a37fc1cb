// SPDX-License-Identifier: GPL-3.0-or-later
// The committed bitmaps, decoded from their bytes.
#include "tests/res/art_paths.h"
#include "tests/res/art_reader.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// The ground that the panel and the letter images share. The interior of the background's panel
// must equal it exactly, and ink in a letter is whatever lies far enough from it, so a new panel
// colour has to change here and in the images together.
constexpr Rgb PANEL{245, 250, 244};

// Adds up the three channel differences, so results run from 0 to 765. Black is 245 + 250 + 244 =
// 739 away from PANEL, which gives the ink thresholds of 90 and 200 their scale.
int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// An unweighted sum from 0 to 765. PANEL comes to 739, and margins such as 60 or 100 are steps on
// this sum, not on a single channel.
int Brightness(const Rgb& c) {
    return c.r + c.g + c.b;
}

// Every image exists as drawn for ordinary screens and at twice the size for dense ones.
struct Density {
    int scale;
    std::string suffix;
};
// LetterFile takes the first entry as its default, so the ordinary density has to stay in front.
const Density DENSITIES[] = {{1, ""}, {2, "@2x"}};

std::string LetterFile(char letter, const Density& density = DENSITIES[0]) {
    return std::string("letter_") + char(letter - 'A' + 'a') + density.suffix + ".bmp";
}

struct FileKind {
    std::string name;
    int width, height, bits;
};

// Lists 30 files for each density, sizes multiplied by the scale, so the dense background is 1542
// x 1148. Letters have 24 bits per pixel, the background and buttons 32.
std::vector<FileKind> AllBitmaps() {
    std::vector<FileKind> files;
    for (const Density& d : DENSITIES) {
        const int s = d.scale;
        files.push_back({"background" + d.suffix + ".bmp", 771 * s, 574 * s, 32});
        for (const char* button : {"button_start", "button_stop", "button_exit"})
            files.push_back({button + d.suffix + ".bmp", 76 * s, 23 * s, 32});
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            files.push_back({LetterFile(letter, d), 24 * s, 24 * s, 24});
    }
    return files;
}

TEST(BitmapFiles, HeadersAreUncompressedBottomUpWithoutColourTable) {
    for (const FileKind& kind : AllBitmaps()) {
        SCOPED_TRACE(kind.name);
        const Bitmap bmp = ReadBitmap(ArtPath(kind.name));
        // The two signature bytes are indexed directly below, so a file shorter than its 54 header
        // bytes must end the test here.
        ASSERT_GE(bmp.bytes.size(), 54u);
        EXPECT_EQ(bmp.bytes[0], 'B');
        EXPECT_EQ(bmp.bytes[1], 'M');
        EXPECT_EQ(bmp.fileSize, bmp.bytes.size());
        EXPECT_EQ(bmp.pixelOffset, 14u + 40u); // nothing between the header and the pixels
        EXPECT_EQ(bmp.info.size, 40u);
        EXPECT_EQ(bmp.info.width, kind.width);
        EXPECT_EQ(bmp.info.height, kind.height); // positive height: bottom-up rows
        EXPECT_EQ(bmp.info.planes, 1u);
        EXPECT_EQ(bmp.info.bitsPerPixel, unsigned(kind.bits));
        EXPECT_EQ(bmp.info.compression, 0u); // BI_RGB
        EXPECT_EQ(bmp.info.coloursUsed, 0u);
        // Rows are padded to a multiple of four bytes. An ordinary letter has 24 * 3 = 72 bytes
        // per row, which needs no padding, and so 54 + 72 * 24 = 1782 bytes in all.
        const unsigned stride = (unsigned(kind.width * kind.bits / 8) + 3) & ~3u;
        EXPECT_EQ(bmp.bytes.size(), 54u + stride * unsigned(kind.height));
        EXPECT_TRUE(bmp.fourthBytesZero);
    }
}

// Decodes the large image once and shares it between the tests of this suite, which only read it.
// It exists from SetUpTestSuite until TearDownTestSuite, and at() may be called only in between.
class Background : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_bmp = new Bitmap(ReadBitmap(ArtPath("background.bmp"))); }
    static void TearDownTestSuite() { delete s_bmp; }
    // Bitmap::pixel indexes without a bounds check. A fatal failure in SetUp keeps the test body
    // from running, so a wrongly sized image cannot lead to reads beyond the vector.
    void SetUp() override { ASSERT_EQ(s_bmp->pixels.size(), 771u * 574u); }
    static Rgb at(int x, int y) { return s_bmp->pixel(x, y); }
    static Bitmap* s_bmp;
};
Bitmap* Background::s_bmp = nullptr;

// Twice the size, the panel, its frame and the lines along the top and the left are the same
// pixels, each one two by two: the dense screen shows them exactly where the ordinary one does.
TEST_F(Background, DenseImageRepeatsThePanelFrameAndLinesExactly) {
    const Bitmap dense = ReadBitmap(ArtPath("background@2x.bmp"));
    ASSERT_EQ(dense.pixels.size(), 1542u * 1148u);
    // Compares one ordinary pixel with its block of four: (31, 19) must match x 62 to 63 and y 38
    // to 39 of the dense image.
    const auto sameAsOrdinary = [&](int x, int y) {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
                if (dense.pixel(2 * x + dx, 2 * y + dy) != at(x, y))
                    return false;
        return true;
    };
    struct Area {
        const char* name;
        int left, top, right, bottom;
    };
    // Both ends of each area are included, so the panel's area takes in its one-pixel frame. Only
    // the first element has to name Area; the braced ones after it follow its type.
    for (const Area& area : {Area{"panel with its frame", 31, 19, 611, 499},
                             {"left line", 0, 0, 0, 490},
                             {"top line", 0, 0, 770, 0}}) {
        // Mismatches are counted rather than asserted one by one, so that a shifted image gives
        // one message per area instead of one per pixel.
        int wrong = 0;
        for (int y = area.top; y <= area.bottom; ++y)
            for (int x = area.left; x <= area.right; ++x)
                wrong += !sameAsOrdinary(x, y);
        EXPECT_EQ(wrong, 0) << area.name;
    }
    // Equality alone would also hold if both images had the same wrong colour. This ties the dense
    // one to PANEL at (601, 400), within the block for ordinary pixel (300, 200).
    EXPECT_EQ(dense.pixel(2 * 300 + 1, 2 * 200), PANEL);
}

// The limits lie one pixel inside the frame at x 31 and 611 and y 19 and 499, leaving 579 x 479
// pixels.
TEST_F(Background, PanelInteriorIsOneColour) {
    int wrong = 0;
    for (int y = 20; y <= 498; ++y)
        for (int x = 32; x <= 610; ++x)
            wrong += at(x, y) != PANEL;
    EXPECT_EQ(wrong, 0);
}

TEST_F(Background, PanelFrameIsGreyWithShadowFadingOutwards) {
    // A side starts at (x0, y0) and steps by (dx, dy) for length pixels; (outX, outY) points away
    // from the panel. The lengths count both corners: 611 - 31 + 1 = 581 and 499 - 19 + 1 = 481.
    struct Side {
        int x0, y0, dx, dy, length, outX, outY;
    };
    const Side sides[] = {
        {31, 19, 0, 1, 481, -1, 0}, // left
        {611, 19, 0, 1, 481, 1, 0}, // right
        {31, 19, 1, 0, 581, 0, -1}, // top
        {31, 499, 1, 0, 581, 0, 1}, // bottom
    };
    for (const Side& side : sides) {
        for (int i = 0; i < side.length; ++i) {
            const int x = side.x0 + side.dx * i;
            const int y = side.y0 + side.dy * i;
            const Rgb c = at(x, y);
            // Grey here means that the strongest and weakest channels differ by 8 at most. The
            // next check then wants a sum below 739 - 60 = 679, so that the frame stands out from
            // the panel.
            ASSERT_LE(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 8) << x << "," << y;
            ASSERT_LT(Brightness(c), Brightness(PANEL) - 60) << x << "," << y;
        }
        // The shadow is sampled at the middle of the side. On the left that is y = 19 + 481 / 2 =
        // 259, where the pixel at x = 30 must be darker than the one at x = 28.
        const int x = side.x0 + side.dx * side.length / 2;
        const int y = side.y0 + side.dy * side.length / 2;
        EXPECT_LT(Brightness(at(x + side.outX, y + side.outY)),
                  Brightness(at(x + 3 * side.outX, y + 3 * side.outY)))
            << "shadow beside " << x << "," << y;
    }
}

TEST_F(Background, LeftColumnGreyAndTopRowDarkerGreen) {
    for (int y = 0; y <= 490; ++y)
        ASSERT_EQ(at(0, y), (Rgb{192, 192, 192})) << y;
    // The corner (0, 0) belongs to the grey column checked above, so the top row's colour is taken
    // from x = 1 and compared from there on.
    const Rgb top = at(1, 0);
    EXPECT_GT(top.g, top.r);
    EXPECT_GT(top.g, top.b);
    for (int x = 1; x < 771; ++x) {
        ASSERT_EQ(at(x, 0), top) << x;
        ASSERT_LT(Brightness(top), Brightness(at(x, 1)) - 100) << x;
    }
}

// With the weakest channel at 235 or more, no two channels can differ by more than 20, so this
// demands a neutral tint as well as a light one.
TEST_F(Background, ControlColumnOnNearlyWhiteCloud) {
    for (int y = 250; y <= 482; ++y)
        for (int x = 654; x <= 752; ++x)
            ASSERT_GE(std::min({at(x, y).r, at(x, y).g, at(x, y).b}), 235) << x << "," << y;
}

TEST_F(Background, MeadowAlongTheBottomIsGreen) {
    // One row sampled at every tenth pixel. Green has to lead both other channels by more than 20,
    // which rules out greys.
    for (int x = 0; x < 771; x += 10) {
        const Rgb c = at(x, 540);
        ASSERT_GT(c.g, c.r + 20) << x;
        ASSERT_GT(c.g, c.b + 20) << x;
    }
}

// Colour names of the letters as hue ranges, degrees; the red range wraps through 0.
struct Hue {
    const char* letters;
    double from, to;
};
// Each letter but G occurs exactly once. G changes colour down its height and is held to ORANGE
// and VIOLET instead. The ranges do not overlap, so a letter in another group's colour fails.
constexpr Hue HUES[] = {
    {"AILQTY", 200, 240}, // blue
    {"BKNPUX", 345, 15},  // red
    {"CORW", 95, 140},    // green
    {"DESVZ", 255, 285},  // violet
    {"FJ", 170, 195},     // teal
    {"HM", 295, 330},     // plum
};
constexpr Hue ORANGE{"G", 20, 45};
constexpr Hue VIOLET{"G", 255, 285};

// A range whose start is above its end wraps through 0: red, 345 to 15, accepts 350 and 10 but not
// 180. Both ends are included.
bool InRange(double hue, const Hue& range) {
    return range.from <= range.to ? hue >= range.from && hue <= range.to
                                  : hue >= range.from || hue <= range.to;
}

// Circular mean of the hues of the strongly inked pixels in rows [top, bottom).
double InkHue(const Bitmap& bmp, int top, int bottom) {
    // Hues are summed as unit vectors because plain averaging breaks at the wrap: 350 and 10
    // degrees would average to 180, while their vectors point to 0.
    double sx = 0, sy = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < bmp.info.width; ++x)
            if (Distance(bmp.pixel(x, y), PANEL) > 200) {
                const Rgb c = bmp.pixel(x, y);
                const double h = QColor(c.r, c.g, c.b).hsvHueF() * 2 * M_PI;
                sx += std::cos(h);
                sy += std::sin(h);
            }
    // atan2 answers between -180 and 180, so negative angles are moved up by a full turn: -10
    // becomes 350. Without any ink both sums stay 0 and the result is 0.
    const double degrees = std::atan2(sy, sx) * 180 / M_PI;
    return degrees < 0 ? degrees + 360 : degrees;
}

double MeanBrightness(const Bitmap& bmp, int top, int bottom) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < bmp.info.width; ++x)
            if (Distance(bmp.pixel(x, y), PANEL) > 200) {
                sum += Brightness(bmp.pixel(x, y));
                ++count;
            }
    // A band without strong ink gives 0, so it can never pass as the lighter one when LetterImages
    // compares top with bottom.
    return count ? sum / count : 0;
}

// The threshold is lower than the 200 used for hue and brightness, so paler pixels at a glyph's
// edge also count as ink.
bool RowInked(const Bitmap& bmp, int y) {
    for (int x = 0; x < bmp.info.width; ++x)
        if (Distance(bmp.pixel(x, y), PANEL) >= 90)
            return true;
    return false;
}

TEST(LetterImages, GlyphOnPanelColourFillingTheHeight) {
    for (const Density& d : DENSITIES) {
        const int s = d.scale;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            SCOPED_TRACE(LetterFile(letter, d));
            const Bitmap bmp = ReadBitmap(ArtPath(LetterFile(letter, d)));
            ASSERT_EQ(bmp.pixels.size(), 24u * 24u * s * s);
            // More than a fifth of the image must be exactly the ground colour: at least 116 of an
            // ordinary letter's 576 pixels.
            EXPECT_GT(std::count(bmp.pixels.begin(), bmp.pixels.end(), PANEL), 24 * 24 * s * s / 5);
            // W starts three ordinary rows lower than the other letters, which is row 6 when
            // dense. The rows above it must then be free of ink.
            const int first = (letter == 'W' ? 3 : 0) * s;
            for (int y = 0; y < first; ++y)
                EXPECT_FALSE(RowInked(bmp, y)) << "row " << y;
            EXPECT_TRUE(RowInked(bmp, first));
            EXPECT_TRUE(RowInked(bmp, 24 * s - 1));
            EXPECT_GT(MeanBrightness(bmp, first, first + 7 * s),
                      MeanBrightness(bmp, 17 * s, 24 * s))
                << "lighter at the top than at the bottom";
        }
    }
}

// A glyph that reaches the first or the last column is cut by its image's edge.
TEST(LetterImages, GlyphKeepsOffTheLeftAndRightColumns) {
    for (const Density& d : DENSITIES) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const Bitmap bmp = ReadBitmap(ArtPath(LetterFile(letter, d)));
            const int last = bmp.info.width - 1;
            ASSERT_EQ(last, 24 * d.scale - 1);
            // The images are square, so last bounds the rows too. Each side keeps one ordinary
            // column clear: 0, 1, 46 and 47 when dense, while at scale 1 the list just names 0 and
            // 23 twice.
            for (int y = 0; y <= last; ++y)
                for (int x : {0, d.scale - 1, last - d.scale + 1, last})
                    ASSERT_EQ(bmp.pixel(x, y), PANEL)
                        << LetterFile(letter, d) << " " << x << "," << y;
        }
    }
}

TEST(LetterImages, ColoursFollowTheLetterTable) {
    for (const Density& d : DENSITIES) {
        const int s = d.scale;
        for (const Hue& range : HUES) {
            for (const char* letter = range.letters; *letter; ++letter) {
                const double hue = InkHue(ReadBitmap(ArtPath(LetterFile(*letter, d))), 0, 24 * s);
                EXPECT_TRUE(InRange(hue, range)) << LetterFile(*letter, d) << " hue " << hue;
            }
        }
        // Only the top and bottom quarters of G are measured; the rows between, where one colour
        // gives way to the other, are left out.
        const Bitmap g = ReadBitmap(ArtPath(LetterFile('G', d)));
        EXPECT_TRUE(InRange(InkHue(g, 0, 6 * s), ORANGE)) << InkHue(g, 0, 6 * s);
        EXPECT_TRUE(InRange(InkHue(g, 18 * s, 24 * s), VIOLET)) << InkHue(g, 18 * s, 24 * s);
    }
}

TEST(ButtonImages, FrameGradientAndTwoCentredCharacters) {
    constexpr Rgb FRAME{151, 186, 67};
    for (const Density& d : DENSITIES) {
        const int s = d.scale;
        std::vector<std::vector<std::uint8_t>> files;
        for (const char* button : {"button_start", "button_stop", "button_exit"}) {
            const std::string name = button + d.suffix + ".bmp";
            SCOPED_TRACE(name);
            const Bitmap bmp = ReadBitmap(ArtPath(name));
            files.push_back(bmp.bytes);
            const int w = 76 * s, h = 23 * s;
            ASSERT_EQ(bmp.pixels.size(), std::size_t(w * h));
            // The frame is one pixel wide at every density: s image pixels.
            for (int ring = 0; ring < s; ++ring) {
                for (int x = 0; x < w; ++x) {
                    ASSERT_EQ(bmp.pixel(x, ring), FRAME) << x;
                    ASSERT_EQ(bmp.pixel(x, h - 1 - ring), FRAME) << x;
                }
                for (int y = 0; y < h; ++y) {
                    ASSERT_EQ(bmp.pixel(ring, y), FRAME) << y;
                    ASSERT_EQ(bmp.pixel(w - 1 - ring, y), FRAME) << y;
                }
            }
            struct Edge {
                int x, y, insideX, insideY;
            };
            // Points are in ordinary pixels, scaled on use. Each lies just inside the frame at the
            // middle of a side and must be lighter than its neighbour one step further in.
            for (const Edge& e :
                 {Edge{1, 11, 2, 11}, {74, 11, 73, 11}, {38, 1, 38, 2}, {38, 21, 38, 20}})
                EXPECT_GT(Brightness(bmp.pixel(e.x * s, e.y * s)),
                          Brightness(bmp.pixel(e.insideX * s, e.insideY * s)))
                    << "lighter edge at " << e.x << "," << e.y;
            // Pins the gradient's ends on the first and last rows inside the light edge: rows 2
            // and 20, or 4 and 41 when dense.
            EXPECT_EQ(bmp.pixel(3 * s, 2 * s), (Rgb{242, 247, 233}));
            EXPECT_EQ(bmp.pixel(3 * s, 21 * s - 1), (Rgb{182, 213, 105}));

            // Caption ink: dark pixels, two groups with a clear gap, centred, 12 rows at most.
            int left = w, right = -1, top = h, bottom = -1;
            std::vector<bool> column(w, false);
            // The search skips the frame and the light edge. The frame's sum of 404 and the
            // gradient's lower end of 500 both stay clear of the limit of 300, so only the caption
            // counts.
            for (int y = 2 * s; y < 21 * s; ++y)
                for (int x = 2 * s; x < 74 * s; ++x)
                    if (Brightness(bmp.pixel(x, y)) < 300) {
                        column[x] = true;
                        left = std::min(left, x), right = std::max(right, x);
                        top = std::min(top, y), bottom = std::max(bottom, y);
                    }
            ASSERT_GE(right, 0) << "no caption";
            EXPECT_NEAR((left + right) / 2.0, (w - 1) / 2.0, 2 * s);
            EXPECT_NEAR((top + bottom) / 2.0, (h - 1) / 2.0, 2 * s);
            EXPECT_LE(bottom - top + 1, 12 * s);
            EXPECT_GE(bottom - top + 1, 9 * s);
            int longestGap = 0;
            // Counts runs of columns without ink: ink, empty, empty, ink takes gap through 0, 1,
            // 2, 0. Starting at left and ending at right keeps the margins beside the caption out.
            for (int x = left, gap = 0; x <= right; ++x)
                longestGap = std::max(longestGap, gap = column[x] ? 0 : gap + 1);
            EXPECT_GE(longestGap, 6 * s) << "characters set apart";
        }
        EXPECT_NE(files[0], files[1]);
        EXPECT_NE(files[1], files[2]);
    }
}

} // namespace
