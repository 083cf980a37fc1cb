#include "tools/artgen/buttons.h"

#include "tools/artgen/art_style.h"

#include <algorithm>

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

    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // An 8-bit coverage map of the hinted glyph, one byte a pixel.
        const QImage coverage = font.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing);
        const int x0 = left + int(i) * (cell + art::kCaptionGap) + (cell - coverage.width()) / 2;
        const int y0 = top + (cell - coverage.height()) / 2;
        for (int y = 0; y < coverage.height(); ++y) {
            const uchar* line = coverage.constScanLine(y);
            for (int x = 0; x < coverage.width(); ++x) {
                const qreal ink = std::min(1.0, line[x] / 255.0 * art::kCaptionWeight);
                const QColor under = image.pixelColor(x0 + x, y0 + y);
                image.setPixelColor(x0 + x, y0 + y, Mix(under, art::kCaptionInk, ink));
            }
        }
    }
    return image;
}
