#include "tools/artgen/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace {

// The design in a 32-unit square. Each part has its full colours (top and bottom of a gentle
// shade) and its index in the standard palette.
struct Part {
    QRectF box;
    qreal radius;
    QColor top;
    QColor bottom;
    std::uint8_t paletteIndex;
};

constexpr qreal kUnits = 32;

const Part kParts[] = {
    {{2, 2, 28, 28}, 6, {24, 70, 30}, {16, 48, 20}, 0},       // outline
    {{3, 3, 26, 26}, 5, {64, 160, 70}, {34, 112, 44}, 2},     // skirt
    {{6, 4, 20, 18}, 4, {168, 232, 128}, {112, 204, 86}, 10}, // top face
    {{10, 6, 12, 4}, 0, {20, 52, 22}, {20, 52, 22}, 0},       // bar of the T
    {{14, 6, 4, 12}, 0, {20, 52, 22}, {20, 52, 22}, 0},       // stem of the T
};

void Paint(QPainter& painter, int size, bool palette) {
    const qreal scale = size / kUnits;
    for (const Part& part : kParts) {
        const QRectF box(part.box.topLeft() * scale, part.box.size() * scale);
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        shade.setColorAt(0, part.top);
        shade.setColorAt(1, part.bottom);
        const QBrush brush = palette ? QBrush(kStandardPalette[part.paletteIndex]) : QBrush(shade);
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRoundedRect(box, part.radius * scale, part.radius * scale);
    }
}

} // namespace

QImage DrawIconColour(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, size, false);
    return image;
}

IconImage DrawIconPalette(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        Paint(painter, size, true);
    }
    IconImage icon{size, {}, {}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const auto match =
                std::find_if(kStandardPalette.begin(), kStandardPalette.end(),
                             [pixel](const QColor& c) { return c.rgb() == (pixel | 0xFF000000u); });
            const bool clear = qAlpha(pixel) == 0;
            icon.transparent.append(clear);
            icon.indices.append(clear ? 0 : std::uint8_t(match - kStandardPalette.begin()));
        }
    }
    return icon;
}
