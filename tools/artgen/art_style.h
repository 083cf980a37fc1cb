// SPDX-License-Identifier: GPL-3.0-or-later
// Colours, sizes and fonts of the artwork, in one place.
#pragma once

#include "res/palette_qt.h"
#include "res/playfield.h"

#include <QColor>
#include <QRect>

namespace art {

inline constexpr char SANS_BOLD_FONT[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr char CAPTION_FONT[] = "/usr/share/fonts/truetype/arphic/uming.ttc";

// Background and the playfield panel on it.
inline constexpr int BACKGROUND_WIDTH = 771;
inline constexpr int BACKGROUND_HEIGHT = 574;
inline constexpr QRect PANEL_FRAME{QPoint{PLAYFIELD_FRAME_LEFT, PLAYFIELD_FRAME_TOP},
                                   QPoint{PLAYFIELD_FRAME_RIGHT, PLAYFIELD_FRAME_BOTTOM}};
inline constexpr QColor PANEL_FRAME_COLOUR{150, 152, 150};
inline constexpr QColor LEFT_LINE{192, 192, 192};
inline constexpr int LEFT_LINE_BOTTOM = 490;
inline constexpr QColor TOP_LINE{74, 128, 52};
inline constexpr int MEADOW_TOP = 505;
inline constexpr int CLOUD_COLUMN_LEFT = 612;
inline constexpr int CLOUD_COLUMN_BRIGHT = 250; // nearly white from here down to the meadow
inline constexpr unsigned LANDSCAPE_SEED = 20240417;

// Letter images: the W is shorter and starts this many rows down. The glyph keeps off the
// first and last columns.
inline constexpr int LETTER_SIZE = 24;
inline constexpr int LETTER_MAX_WIDTH = LETTER_SIZE - 2;
inline constexpr int WIDE_LETTER_TOP = 3;

// Buttons' captions (their face: res/button_face.h).
inline constexpr QColor CAPTION_INK = ToQColor(BUTTON_CAPTION_INK);
inline constexpr double CAPTION_WEIGHT = 1.5; // darkens the hinted strokes

// Hicolor sizes of the desktop icon.
inline constexpr int HICOLOR_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

} // namespace art
