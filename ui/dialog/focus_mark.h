// SPDX-License-Identifier: GPL-3.0-or-later
// The dotted rectangle a focused button shows, in the window's buttons and the boxes' alike:
// dots as wide as a frame line, one dot to two gaps, run on around the rectangle.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Dots on the pixels along rect's edges, its right and bottom edges included, as a one-pixel
// pen draws the rectangle.
void DrawFocusDots(QPainter& painter, const QRect& rect, const QColor& colour,
                   qreal devicePixelRatio);

// Where a button of this rectangle shows its focus: three pixels in from its edges.
QRect FocusRect(const QRect& button);
