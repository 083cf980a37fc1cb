// SPDX-License-Identifier: GPL-3.0-or-later
// The application: runs the main window modally, and the program ends when it closes.
#pragma once

class CPracticeApp {
public:
    // Always false: after the window there is no message loop to enter.
    bool InitInstance();
};
