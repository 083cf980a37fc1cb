// The artwork generator reproduces the committed files byte for byte.
#include "tests/res/art_paths.h"
#include "tests/res/art_reader.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList ArtFiles(const QString& root) {
    QStringList files;
    QDirIterator it(root, {"*.bmp", "*.ico", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}

TEST(ArtGenerator, ReproducesTheCommittedFiles) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(TAPVALE_ARTGEN), {out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    const QStringList committed = ArtFiles(QStringLiteral(TAPVALE_RES_DIR));
    ASSERT_EQ(ArtFiles(out.path()), committed);
    EXPECT_EQ(committed.size(), 26 + 3 + 1 + 1 + 8);
    for (const QString& name : committed)
        EXPECT_EQ(ReadBytes(out.filePath(name).toStdString()),
                  ReadBytes(ArtPath(name.toStdString())))
            << name.toStdString();
}

} // namespace
