// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace {

// The design in a 32-unit square. Each part has its full colours (top and bottom of a gentle
// shade), an optional outline one unit wide, and its indices in the standard palette.
struct Part {
    QRectF box;
    qreal radius;
    QColor top;
    QColor bottom;
    std::uint8_t paletteIndex;
    QColor outline = Qt::transparent;
    std::uint8_t outlineIndex = 0;
};

constexpr qreal UNITS = 32;
constexpr QColor INK{20, 52, 22};

const Part PARTS[] = {
    {{2, 2, 28, 28}, 6, {64, 160, 70}, {34, 112, 44}, 2, {18, 56, 24}, 0}, // key cap
    {{6, 4, 20, 18}, 4, {168, 232, 128}, {112, 204, 86}, 10},              // top face
    {{10, 6, 12, 4}, 0, INK, INK, 0},                                      // bar of the T
    {{14, 6, 4, 12}, 0, INK, INK, 0},                                      // stem of the T
};

bool Inside(const QRectF& box, qreal radius, QPointF p) {
    if (!box.contains(p))
        return false;
    // Distance from the nearest corner centre, where the point lies in a corner square.
    const qreal dx = std::max({box.left() + radius - p.x(), p.x() - (box.right() - radius), 0.0});
    const qreal dy = std::max({box.top() + radius - p.y(), p.y() - (box.bottom() - radius), 0.0});
    return dx * dx + dy * dy <= radius * radius;
}

QRectF Scaled(const QRectF& box, qreal scale) {
    return {box.topLeft() * scale, box.size() * scale};
}

// Qt's own conversion to straight alpha divides through an approximate reciprocal whose last
// bit differs between processor makers; this one is exact, so the icon is the same everywhere.
QImage Unpremultiplied(const QImage& premultiplied) {
    QImage straight(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < premultiplied.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < premultiplied.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            const auto channel = [alpha](int c) {
                return alpha ? (c * 255 + alpha / 2) / alpha : 0;
            };
            out[x] =
                qRgba(channel(qRed(in[x])), channel(qGreen(in[x])), channel(qBlue(in[x])), alpha);
        }
    }
    return straight;
}

} // namespace

QImage DrawIconColour(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / UNITS;
    for (const Part& part : PARTS) {
        const QRectF box = Scaled(part.box, scale);
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        shade.setColorAt(0, part.top);
        shade.setColorAt(1, part.bottom);
        const bool outlined = part.outline.alpha() != 0;
        const qreal pen = outlined ? scale : 0;
        painter.setPen(outlined ? QPen(part.outline, pen) : Qt::NoPen);
        painter.setBrush(shade);
        painter.drawRoundedRect(box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2),
                                part.radius * scale, part.radius * scale);
    }
    painter.end();
    return Unpremultiplied(image);
}

// Hard edges, pixel by pixel: a pixel takes the last part that holds its centre, and the
// outline is the part's outermost ring, one icon pixel wide, at every size.
IconImage DrawIconPalette(int size, int scale) {
    const int pixels = size * scale;
    const qreal unit = pixels / UNITS;
    IconImage icon{pixels, {}, {}};
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            int index = -1;
            for (const Part& part : PARTS) {
                const QRectF box = Scaled(part.box, unit);
                const qreal radius = part.radius * unit;
                if (!Inside(box, radius, centre))
                    continue;
                const bool edge =
                    part.outline.alpha() != 0 && !Inside(box.adjusted(scale, scale, -scale, -scale),
                                                         std::max(radius - scale, 0.0), centre);
                index = edge ? part.outlineIndex : part.paletteIndex;
            }
            icon.transparent.append(index < 0);
            icon.indices.append(std::uint8_t(std::max(index, 0)));
        }
    }
    return icon;
}
