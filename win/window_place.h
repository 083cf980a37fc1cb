// Where the program's dialogs open: the main window in the middle of the screen's work
// area, the About box in the middle of its owner.
#pragma once

#include <windows.h>

void CentreOnWorkArea(HWND window);
void CentreOnOwner(HWND window);
