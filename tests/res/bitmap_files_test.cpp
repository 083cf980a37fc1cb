// The committed bitmaps, decoded from their bytes.
#include "tests/res/art_paths.h"
#include "tests/res/art_reader.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr Rgb PANEL{245, 250, 244};

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

int Brightness(const Rgb& c) {
    return c.r + c.g + c.b;
}

std::string LetterFile(char letter) {
    return std::string("letter_") + char(letter - 'A' + 'a') + ".bmp";
}

struct FileKind {
    std::string name;
    int width, height, bits;
};

std::vector<FileKind> AllBitmaps() {
    std::vector<FileKind> files{{"background.bmp", 771, 574, 32},
                                {"button_start.bmp", 76, 23, 32},
                                {"button_stop.bmp", 76, 23, 32},
                                {"button_exit.bmp", 76, 23, 32}};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        files.push_back({LetterFile(letter), 24, 24, 24});
    return files;
}

TEST(BitmapFiles, HeadersAreUncompressedBottomUpWithoutColourTable) {
    for (const FileKind& kind : AllBitmaps()) {
        SCOPED_TRACE(kind.name);
        const Bitmap bmp = ReadBitmap(ArtPath(kind.name));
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
        const unsigned stride = (unsigned(kind.width * kind.bits / 8) + 3) & ~3u;
        EXPECT_EQ(bmp.bytes.size(), 54u + stride * unsigned(kind.height));
        EXPECT_TRUE(bmp.fourthBytesZero);
    }
}

class Background : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_bmp = new Bitmap(ReadBitmap(ArtPath("background.bmp"))); }
    static void TearDownTestSuite() { delete s_bmp; }
    void SetUp() override { ASSERT_EQ(s_bmp->pixels.size(), 771u * 574u); }
    static Rgb at(int x, int y) { return s_bmp->pixel(x, y); }
    static Bitmap* s_bmp;
};
Bitmap* Background::s_bmp = nullptr;

TEST_F(Background, PanelInteriorIsOneColour) {
    int wrong = 0;
    for (int y = 20; y <= 498; ++y)
        for (int x = 32; x <= 610; ++x)
            wrong += at(x, y) != PANEL;
    EXPECT_EQ(wrong, 0);
}

TEST_F(Background, PanelFrameIsGreyWithShadowFadingOutwards) {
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
            ASSERT_LE(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 8) << x << "," << y;
            ASSERT_LT(Brightness(c), Brightness(PANEL) - 60) << x << "," << y;
        }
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
    const Rgb top = at(1, 0);
    EXPECT_GT(top.g, top.r);
    EXPECT_GT(top.g, top.b);
    for (int x = 1; x < 771; ++x) {
        ASSERT_EQ(at(x, 0), top) << x;
        ASSERT_LT(Brightness(top), Brightness(at(x, 1)) - 100) << x;
    }
}

TEST_F(Background, ControlColumnOnNearlyWhiteCloud) {
    for (int y = 250; y <= 482; ++y)
        for (int x = 654; x <= 752; ++x)
            ASSERT_GE(std::min({at(x, y).r, at(x, y).g, at(x, y).b}), 235) << x << "," << y;
}

TEST_F(Background, MeadowAlongTheBottomIsGreen) {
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

bool InRange(double hue, const Hue& range) {
    return range.from <= range.to ? hue >= range.from && hue <= range.to
                                  : hue >= range.from || hue <= range.to;
}

// Circular mean of the hues of the strongly inked pixels in rows [top, bottom).
double InkHue(const Bitmap& bmp, int top, int bottom) {
    double sx = 0, sy = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 24; ++x)
            if (Distance(bmp.pixel(x, y), PANEL) > 200) {
                const Rgb c = bmp.pixel(x, y);
                const double h = QColor(c.r, c.g, c.b).hsvHueF() * 2 * M_PI;
                sx += std::cos(h);
                sy += std::sin(h);
            }
    const double degrees = std::atan2(sy, sx) * 180 / M_PI;
    return degrees < 0 ? degrees + 360 : degrees;
}

double MeanBrightness(const Bitmap& bmp, int top, int bottom) {
    double sum = 0;
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 24; ++x)
            if (Distance(bmp.pixel(x, y), PANEL) > 200) {
                sum += Brightness(bmp.pixel(x, y));
                ++count;
            }
    return count ? sum / count : 0;
}

bool RowInked(const Bitmap& bmp, int y) {
    for (int x = 0; x < 24; ++x)
        if (Distance(bmp.pixel(x, y), PANEL) >= 90)
            return true;
    return false;
}

TEST(LetterImages, GlyphOnPanelColourFillingTheHeight) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        SCOPED_TRACE(std::string(1, letter));
        const Bitmap bmp = ReadBitmap(ArtPath(LetterFile(letter)));
        ASSERT_EQ(bmp.pixels.size(), 24u * 24u);
        EXPECT_GT(std::count(bmp.pixels.begin(), bmp.pixels.end(), PANEL), 24 * 24 / 5);
        const int first = letter == 'W' ? 3 : 0;
        for (int y = 0; y < first; ++y)
            EXPECT_FALSE(RowInked(bmp, y)) << "row " << y;
        EXPECT_TRUE(RowInked(bmp, first));
        EXPECT_TRUE(RowInked(bmp, 23));
        EXPECT_GT(MeanBrightness(bmp, first, first + 7), MeanBrightness(bmp, 17, 24))
            << "lighter at the top than at the bottom";
    }
}

TEST(LetterImages, ColoursFollowTheLetterTable) {
    for (const Hue& range : HUES) {
        for (const char* letter = range.letters; *letter; ++letter) {
            const double hue = InkHue(ReadBitmap(ArtPath(LetterFile(*letter))), 0, 24);
            EXPECT_TRUE(InRange(hue, range)) << *letter << " hue " << hue;
        }
    }
    const Bitmap g = ReadBitmap(ArtPath(LetterFile('G')));
    EXPECT_TRUE(InRange(InkHue(g, 0, 6), ORANGE)) << InkHue(g, 0, 6);
    EXPECT_TRUE(InRange(InkHue(g, 18, 24), VIOLET)) << InkHue(g, 18, 24);
}

TEST(ButtonImages, FrameGradientAndTwoCentredCharacters) {
    constexpr Rgb FRAME{151, 186, 67};
    for (const char* name : {"button_start.bmp", "button_stop.bmp", "button_exit.bmp"}) {
        SCOPED_TRACE(name);
        const Bitmap bmp = ReadBitmap(ArtPath(name));
        ASSERT_EQ(bmp.pixels.size(), 76u * 23u);
        for (int x = 0; x < 76; ++x) {
            ASSERT_EQ(bmp.pixel(x, 0), FRAME) << x;
            ASSERT_EQ(bmp.pixel(x, 22), FRAME) << x;
        }
        for (int y = 0; y < 23; ++y) {
            ASSERT_EQ(bmp.pixel(0, y), FRAME) << y;
            ASSERT_EQ(bmp.pixel(75, y), FRAME) << y;
        }
        struct Edge {
            int x, y, insideX, insideY;
        };
        for (const Edge& e :
             {Edge{1, 11, 2, 11}, {74, 11, 73, 11}, {38, 1, 38, 2}, {38, 21, 38, 20}})
            EXPECT_GT(Brightness(bmp.pixel(e.x, e.y)), Brightness(bmp.pixel(e.insideX, e.insideY)))
                << "lighter edge at " << e.x << "," << e.y;
        EXPECT_EQ(bmp.pixel(3, 2), (Rgb{242, 247, 233}));
        EXPECT_EQ(bmp.pixel(3, 20), (Rgb{182, 213, 105}));

        // Caption ink: dark pixels, two groups with a clear gap, centred, 12 rows at most.
        int left = 76, right = -1, top = 23, bottom = -1;
        std::vector<bool> column(76, false);
        for (int y = 2; y <= 20; ++y)
            for (int x = 2; x <= 73; ++x)
                if (Brightness(bmp.pixel(x, y)) < 300) {
                    column[x] = true;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0) << "no caption";
        EXPECT_NEAR((left + right) / 2.0, 37.5, 2);
        EXPECT_NEAR((top + bottom) / 2.0, 11, 2);
        EXPECT_LE(bottom - top + 1, 12);
        EXPECT_GE(bottom - top + 1, 9);
        int longestGap = 0;
        for (int x = left, gap = 0; x <= right; ++x)
            longestGap = std::max(longestGap, gap = column[x] ? 0 : gap + 1);
        EXPECT_GE(longestGap, 6) << "characters set apart";
    }
    EXPECT_NE(ReadBytes(ArtPath("button_start.bmp")), ReadBytes(ArtPath("button_stop.bmp")));
    EXPECT_NE(ReadBytes(ArtPath("button_stop.bmp")), ReadBytes(ArtPath("button_exit.bmp")));
}

} // namespace
