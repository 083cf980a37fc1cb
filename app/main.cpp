// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_app.h"

int main(int argc, char* argv[]) {
    CPracticeApp app(argc, argv);
    app.InitInstance();
    return 0;
}
