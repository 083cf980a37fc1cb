// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/focus_mark.h"

#include "ui/dialog/frame_line.h"

#include <QPainter>
#include <cmath>

namespace {

// Every DOT_PERIOD-th step around the rectangle is a dot, from the step after the top-left
// corner.
constexpr int DOT_PERIOD = 3;
constexpr int FIRST_DOT = 1;

} // namespace

void DrawFocusDots(QPainter& painter, const QRect& rect, const QColor& colour,
                   qreal devicePixelRatio) {
    // Steps of one dot, in device pixels, so a dot is whole pixels on any screen.
    const int dot = FrameLinePixels(devicePixelRatio);
    const auto steps = [&](int pixels) {
        return int(std::lround(pixels * devicePixelRatio / dot));
    };
    const int left = int(std::lround(rect.left() * devicePixelRatio));
    const int top = int(std::lround(rect.top() * devicePixelRatio));
    const int across = steps(rect.width());
    const int down = steps(rect.height());
    painter.save();
    painter.scale(1 / devicePixelRatio, 1 / devicePixelRatio);
    for (int step = FIRST_DOT; step < 2 * (across + down); step += DOT_PERIOD) {
        // Clockwise from the top-left corner.
        int x = step, y = 0;
        if (step >= 2 * across + down) {
            x = 0, y = 2 * (across + down) - step;
        } else if (step >= across + down) {
            x = 2 * across + down - step, y = down;
        } else if (step >= across) {
            x = across, y = step - across;
        }
        painter.fillRect(QRect(left + x * dot, top + y * dot, dot, dot), colour);
    }
    painter.restore();
}

QRect FocusRect(const QRect& button) {
    return button.adjusted(3, 3, -4, -4);
}
