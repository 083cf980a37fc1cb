// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/practice_app.h"

#include <windows.h>

// The command line and the show value are not read.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    CPracticeApp app;
    app.InitInstance();
    return 0;
}
