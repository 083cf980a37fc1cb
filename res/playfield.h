// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield panel in the background image, in its pixels, which are the main window's
// client pixels: a one-pixel frame around an interior of one colour (PANEL_INTERIOR), on
// which the letters fall. The frame's outermost pixels, inclusive.
#pragma once

inline constexpr int PLAYFIELD_FRAME_LEFT = 31;
inline constexpr int PLAYFIELD_FRAME_TOP = 19;
inline constexpr int PLAYFIELD_FRAME_RIGHT = 611;
inline constexpr int PLAYFIELD_FRAME_BOTTOM = 499;
