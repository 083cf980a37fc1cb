// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/practice_app.h"

#include "win/practice_dlg.h"

// Returns only once the main window has closed, dropping its result.
bool CPracticeApp::InitInstance() {
    CPracticeDlg dlg;
    dlg.DoModal();
    return false;
}
