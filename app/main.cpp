// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_app.h"
#include "ui/window/session_bus.h"

int main(int argc, char* argv[]) {
    SkipUnreachableSessionBus();
    CPracticeApp app(argc, argv);
    app.InitInstance();
    // The status is 0 however the window closed; InitInstance's false is ignored.
    return 0;
}
