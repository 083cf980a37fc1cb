// SPDX-License-Identifier: GPL-3.0-or-later
// The application: one QApplication and the main window's modal run.
#pragma once

#include "app/display_opening.h"
#include "ui/dialog/face_database.h"
#include "ui/keys/button_space.h"

#include <QApplication>
#include <QTranslator>
#include <array>

class CPracticeApp {
public:
    // The command line is ignored: Qt sees only the program's name. The application name is
    // the executable file's name without its extension, whatever name it was started by.
    // When Qt's platform cannot start (no display, no frame buffer, a platform that is not
    // there), the program ends here, with one line on stderr and status 1.
    CPracticeApp(int argc, char* argv[]);

    // Runs the main window until it closes, however it closes; always false.
    bool InitInstance();

private:
    int m_argc = 1;
    std::array<char*, 2> m_argv;
    DisplayOpening m_opening;
    // Before Qt reads any font.
    bool m_templateFaces = UseTemplateFaceDatabase();
    QApplication m_qt;
    QTranslator m_qtTexts;
    CButtonSpace m_buttonSpace;
};
