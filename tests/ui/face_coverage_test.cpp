// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows has all its characters in the template face of each screen
// density: the program's font database holds those faces alone, so a character they lack
// would show as a box. The texts are taken from the windows themselves.
#include "engine/stats_text.h"
#include "ui/about_dlg.h"
#include "ui/dialog/template_font.h"
#include "ui/practice_dlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRawFont>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// What a window shows: its caption, texts of labels, fields and buttons, tooltips, and the
// entries of its menus.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text() << label->toolTip();
    for (const QLineEdit* field : window.findChildren<QLineEdit*>())
        texts << field->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (const QMenu* menu : window.findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            texts << action->text() << action->shortcut().toString(QKeySequence::NativeText);
    return texts;
}

// The characters the face lacks, with the text they stand in.
QStringList Missing(const QStringList& texts, const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    QStringList missing;
    for (const QString& text : texts) {
        for (QChar c : text) {
            if (!c.isSpace() && c != QLatin1Char('&') && !face.supportsCharacter(c))
                missing << QStringLiteral("%1 in \"%2\"").arg(c, text);
        }
    }
    return missing;
}

} // namespace

class FaceCoverageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!TemplateFontFound())
            QSKIP("the template face is not installed");
        // Qt's own texts in the program's language, where the machine has them: the fields'
        // context menus show them.
        auto translator = std::make_unique<QTranslator>(this);
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const char* catalogue : {"qtbase", "qt"}) {
            if (translator->load(QLocale(QLocale::Chinese, QLocale::China),
                                 QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator.release());
                break;
            }
        }
    }

    void everyShownTextIsInTheFaceOfEachDensity() {
        CPracticeDlg dlg;
        QStringList texts = ShownTexts(dlg);
        CAboutDlg about(&dlg);
        texts << ShownTexts(about);
        // The status texts with every digit, and the summary with its frame.
        PracticeState state;
        state.typed = 1234567890;
        state.errors = 987654321;
        state.missed = 42;
        state.elapsedSeconds = 3599;
        state.totalSeconds = 3599;
        const StatTexts live = FormatLiveStats(state);
        texts << QString::fromStdString(live.timeText) << QString::fromStdString(live.typedText)
              << QString::fromStdString(live.errorsText) << QString::fromStdString(live.missedText)
              << QString::fromStdString(live.accuracyText) << QString::fromStdString(live.speedText)
              << QString::fromStdString(FormatReport(state)).remove(QLatin1Char('\r'));
        QLineEdit field;
        const std::unique_ptr<QMenu> contextMenu(field.createStandardContextMenu());
        texts << ShownTexts(*contextMenu);
        for (const QAction* action : contextMenu->actions())
            texts << action->text();
        QVERIFY(texts.join(QString()).contains(QString::fromUtf8("╔")));

        for (const qreal density : {1.0, 2.0}) {
            const QStringList missing = Missing(texts, TemplateFont(density));
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        }
    }
};

QTEST_MAIN(FaceCoverageTest)
#include "face_coverage_test.moc"
