/*
 * Lays out the icon, caption and two buttons in one row and turns mouse input into signals or a
 * window move. Button clicks are passed on as signals, while presses that reach the bar itself ask
 * for the menu or begin a drag. A drag is offered to the window system first; only when that
 * declines do the press, move and release handlers share m_dragging and m_grabOffset to move the
 * window themselves.
 */
#include "ui/caption_bar.h"

#include "res/palette.h"
#include "ui/template_font.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int ICON_SIZE = 16;
constexpr int BUTTON_SIZE = 20;
constexpr int GLYPH_SIZE = 10;
const QColor GLYPH_COLOR(CAPTION_BAR_INK.red, CAPTION_BAR_INK.green, CAPTION_BAR_INK.blue);

enum class Glyph { Minimize, Close };

// Drawn rather than taken from a font, so the buttons look alike whatever faces exist.
QIcon GlyphIcon(Glyph glyph) {
    QPixmap image(GLYPH_SIZE, GLYPH_SIZE);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(GLYPH_COLOR, 2, Qt::SolidLine, Qt::FlatCap));
    // With a size of 10 this is 8.5, so the level stroke, 2 wide, covers 7.5 to 9.5 and stays
    // inside the image.
    const double last = GLYPH_SIZE - 1.5;
    if (glyph == Glyph::Minimize) {
        painter.drawLine(QPointF(1.5, last), QPointF(last, last));
    } else {
        painter.drawLine(QPointF(1.5, 1.5), QPointF(last, last));
        painter.drawLine(QPointF(1.5, last), QPointF(last, 1.5));
    }
    return QIcon(image);
}

QToolButton* MakeButton(const QString& name, Glyph glyph, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(GlyphIcon(glyph));
    button->setIconSize(QSize(GLYPH_SIZE, GLYPH_SIZE));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    // A click leaves the keyboard focus with the widget that had it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CCaptionBar::CCaptionBar(const QIcon& icon, const QString& caption, QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)) {
    setObjectName("caption");
    // A plain QWidget subclass paints no style sheet background without this attribute.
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
        MakeButton("captionMinimize", Glyph::Minimize, QString::fromUtf8("最小化"), this);
    QToolButton* close = MakeButton("captionClose", Glyph::Close, QString::fromUtf8("关闭"), this);
    connect(minimize, &QToolButton::clicked, this, &CCaptionBar::minimizeClicked);
    connect(close, &QToolButton::clicked, this, &CCaptionBar::closeClicked);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(5, 0, 3, 0);
    row->setSpacing(5);
    row->addWidget(m_icon);
    // The stretch gives the caption the spare width, which keeps the buttons at the right end.
    row->addWidget(title, 1);
    row->addWidget(minimize);
    row->addWidget(close);
}

QPoint CCaptionBar::MenuAnchor() const {
    return m_icon->mapToGlobal(QPoint(0, m_icon->height()));
}

void CCaptionBar::mousePressEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::RightButton) {
        emit menuRequested(global);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Both sides are in the bar's coordinates, as the icon is its direct child.
    if (m_icon->geometry().contains(event->position().toPoint())) {
        emit menuRequested(MenuAnchor()); // below the icon, clear of the caption
        return;
    }
    QWindow* handle = window()->windowHandle();
    // Once the system has taken over the move, m_dragging must stay false, or mouseMoveEvent would
    // move the window as well.
    if (handle && handle->startSystemMove()) {
        return;
    }
    m_dragging = true;
    // Pressed at (500, 300) with the window at (420, 290), the offset is (80, 10); a mouse at
    // (510, 300) then puts the window at (430, 290).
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
