// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's dialogs open: the main window in the middle of the work area of its
// monitor, the About box in the middle of its owner; never with the caption above the area.
#pragma once

#include <windows.h>

void CentreOnWorkArea(HWND window);
void CentreOnOwner(HWND window);
