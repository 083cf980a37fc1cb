// Draws every image of the program and writes them into the resource folder.
//   tapvale-artgen <res-folder> [--preview <composite.png>]
#include "engine/letter_lanes.h"
#include "tools/artgen/app_icon.h"
#include "tools/artgen/art_style.h"
#include "tools/artgen/background.h"
#include "tools/artgen/bmp_file.h"
#include "tools/artgen/buttons.h"
#include "tools/artgen/ico_file.h"
#include "tools/artgen/letters.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRawFont>
#include <cstdio>

namespace {

struct Button {
    const char* file;
    const char16_t* caption;
    QPoint previewAt; // where the window shows it
};

const Button kButtons[] = {
    {"button_start.bmp", u"开始", {665, 380}},
    {"button_stop.bmp", u"取消", {665, 420}},
    {"button_exit.bmp", u"退出", {665, 461}},
};

constexpr int kDotsPerMetre = 3780; // 96 dpi, stated so the PNGs do not depend on the screen

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool WritePng(const QString& path, QImage image) {
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QRawFont LoadFont(const char* path, qreal pixels, QFont::HintingPreference hinting) {
    QRawFont font(QString::fromLatin1(path), pixels, hinting);
    if (!font.isValid())
        std::fprintf(stderr, "cannot load font %s\n", path);
    return font;
}

QString LetterFile(char letter) {
    return QStringLiteral("letter_%1.bmp").arg(QChar(letter).toLower());
}

// The background with a tile of every letter on the panel and the buttons where the window
// shows them: what a player sees.
QImage Composite(const QImage& background, const QList<QImage>& letters,
                 const QList<QImage>& buttons) {
    QImage view = background;
    QPainter painter(&view);
    for (qsizetype i = 0; i < letters.size(); ++i) {
        // Three rows down the panel, each slanting like letters caught mid-fall.
        const int lane = int(i % LANE_COUNT);
        const TileRect tile = TopOfLane(lane);
        painter.drawImage(tile.left, tile.top + int(i / LANE_COUNT) * 190 + lane * 9, letters[i]);
    }
    for (qsizetype i = 0; i < buttons.size(); ++i)
        painter.drawImage(kButtons[i].previewAt, buttons[i]);
    return view;
}

} // namespace

int main(int argc, char** argv) {
    // Off screen whatever the session: no display is needed, and fonts load from file data.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--preview"))) {
        std::fprintf(stderr, "usage: tapvale-artgen <res-folder> [--preview <composite.png>]\n");
        return 2;
    }
    const QDir out(args[1]);
    const QRawFont sans = LoadFont(art::kSansBoldFont, 100, QFont::PreferNoHinting);
    const QRawFont caption =
        LoadFont(art::kCaptionFont, art::kCaptionPixels, QFont::PreferFullHinting);
    if (!sans.isValid() || !caption.isValid())
        return 1;

    bool ok = true;
    const QImage background = DrawBackground();
    ok &= WriteFile(out.filePath("background.bmp"), EncodeBmp(background, 32));

    QList<QImage> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        letters.append(DrawLetter(sans, letter));
        ok &= WriteFile(out.filePath(LetterFile(letter)), EncodeBmp(letters.back(), 24));
    }

    QList<QImage> buttons;
    for (const Button& button : kButtons) {
        buttons.append(DrawButton(caption, QString::fromUtf16(button.caption)));
        ok &= WriteFile(out.filePath(button.file), EncodeBmp(buttons.back(), 32));
    }

    ok &= WriteFile(out.filePath("tapvale.ico"),
                    EncodeIco({DrawIconPalette(32), DrawIconPalette(16)}));
    for (int size : art::kHicolorSizes) {
        const QString name = QStringLiteral("icons/hicolor/%1x%1/apps/tapvale.png").arg(size);
        ok &= WritePng(out.filePath(name), DrawIconColour(size));
    }

    if (args.size() == 4)
        ok &= WritePng(args[3], Composite(background, letters, buttons));
    return ok ? 0 : 1;
}
