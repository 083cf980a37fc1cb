// SPDX-License-Identifier: GPL-3.0-or-later
// What the Windows front end has from the system and the other front ends do alike.
#pragma once

#include <cstdint>

// Timer periods a window can keep, Windows' own limits: shorter ones run at the minimum, and
// a negative interval, handed over as a huge unsigned period, stops at the maximum.
inline constexpr std::uint32_t MIN_TIMER_MS = 10;
inline constexpr std::uint32_t MAX_TIMER_MS = 0x7FFFFFFF;

// Where a letter tile is created, before a letter gives it its lane: x, y, width, height.
#define TILE_CREATION_RECT 0, 0, 50, 50
