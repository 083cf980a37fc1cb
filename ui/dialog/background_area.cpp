// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/background_area.h"

#include "res/playfield.h"
#include "res/resource_ids.h"
#include "res/resources.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <malloc.h>

namespace {

// Qt's raster engine hands fills taller than about 96 rows to a pool of threads. For this
// window that costs more than it saves: eight threads started for the first paint, woken on
// every fall tick and ending 30 s after their last fill, so the background goes in bands.
constexpr int FILL_BAND_ROWS = 64;

// The playfield's interior in the background image, in its pixels: one colour, 63 % of the
// image. Kept as a fill, it takes no memory.
constexpr QRect PLAYFIELD_INTERIOR = QRect(QPoint(PLAYFIELD_FRAME_LEFT, PLAYFIELD_FRAME_TOP),
                                           QPoint(PLAYFIELD_FRAME_RIGHT, PLAYFIELD_FRAME_BOTTOM))
                                         .adjusted(1, 1, -1, -1);

// The interior's device pixels on a screen of the ratio: the whole pixels inside it, less
// those that resampling blended with the landscape around it, where every pixel is the colour
// of its first; an empty rectangle where the image has no such interior.
QRect UniformInterior(const QImage& image, qreal ratio) {
    QRect inner(QPoint(int(std::ceil(PLAYFIELD_INTERIOR.left() * ratio)),
                       int(std::ceil(PLAYFIELD_INTERIOR.top() * ratio))),
                QPoint(int(std::floor((PLAYFIELD_INTERIOR.right() + 1) * ratio)) - 1,
                       int(std::floor((PLAYFIELD_INTERIOR.bottom() + 1) * ratio)) - 1));
    inner &= image.rect();
    if (!IsDrawnDensity(ratio))
        inner.adjust(2, 2, -2, -2); // smooth resampling reaches a pixel and a half
    if (inner.isEmpty())
        return QRect();
    const QRgb colour = image.pixel(inner.topLeft());
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row + inner.left(), row + inner.right() + 1,
                         [colour](QRgb pixel) { return pixel == colour; }))
            return QRect();
    }
    return inner;
}

} // namespace

CBackgroundArea::CBackgroundArea(QWidget* parent) : QWidget(parent) {
    const qreal ratio = devicePixelRatioF();
    QImage image = LoadResourcePixmap(IDB_BACKGROUND, ratio).toImage();
    image.setDevicePixelRatio(1);
    m_size = image.size();
    const QRect inner = UniformInterior(image, ratio);
    if (inner.isEmpty()) {
        m_pieces.append({image.rect(), image});
        return;
    }
    m_interior = QColor(image.pixel(inner.topLeft()));
    const int width = m_size.width();
    const QRect around[] = {
        QRect(0, 0, width, inner.top()),                                                  // above
        QRect(0, inner.top(), inner.left(), inner.height()),                              // left
        QRect(inner.right() + 1, inner.top(), width - inner.right() - 1, inner.height()), // right
        QRect(0, inner.bottom() + 1, width, m_size.height() - inner.bottom() - 1),        // below
    };
    for (const QRect& place : around) {
        if (!place.isEmpty())
            m_pieces.append({place, image.copy(place)});
    }
    m_pieces.append({inner, QImage()});
    // The whole image lies below the pieces in the heap, which would keep its pages resident
    // once freed (on dense screens it is several megabytes): they are handed back.
    image = QImage();
    malloc_trim(0);
}

void CBackgroundArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The image is repeated in device pixels from the device pixel the area's corner falls on,
    // halves rounded up, as under a pattern brush of it.
    const QTransform toDevice = painter.deviceTransform();
    const QPoint corner(int(std::floor(toDevice.dx() + 0.5)), int(std::floor(toDevice.dy() + 0.5)));
    painter.setWorldTransform(QTransform::fromTranslate(corner.x(), corner.y()) *
                              toDevice.inverted());
    for (const QRect& rect : event->region()) {
        const QRect device = toDevice.mapRect(QRectF(rect)).toAlignedRect().translated(-corner);
        for (int top = device.top(); top <= device.bottom(); top += FILL_BAND_ROWS) {
            const int rows = std::min(FILL_BAND_ROWS, device.bottom() - top + 1);
            PaintImage(painter, QRect(device.left(), top, device.width(), rows));
        }
    }
}

// The repeated image over the rectangle, in device pixels from the first repetition's corner.
void CBackgroundArea::PaintImage(QPainter& painter, const QRect& deviceRect) const {
    const int width = m_size.width();
    const int height = m_size.height();
    // The repetition a coordinate falls in, left of or above the corner too.
    const auto first = [](int at, int size) {
        return at >= 0 ? at / size : -((size - 1 - at) / size);
    };
    for (int row = first(deviceRect.top(), height); row * height <= deviceRect.bottom(); ++row) {
        for (int column = first(deviceRect.left(), width); column * width <= deviceRect.right();
             ++column) {
            const QPoint origin(column * width, row * height);
            for (const Piece& piece : m_pieces) {
                const QRect part = piece.place.translated(origin) & deviceRect;
                if (part.isEmpty())
                    continue;
                if (piece.pixels.isNull())
                    painter.fillRect(part, m_interior);
                else
                    painter.drawImage(part.topLeft(), piece.pixels,
                                      part.translated(-origin - piece.place.topLeft()));
            }
        }
    }
}
