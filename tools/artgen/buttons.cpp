// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/buttons.h"

#include "res/button_face.h"
#include "tools/artgen/art_style.h"

#include <algorithm>

namespace {

using button_face::Mix;

// The gradient fills the rows inside the frame and the edge; each row's value is set exactly
// so its ends are the named colours.
QColor GradientAt(int y, int scale) {
    const int first = 2 * scale;
    const int last = (button_face::HEIGHT - 2) * scale - 1;
    return button_face::Gradient(std::clamp(qreal(y - first) / (last - first), 0.0, 1.0));
}

// The frame and the edge inside it are one image pixel wide each.
void DrawFace(QImage& image, int scale) {
    const int w = image.width();
    const int h = image.height();
    const auto ring = [&](int x, int y) { return std::min({x, y, w - 1 - x, h - 1 - y}) / scale; };
    for (int y = 0; y < h; ++y) {
        const QColor fill = GradientAt(y, scale);
        const QColor edge = Mix(fill, Qt::white, button_face::EDGE_WHITE);
        for (int x = 0; x < w; ++x) {
            const bool frame = ring(x, y) == 0;
            const bool inner = ring(x, y) == 1;
            image.setPixelColor(x, y, frame ? ToQColor(BUTTON_FRAME) : inner ? edge : fill);
        }
    }
}

} // namespace

QImage DrawButton(const QRawFont& font, const QString& caption, int scale) {
    QImage image(button_face::WIDTH * scale, button_face::HEIGHT * scale, QImage::Format_RGB32);
    DrawFace(image, scale);

    // Placed on the image's own pixels, so every density puts the caption in the same place.
    const int left = button_face::CaptionLeft(int(caption.size())) * scale;
    const int top = button_face::CAPTION_TOP * scale;
    const int cell = button_face::CAPTION_PIXELS * scale;
    const int gap = button_face::CAPTION_GAP * scale;
    const QList<quint32> glyphs = font.glyphIndexesForString(caption);

    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // An 8-bit coverage map of the hinted glyph, one byte a pixel.
        const QImage coverage = font.alphaMapForGlyph(glyphs[i], QRawFont::PixelAntialiasing);
        const int x0 = left + int(i) * (cell + gap) + (cell - coverage.width()) / 2;
        const int y0 = top + (cell - coverage.height()) / 2;
        for (int y = 0; y < coverage.height(); ++y) {
            const uchar* line = coverage.constScanLine(y);
            for (int x = 0; x < coverage.width(); ++x) {
                const qreal ink = std::min(1.0, line[x] / 255.0 * art::CAPTION_WEIGHT);
                const QColor under = image.pixelColor(x0 + x, y0 + y);
                image.setPixelColor(x0 + x, y0 + y, Mix(under, art::CAPTION_INK, ink));
            }
        }
    }
    return image;
}
