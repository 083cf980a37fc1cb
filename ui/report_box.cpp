#include "ui/report_box.h"

#include "ui/report_view.h"
#include "ui/skin_frame.h"
#include "ui/template_font.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Around the report and between it and the button, as a message box spaces them.
constexpr QMargins REPORT_MARGINS(22, 18, 11, 11);
constexpr int BUTTON_SPACING = 18;

// A selectable label makes a text document of its text and lays it out, which takes most of
// the time the box needs to come up: the report becomes selectable once it has been painted.
class SelectableWhenPainted : public QObject {
public:
    explicit SelectableWhenPainted(QLabel& label) : QObject(&label), m_label(label) {
        m_label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_label.removeEventFilter(this);
            // After this paint, not in it.
            QMetaObject::invokeMethod(
                this, [this] { m_label.setTextInteractionFlags(Qt::TextSelectableByMouse); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel& m_label;
};

} // namespace

void ShowReportBox(QWidget& owner, const std::string& report) {
    QDialog box(&owner);
    box.setObjectName(QStringLiteral("reportBox"));
    // The skin's caption, without an icon, as a message box has none.
    SkinBox(box, QIcon(), QCoreApplication::applicationName());
    box.setFont(TemplateFont());

    // The report's lines end in CR LF; a label breaks lines at the line feed.
    auto* text = new CReportView(
        QString::fromStdString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), &box);
    text->setObjectName(QStringLiteral("reportText"));
    new SelectableWhenPainted(*text);
    // A plain button in the program's language, as the window's texts are.
    auto* ok = new QPushButton(QStringLiteral("确定"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* column = new QVBoxLayout(&box);
    column->setContentsMargins(REPORT_MARGINS);
    column->setSpacing(BUTTON_SPACING);
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);

    box.exec();
    owner.activateWindow();
}
