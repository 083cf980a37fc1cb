// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons' face: the images of res/ have it (tools/artgen draws them), and the window
// draws it itself on a screen whose density has no image. A gradient from BUTTON_TOP to
// BUTTON_BOTTOM inside an olive frame and a lighter edge, both a pixel wide, and a caption of
// two characters set apart.
#pragma once

#include <QColor>

namespace button_face {

// The images' size and the caption's cells in them, in pixels.
inline constexpr int WIDTH = 76;
inline constexpr int HEIGHT = 23;
inline constexpr int CAPTION_PIXELS = 12; // each character's cell, square
inline constexpr int CAPTION_GAP = 10;    // between two cells
// The edge inside the frame: the gradient mixed with this much white.
inline constexpr qreal EDGE_WHITE = 0.6;

// The caption's left and top edge in the image, for this many characters.
constexpr int CaptionLeft(int characters) {
    return (WIDTH - CAPTION_PIXELS * characters - CAPTION_GAP * (characters - 1)) / 2;
}
inline constexpr int CAPTION_TOP = (HEIGHT - CAPTION_PIXELS) / 2;

// a, b and the way from a to b, component by component: t from 0 to 1.
QColor Mix(const QColor& a, const QColor& b, qreal t);
// The gradient's colour t of the way down, from 0 to 1.
QColor Gradient(qreal t);

} // namespace button_face
