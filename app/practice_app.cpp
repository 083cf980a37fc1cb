#include "app/practice_app.h"

#include "ui/practice_dlg.h"
#include "ui/template_font.h"

#include <QFileInfo>

namespace {

char PROGRAM_NAME[] = "Tapvale";

} // namespace

CPracticeApp::CPracticeApp(int argc, char* argv[])
    : m_argv{argc > 0 && argv[0] ? argv[0] : PROGRAM_NAME, nullptr}, m_qt(m_argc, m_argv.data()) {
    QCoreApplication::setApplicationName(
        QFileInfo(QString::fromLocal8Bit(m_argv[0])).completeBaseName());
}

bool CPracticeApp::InitInstance() {
    if (!TemplateFontFound()) {
        qWarning("Font \"%s\" not found; the window and the summary will not line up. "
                 "Install fonts-arphic-uming.",
                 TEMPLATE_FACE);
    }
    CPracticeDlg dlg;
    dlg.exec();
    return false;
}
