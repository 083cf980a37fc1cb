// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/practice_app.h"

#include "app/settled_memory.h"
#include "ui/dialog/template_font.h"
#include "ui/practice_dlg.h"
#include "ui/window/window_place.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QPixmapCache>

namespace {

char PROGRAM_NAME[] = "Tapvale";
// Qt's own texts in the window's language, whatever the user's locale.
constexpr char QT_TEXTS[] = "qtbase_zh_CN";

} // namespace

CPracticeApp::CPracticeApp(int argc, char* argv[])
    : m_argv{argc > 0 && argv[0] ? argv[0] : PROGRAM_NAME, nullptr}, m_qt(m_argc, m_argv.data()) {
    m_opening.Opened();
    QCoreApplication::setApplicationName(
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // The style's pixmap cache would wake the idle program 30 s after start-up to flush
    // frames it hardly needs: the window's few controls are cheap to draw anew.
    QPixmapCache::setCacheLimit(0);
    // Every window in the template face from the first, so no other face is looked up.
    QGuiApplication::setFont(TemplateFont());
    // Qt's own texts, such as the fields' menu of 剪切, 复制 and 粘贴, in Chinese like the rest.
    if (m_qtTexts.load(QT_TEXTS, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qtTexts);
    }
    m_qt.installEventFilter(&m_buttonSpace);
}

bool CPracticeApp::InitInstance() {
    if (!TemplateFontFound()) {
        qWarning("Font \"%s\" not found; the window and the summary will not line up. "
                 "Install fonts-arphic-uming and fonts-noto-cjk.",
                 qPrintable(TemplateFace()));
    }
    if (m_qtTexts.isEmpty()) {
        qWarning("Qt's Chinese texts (%s.qm) not found; Qt's own menus will be in English. "
                 "Install qt6-translations-l10n.",
                 QT_TEXTS);
    }
    CPracticeDlg dlg;
    CenterOnWorkArea(dlg);
    HandBackAfterFirstPaint(dlg);
    dlg.exec();
    return false;
}
