#include "ui/report_box.h"

#include "ui/skin_frame.h"
#include "ui/template_font.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

namespace {

// A selectable label sizes and paints itself through a text document, which the message box
// lays out anew for every width it tries while it sizes itself: most of the time the box
// takes to come up. The label is laid out plainly, to the same pixels, and becomes
// selectable again once it has been painted.
class SelectableWhenPainted : public QObject {
public:
    explicit SelectableWhenPainted(QLabel& label)
        : QObject(&label), m_label(label), m_flags(label.textInteractionFlags()) {
        m_label.setTextInteractionFlags(Qt::NoTextInteraction);
        m_label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_label.removeEventFilter(this);
            // After this paint, not in it.
            QMetaObject::invokeMethod(
                this, [this] { m_label.setTextInteractionFlags(m_flags); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel& m_label;
    Qt::TextInteractionFlags m_flags;
};

} // namespace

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
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        new SelectableWhenPainted(*label);
    }
    box.exec();
    owner.activateWindow();
}
