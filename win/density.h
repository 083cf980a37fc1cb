// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's density as Windows gives it, in dots per inch (96 at 100 %), and the program's
// pixels at that density: the playfield is laid out in pixels of a 96-dpi screen, and every
// pixel of it is as many device pixels as the density makes it.
#pragma once

#include <windows.h>

constexpr int BASE_DPI = 96;

// The density of the monitor the window is on; the system's where Windows has no densities
// per monitor.
int WindowDpi(HWND window);

// A standard size at the density, such as SM_CXICON.
int SystemMetricAt(int index, int dpi);

// The window rectangle around the client rectangle rect, for a window of these styles
// without a menu, at the density.
void AddFrameAt(RECT& rect, DWORD style, DWORD exStyle, int dpi);

// Device pixels of a length or position in the program's pixels, halves away from zero.
inline int ToDevice(int pixels, int dpi) {
    return MulDiv(pixels, dpi, BASE_DPI);
}
