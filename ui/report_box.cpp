// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/report_box.h"

#include "engine/stats_text.h"
#include "ui/dialog/box_button.h"
#include "ui/dialog/report_view.h"
#include "ui/dialog/template_font.h"
#include "ui/skin/skin_frame.h"
#include "ui/window/focus_back.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Around the report and between it and the button, as a message box spaces them, with the
// frame's ink as far from the box's left edge as from its right: a frame cell's strokes
// stand 5 pixels in from its left and end 4 from its right.
constexpr QMargins REPORT_MARGINS(16, 18, 11, 11);
constexpr int REPORT_RIGHT_EXTRA = 6;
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

CReportBox::CReportBox(QWidget& owner)
    : QDialog(&owner), m_owner(owner), m_text(new CReportView(QString(), this)) {
    setObjectName(QStringLiteral("reportBox"));
    // The skin's caption, without an icon, as a message box has none.
    SkinBox(*this, QIcon(), QCoreApplication::applicationName());
    setFont(TemplateFont());
    m_text->setObjectName(QStringLiteral("reportText"));
    // A plain button in the program's language, as the window's texts are.
    auto* ok = new CBoxButton(QStringLiteral("确定"), this);
    ok->setDefault(true);
    // As high on every screen as the template face's cell makes it: the dense screens' face
    // has a taller line, which would grow the box.
    const int tallerLine = std::max(0, ok->fontMetrics().height() - TEMPLATE_FONT_PIXELS);
    ok->setFixedHeight(ok->sizeHint().height() - tallerLine);
    connect(ok, &CBoxButton::clicked, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(REPORT_MARGINS);
    column->setSpacing(BUTTON_SPACING);
    auto* report = new QHBoxLayout;
    report->addWidget(m_text);
    report->addSpacing(REPORT_RIGHT_EXTRA);
    column->addLayout(report);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Styled and given its window now, not when the run ends.
    ensurePolished();
    create();
    PrepareFirstPaint();
}

void CReportBox::PrepareFirstPaint() {
    // Laid out and drawn once out of sight with a report of the usual shape, so the last tick
    // finds the box's size worked out and the report's glyphs in the glyph cache.
    m_text->SetReport(ReportLines(FormatReport(PracticeState{})));
    adjustSize();
    QImage scratch(size() * devicePixelRatio(), QImage::Format_RGB32);
    scratch.setDevicePixelRatio(devicePixelRatio());
    render(&scratch);
}

QString CReportBox::ReportLines(const std::string& report) {
    // The report's lines end in CR LF; a label breaks lines at the line feed.
    return QString::fromStdString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void CReportBox::Run(const std::string& report) {
    m_text->SetReport(ReportLines(report));
    new SelectableWhenPainted(*m_text);
    exec();
    FocusBackAfterBox(m_owner);
}
