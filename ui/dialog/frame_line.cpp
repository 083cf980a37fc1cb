// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/frame_line.h"

#include <algorithm>
#include <cmath>

int FrameLinePixels(qreal devicePixelRatio) {
    // Rounded down and never below one: a ratio of 1.75 gives one device pixel, 2.5 gives two.
    return std::max(1, int(std::floor(devicePixelRatio)));
}

std::array<QRectF, 4> FrameStrips(const QRectF& rect, qreal devicePixelRatio) {
    // Back in logical units, as callers fill without scaling: at ratio 1.5 one device pixel is
    // 2/3.
    const qreal width = FrameLinePixels(devicePixelRatio) / devicePixelRatio;
    return {QRectF(rect.left(), rect.top(), rect.width(), width),
            QRectF(rect.left(), rect.bottom() - width, rect.width(), width),
            QRectF(rect.left(), rect.top(), width, rect.height()),
            QRectF(rect.right() - width, rect.top(), width, rect.height())};
}
