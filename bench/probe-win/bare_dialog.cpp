// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal Win32 program around the Windows build's own main window template: what any program
// pays to put that dialog on screen with the system's dialog manager, and nothing of the game.
#include "res/resource_ids.h"

#include <windows.h>

namespace {

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_PRACTICE), nullptr, DialogProc, 0);
    return 0;
}
