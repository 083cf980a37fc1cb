// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every image of the program and writes them into the resource folder.
//   tapvale_artgen <res-folder> [--preview <composite.png>]
#include "engine/letter_lanes.h"
#include "res/button_face.h"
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

// Every image at one and at two device pixels per pixel; the denser files carry this suffix
// before the extension, as Qt names high-density variants.
struct Density {
    int scale;
    const char* suffix;
};

const Density DENSITIES[] = {{1, ""}, {2, "@2x"}};

struct Button {
    const char* name;
    const char16_t* caption;
    QPoint previewAt; // where the window shows it
};

const Button BUTTONS[] = {
    {"button_start", u"开始", {665, 380}},
    {"button_stop", u"取消", {665, 420}},
    {"button_exit", u"退出", {665, 461}},
};

constexpr int DOTS_PER_METRE = 3780; // 96 dpi, stated so the PNGs do not depend on the screen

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
    image.setDotsPerMeterX(DOTS_PER_METRE);
    image.setDotsPerMeterY(DOTS_PER_METRE);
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

QString FileName(const QString& name, const Density& density, const char* extension) {
    return name + QLatin1String(density.suffix) + QLatin1Char('.') + QLatin1String(extension);
}

QString LetterName(char letter) {
    return QStringLiteral("letter_%1").arg(QChar(letter).toLower());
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
        painter.drawImage(BUTTONS[i].previewAt, buttons[i]);
    return view;
}

} // namespace

int main(int argc, char** argv) {
    // Off screen whatever the session: no display is needed, and fonts load from file data.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--preview"))) {
        std::fprintf(stderr, "usage: tapvale_artgen <res-folder> [--preview <composite.png>]\n");
        return 2;
    }
    const QDir out(args[1]);
    const QRawFont sans = LoadFont(art::SANS_BOLD_FONT, 100, QFont::PreferNoHinting);
    if (!sans.isValid())
        return 1;

    bool ok = true;
    QImage background;
    QList<QImage> letters;
    QList<QImage> buttons;
    for (const Density& density : DENSITIES) {
        const QRawFont caption =
            LoadFont(art::CAPTION_FONT, button_face::CAPTION_PIXELS * density.scale,
                     QFont::PreferFullHinting);
        if (!caption.isValid())
            return 1;
        // The preview shows what a player sees on an ordinary screen.
        const bool preview = density.scale == 1;

        const QImage landscape = DrawBackground(density.scale);
        ok &= WriteFile(out.filePath(FileName("background", density, "bmp")),
                        EncodeBmp(landscape, 32));
        if (preview)
            background = landscape;

        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            const QImage image = PaintLetter(sans, letter, density.scale);
            ok &= WriteFile(out.filePath(FileName(LetterName(letter), density, "bmp")),
                            EncodeBmp(image, 24));
            if (preview)
                letters.append(image);
        }

        for (const Button& button : BUTTONS) {
            const QImage image =
                DrawButton(caption, QString::fromUtf16(button.caption), density.scale);
            ok &= WriteFile(out.filePath(FileName(QLatin1String(button.name), density, "bmp")),
                            EncodeBmp(image, 32));
            if (preview)
                buttons.append(image);
        }
    }

    // The icon group's two images, and its 32 x 32 image at twice the density for a dense
    // screen's About box.
    ok &= WriteFile(out.filePath("tapvale.ico"),
                    EncodeIco({DrawIconPalette(32, 1), DrawIconPalette(16, 1)}));
    ok &= WriteFile(out.filePath("tapvale@2x.ico"), EncodeIco({DrawIconPalette(32, 2)}));
    // For Windows, the same two images first and every size Explorer, the taskbar and the
    // caption ask for at 100 to 200 %.
    QList<IconImage> windowsIcon = {DrawIconPalette(32, 1), DrawIconPalette(16, 1)};
    for (int size : {20, 24, 40, 48, 64, 256})
        windowsIcon.append(DrawIconPalette(size, 1));
    ok &= WriteFile(out.filePath("tapvale_windows.ico"), EncodeIco(windowsIcon));
    for (int size : art::HICOLOR_SIZES) {
        const QString name = QStringLiteral("icons/hicolor/%1x%1/apps/tapvale.png").arg(size);
        ok &= WritePng(out.filePath(name), DrawIconColour(size));
    }

    if (args.size() == 4)
        ok &= WritePng(args[3], Composite(background, letters, buttons));
    return ok ? 0 : 1;
}
