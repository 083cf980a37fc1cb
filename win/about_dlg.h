// SPDX-License-Identifier: GPL-3.0-or-later
// The About box from the IDD_ABOUTBOX template: the icon, the product line and the maker's
// address, closed by its one button, Enter, Esc or its close box.
#pragma once

#include <windows.h>

class CAboutDlg {
public:
    // Runs the box modally over owner until it closes; the end code says how.
    INT_PTR DoModal(HWND owner);

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
};
