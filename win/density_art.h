// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork for a screen's density, as the Linux build shows it there: the images as they
// are at 96 dpi and below, those drawn at twice the size at 192 dpi, and between or beyond
// those, the larger ones resampled smoothly to the screen's pixels.
#pragma once

#include <windows.h>

// The bitmap with the id (IDB_BACKGROUND, a letter's, a button's) at the density, covering
// the same part of the window as the plain image does at 96 dpi; the caller owns it.
HBITMAP LoadArt(int id, int dpi);

// The program's icon at the standard size (SM_CXICON) of the density; the caller owns it.
HICON LoadAppIcon(int dpi);
