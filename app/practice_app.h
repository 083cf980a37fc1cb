// The application: one QApplication and the main window's modal run.
#pragma once

#include <QApplication>
#include <array>

class CPracticeApp {
public:
    // The command line is ignored: Qt sees only the program's name. The application name
    // is that name's file without its extension.
    CPracticeApp(int argc, char* argv[]);

    // Runs the main window until it closes, however it closes; always false.
    bool InitInstance();

private:
    int m_argc = 1;
    std::array<char*, 2> m_argv;
    QApplication m_qt;
};
