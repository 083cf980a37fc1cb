// SPDX-License-Identifier: GPL-3.0-or-later
// Looking the artwork and strings up by resource id, as the window does.
#include "res/resource_ids.h"
#include "res/resources.h"

#include <QImageReader>
#include <QResource>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Pixels whose fourth byte is not 0xff. QImage::pixel and == pass over that byte of an RGB32
// image, yet a painter copies it onto a target with alpha, where the pixel then shows
// through: the files' fourth byte is 0.
int TransparentPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        count += int(std::count_if(row, row + image.width(),
                                   [](QRgb pixel) { return qAlpha(pixel) != 0xff; }));
    }
    return count;
}

// The line of /proc/self/maps whose range holds address: range, permissions, offset, device,
// inode and file.
std::string MappingOf(const void* address) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::uintptr_t begin = 0, end = 0;
        char dash = 0;
        fields >> std::hex >> begin >> dash >> end;
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        if (at >= begin && at < end)
            return line;
    }
    return {};
}

TEST(ResourceLookup, BitmapsByIdHaveTheirSizesAndNoTransparency) {
    struct Case {
        int id;
        QSize size;
    };
    std::vector<Case> cases{{IDB_BACKGROUND, {771, 574}},
                            {IDB_START, {76, 23}},
                            {IDB_STOP, {76, 23}},
                            {IDB_EXIT, {76, 23}}};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        cases.push_back({LetterBitmapId(letter), {24, 24}});
    for (const Case& c : cases) {
        const QImage image = LoadResourceBitmap(c.id);
        EXPECT_EQ(image.size(), c.size) << c.id;
        EXPECT_FALSE(image.hasAlphaChannel()) << c.id;
        ASSERT_EQ(image.depth(), 32) << c.id;
        EXPECT_EQ(TransparentPixels(image), 0) << c.id;
    }
    EXPECT_EQ(LoadResourceBitmap(IDB_BACKGROUND).pixel(300, 200), qRgb(245, 250, 244));
    EXPECT_NE(LoadResourceBitmap(IDB_START), LoadResourceBitmap(IDB_STOP));
    EXPECT_NE(LoadResourceBitmap(LetterBitmapId('A')), LoadResourceBitmap(LetterBitmapId('B')));
}

// The program reads its bitmaps' rows itself; Qt's own reader of the same files is the check
// of row order, colours and the opaque fourth byte, at both densities.
TEST(ResourceLookup, BitmapsReadAsQtReadsTheirFiles) {
    std::vector<std::pair<int, std::string>> files{{IDB_BACKGROUND, "background"},
                                                   {IDB_START, "button_start"},
                                                   {IDB_STOP, "button_stop"},
                                                   {IDB_EXIT, "button_exit"}};
    for (int code = 1; code <= 26; ++code)
        files.push_back({IDB_LETTER_A + code - 1, std::string("letter_") + char('a' + code - 1)});
    const auto byQt = [](const std::string& file) {
        return QImage(QString::fromStdString(":/tapvale/" + file + ".bmp"))
            .convertToFormat(QImage::Format_RGB32);
    };
    for (const auto& [id, file] : files) {
        SCOPED_TRACE(file);
        const QImage ordinary = byQt(file);
        ASSERT_FALSE(ordinary.isNull());
        EXPECT_EQ(LoadResourceBitmap(id), ordinary);
        EXPECT_EQ(LoadResourcePixmap(id, 1).toImage().convertToFormat(QImage::Format_RGB32),
                  ordinary);
        QImage dense = LoadResourcePixmap(id, 2).toImage().convertToFormat(QImage::Format_RGB32);
        dense.setDevicePixelRatio(1);
        EXPECT_EQ(dense, byQt(file + "@2x"));
    }
}

// A dense screen gets the image drawn at twice the size, pixel for pixel at a ratio of 2 and
// resampled to the screen's pixels between; either way it covers the ordinary image's pixels.
TEST(ResourceLookup, PixmapsForEachDensityCoverTheOrdinaryPixels) {
    const QImage dense = QImage(":/tapvale/letter_m@2x.bmp").convertToFormat(QImage::Format_RGB32);
    const struct {
        qreal ratio;
        QSize pixels;
    } cases[] = {{1, {24, 24}}, {1.25, {30, 30}}, {1.5, {36, 36}}, {2, {48, 48}}, {3, {72, 72}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QPixmap pixmap = LoadResourcePixmap(LetterBitmapId('M'), c.ratio);
        EXPECT_EQ(pixmap.size(), c.pixels);
        EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio);
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(24, 24));
        // The panel colour of the ground survives resampling.
        EXPECT_EQ(pixmap.toImage().pixel(0, 0), qRgb(245, 250, 244));
    }
    EXPECT_EQ(
        LoadResourcePixmap(LetterBitmapId('M'), 1).toImage().convertToFormat(QImage::Format_RGB32),
        LoadResourceBitmap(LetterBitmapId('M')).convertToFormat(QImage::Format_RGB32));
    QImage atTwo =
        LoadResourcePixmap(LetterBitmapId('M'), 2).toImage().convertToFormat(QImage::Format_RGB32);
    atTwo.setDevicePixelRatio(1);
    QImage drawn = dense;
    drawn.setDevicePixelRatio(1);
    EXPECT_EQ(atTwo, drawn);
    EXPECT_TRUE(LoadResourcePixmap(131, 2).isNull());
}

// The pages of what is stored as it is are handed back to the system once read. The system
// reads them again from the file only where they are mapped read-only from the program's file.
TEST(ResourcePages, HandedBackPagesAreTheProgramsReadOnlyFilePages) {
    const std::string program = std::filesystem::canonical("/proc/self/exe").string();
    for (const char* path : {":/tapvale/background.bmp", ":/tapvale/letter_a.bmp",
                             ":/tapvale/tapvale.ico", ":/tapvale/tapvale@2x.ico"}) {
        const QResource resource(QString::fromLatin1(path));
        ASSERT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << path;
        std::istringstream mapping(MappingOf(resource.data()));
        std::string range, permissions, offset, device, inode, file;
        mapping >> range >> permissions >> offset >> device >> inode >> file;
        EXPECT_EQ(permissions.substr(0, 2), "r-") << path << ": " << mapping.str();
        EXPECT_EQ(file, program) << path;
    }
    // Read again after the pages went back, the background is still the file's.
    const QImage file =
        QImage(TAPVALE_RES_DIR "/background.bmp").convertToFormat(QImage::Format_RGB32);
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(LoadResourceBitmap(IDB_BACKGROUND).convertToFormat(QImage::Format_RGB32), file);
}

TEST(ResourceLookup, UnknownIdsGiveNothing) {
    for (int id : {0, 131, 158, IDB_EXIT + 1, IDR_MAINFRAME, IDS_ABOUTBOX})
        EXPECT_TRUE(LoadResourceBitmap(id).isNull()) << id;
    EXPECT_TRUE(LoadResourceIcon(IDB_BACKGROUND).isNull());
    EXPECT_TRUE(LoadResourceString(IDS_ABOUTBOX + 1).isEmpty());
    EXPECT_TRUE(LoadResourceString(IDR_MAINFRAME).isEmpty());
}

// The icon's images as Qt's own reader reads the same files, transparency included.
TEST(ResourceLookup, IconHasBothSizesAndTheDenseOne) {
    const QIcon icon = LoadResourceIcon(IDR_MAINFRAME);
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    const auto byQt = [](const char* file, int image) {
        QImageReader reader(QString::fromLatin1(file));
        reader.jumpToImage(image);
        return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto shown = [&icon](int size, qreal ratio) {
        QImage image = icon.pixmap(QSize(size, size), ratio).toImage();
        image.setDevicePixelRatio(1);
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    EXPECT_EQ(shown(32, 1), byQt(":/tapvale/tapvale.ico", 0));
    EXPECT_EQ(shown(16, 1), byQt(":/tapvale/tapvale.ico", 1));
    // A dense screen gets the 32 x 32 image drawn at twice the size, not the ordinary enlarged.
    EXPECT_EQ(shown(32, 2), byQt(":/tapvale/tapvale@2x.ico", 0));
}

TEST(ResourceLookup, AboutEntryText) {
    EXPECT_EQ(LoadResourceString(IDS_ABOUTBOX), QString::fromUtf8("关于 Tapvale(&A)..."));
}

} // namespace
