// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork generator reproduces the committed files, on any processor.
#include "tests/res/art_match.h"
#include "tests/res/art_paths.h"
#include "tests/res/art_reader.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns paths relative to root, so lists from two folders can be compared directly. The sort is
// needed because a directory iterator promises no order.
QStringList ArtFiles(const QString& root) {
    QStringList files;
    QDirIterator it(root, {"*.bmp", "*.ico", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

const std::string ICON_128 = "icons/hicolor/128x128/apps/tapvale.png";

TEST(ArtGenerator, ReproducesTheCommittedFiles) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(TAPVALE_ARTGEN), {out.path()});
    // False on a timeout and also when the program could not be started, so the exit code is read
    // only from a finished run.
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList committed = ArtFiles(QStringLiteral(TAPVALE_RES_DIR));
    // Comparing the names first lets the loop below pair the files by name; a missing or extra
    // file ends the test here.
    ASSERT_EQ(ArtFiles(out.path()), committed);
    // Background, letters and buttons at both densities, the three icon files, the hicolor
    // icons.
    EXPECT_EQ(committed.size(), 2 * (1 + 26 + 3) + 3 + 8);
    for (const QString& name : committed)
        EXPECT_EQ(ArtMismatch(out.filePath(name).toStdString(), ArtPath(name.toStdString())), "")
            << name.toStdString();
}

// Icons as the generator wrote them on a processor of another maker, whose rounding differs.
TEST(ArtMatch, AcceptsTheIconsFromAnotherProcessor) {
    const QString fixtures = QStringLiteral(TAPVALE_OTHER_CPU_DIR);
    const QStringList names = ArtFiles(fixtures);
    // Without this count, an empty fixture folder would pass with nothing compared.
    ASSERT_EQ(names.size(), 3);
    for (const QString& name : names)
        EXPECT_EQ(
            ArtMismatch(QDir(fixtures).filePath(name).toStdString(), ArtPath(name.toStdString())),
            "")
            << name.toStdString();
}

TEST(ArtMatch, CatchesRealFaultsInAnAntiAliasedIcon) {
    const QImage icon(QString::fromStdString(ArtPath(ICON_128)));
    ASSERT_FALSE(icon.isNull());
    // Each function gets its own copy of the icon, so the faults do not add up and the original
    // stays intact.
    const struct {
        const char* fault;
        std::function<QImage(QImage)> plant;
    } faults[] = {
        {"one channel two levels off",
         [](QImage i) {
             // Flipping the bit worth 2 moves red by exactly two levels and cannot leave the range
             // 0 to 255: 200 becomes 202, and 202 becomes 200.
             const QRgb p = i.pixel(64, 64);
             i.setPixel(64, 64, qRgba(qRed(p) ^ 2, qGreen(p), qBlue(p), qAlpha(p)));
             return i;
         }},
        {"a wrong colour",
         [](QImage i) {
             i.setPixel(64, 30, qRgba(255, 0, 0, 255));
             return i;
         }},
        {"shifted by one pixel", [](QImage i) { return i.copy(-1, 0, i.width(), i.height()); }},
        {"a changed size", [](QImage i) { return i.copy(0, 0, 127, 128); }},
        {"another pixel format", [](QImage i) { return i.convertToFormat(QImage::Format_RGB32); }},
        {"another resolution",
         [](QImage i) {
             // Pixels and size stay as they were, so only a comparison of the resolution can
             // notice this one.
             i.setDotsPerMeterX(2835);
             return i;
         }},
    };
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    for (const auto& [fault, plant] : faults) {
        const std::string path = out.filePath("faulty.png").toStdString();
        // Every fault is written to the same path. If a save failed unnoticed, the comparison
        // would judge the file left by the fault before it.
        ASSERT_TRUE(plant(icon).save(QString::fromStdString(path), "png"));
        EXPECT_NE(ArtMismatch(path, ArtPath(ICON_128)), "") << fault;
    }
}

TEST(ArtMatch, HoldsBitmapHeadersExactAndPixelsWithinOneLevel) {
    const std::string committed = ArtPath("letter_m.bmp");
    const std::vector<std::uint8_t> bytes = ReadBytes(committed);
    // Le32 at 10 gives the start of the pixels. Rows hold 24 pixels of three bytes, so 90 bytes
    // further on is the blue byte of x = 6 in the second stored row.
    const std::size_t pixel = Le32(bytes, 10) + 3 * 30;
    const struct {
        const char* change;
        std::size_t at;
        int by;
        bool matches;
    } cases[] = {
        {"a pixel one level lighter", pixel, 1, true},
        {"a pixel two levels lighter", pixel, 2, false},
        {"the width", 18, 1, false},
        {"the bit depth", 28, 8, false},
    };
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    for (const auto& c : cases) {
        std::vector<std::uint8_t> changed = bytes;
        // Bytes above 127 are lowered and the others raised, so none wraps round: 255 changed by 2
        // gives 253, and a bit depth of 24 changed by 8 gives 32.
        changed[c.at] = std::uint8_t(changed[c.at] + (changed[c.at] > 127 ? -c.by : c.by));
        const std::string path = out.filePath("changed.bmp").toStdString();
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before ArtMismatch opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(changed.data()), std::streamsize(changed.size()));
        EXPECT_EQ(ArtMismatch(path, committed).empty(), c.matches) << c.change;
    }
}

} // namespace
