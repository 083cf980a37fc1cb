#include "tools/artgen/buttons.h"

#include "tools/artgen/art_style.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QColor Mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The gradient fills rows 2..h-3; each row's value is set exactly so its ends are the named
// colours.
QColor GradientAt(int y) {
    const int first = 2;
    const int last = art::kButtonHeight - 3;
    const qreal t = std::clamp(qreal(y - first) / (last - first), 0.0, 1.0);
    return Mix(art::kButtonTop, art::kButtonBottom, t);
}

void DrawFace(QImage& image) {
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        const QColor fill = GradientAt(y);
        const QColor edge = Mix(fill, Qt::white, 0.6);
        for (int x = 0; x < w; ++x) {
            const bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const bool inner = x == 1 || y == 1 || x == w - 2 || y == h - 2;
            image.setPixelColor(x, y, frame ? art::kButtonFrame : inner ? edge : fill);
        }
    }
}

} // namespace

QImage DrawButton(const QRawFont& font, const QString& caption) {
    QImage image(art::kButtonWidth, art::kButtonHeight, QImage::Format_RGB32);
    DrawFace(image);

    const int cell = art::kCaptionPixels;
    const int width = cell * int(caption.size()) + art::kCaptionGap * int(caption.size() - 1);
    const int left = (art::kButtonWidth - width) / 2;
    const int top = (art::kButtonHeight - cell) / 2;
    const QList<quint32> glyphs = font.glyphIndexesForString(caption);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const QPainterPath outline = font.pathForGlyph(glyphs[i]);
        // Em square of the caption font: ascent above the baseline, descent below.
        const qreal em = font.ascent() + font.descent();
        const qreal scale = cell / em;
        const QTransform place(scale, 0, 0, scale, left + i * (cell + art::kCaptionGap),
                               top + font.ascent() * scale);
        painter.fillPath(place.map(outline), art::kCaptionInk);
    }
    return image;
}
