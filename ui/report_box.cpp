#include "ui/report_box.h"

#include "ui/skin_frame.h"
#include "ui/template_font.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

void ShowReportBox(QWidget& owner, const std::string& report) {
    QMessageBox box(&owner);
    // The skin's caption, without an icon, as a message box has none.
    SkinBox(box, QIcon(), QCoreApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    // The report's lines end in CR LF; the label would show the CR.
    box.setText(
        QString::fromStdString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // A plain button in the program's language: a standard OK button would be translated
    // by Qt and would look up its icon in the icon themes on disk at the end of every run.
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.setFont(TemplateFont());
    box.exec();
    owner.activateWindow();
}
