#include "ui/caption_bar.h"

#include "ui/template_font.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int ICON_SIZE = 16;
constexpr int BUTTON_SIZE = 20;

QToolButton* MakeButton(const QString& name, const QString& glyph, const QString& tip,
                        QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(glyph);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CCaptionBar::CCaptionBar(const QIcon& icon, const QString& caption, QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)) {
    setObjectName("caption");
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(HEIGHT);

    m_icon->setPixmap(icon.pixmap(ICON_SIZE, ICON_SIZE));
    m_icon->setFixedSize(ICON_SIZE, ICON_SIZE);
    m_icon->setAccessibleName(QString::fromUtf8("窗口菜单"));

    auto* title = new QLabel(caption, this);
    title->setObjectName("captionText");
    title->setFont(TemplateFont());
    title->setTextFormat(Qt::PlainText);

    QToolButton* minimize =
        MakeButton("captionMinimize", QString::fromUtf8("－"), QString::fromUtf8("最小化"), this);
    QToolButton* close =
        MakeButton("captionClose", QString::fromUtf8("×"), QString::fromUtf8("关闭"), this);
    connect(minimize, &QToolButton::clicked, this, &CCaptionBar::minimizeClicked);
    connect(close, &QToolButton::clicked, this, &CCaptionBar::closeClicked);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 0, 3, 0);
    row->setSpacing(5);
    row->addWidget(m_icon);
    row->addWidget(title, 1);
    row->addWidget(minimize);
    row->addWidget(close);
}

QPoint CCaptionBar::MenuAnchor() const {
    return m_icon->mapToGlobal(QPoint(0, m_icon->height()));
}

void CCaptionBar::mousePressEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton ||
        (event->button() == Qt::LeftButton &&
         m_icon->geometry().contains(event->position().toPoint()))) {
        emit menuRequested(global);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove()) {
        return;
    }
    m_dragging = true;
    m_grabOffset = global - window()->pos();
}

void CCaptionBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) {
        window()->move(event->globalPosition().toPoint() - m_grabOffset);
    }
}

void CCaptionBar::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}
