// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/about_dlg.h"

#include "res/resource_ids.h"
#include "win/window_place.h"

// Returns the code given to EndDialog, IDOK or IDCANCEL, or -1 when the box cannot be created.
INT_PTR CAboutDlg::DoModal(HWND owner) {
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUTBOX), owner,
                           DialogProc, 0);
}

INT_PTR CALLBACK CAboutDlg::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnOwner(dialog);
        return TRUE;
    case WM_COMMAND:
        // Windows reports Esc and the close box as IDCANCEL, so this one test covers them along
        // with the button.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
