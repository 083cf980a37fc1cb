// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skin/caption_bar.h"

#include "res/caption_names.h"
#include "res/palette_qt.h"
#include "ui/dialog/template_font.h"
#include "ui/window/system_move.h"
#include "ui/window/window_mover.h"
#include "ui/window/window_place.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolButton>
#include <cmath>
#include <utility>

namespace {

constexpr int ICON_SIZE = CAPTION_ICON_SIZE;
constexpr int BUTTON_SIZE = CAPTION_BUTTON_SIZE;
constexpr int GLYPH_SIZE = CAPTION_GLYPH_SIZE;
constexpr QColor GLYPH_COLOR = ToQColor(CAPTION_BAR_INK);

enum class Glyph { Minimize, Close };

// Drawn rather than taken from a font, so the buttons look alike whatever faces exist; drawn
// in the screen's own pixels, as an image drawn smaller and scaled up would blur.
QIcon GlyphIcon(Glyph glyph, qreal devicePixelRatio) {
    // The image holds GLYPH_SIZE times the ratio in device pixels each way, so a ratio of 2 gives
    // twice the pixels per side. Setting the ratio on it lets the painting below keep to logical
    // units.
    QPixmap image(QSize(GLYPH_SIZE, GLYPH_SIZE) * devicePixelRatio);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(GLYPH_COLOR, 2, Qt::SolidLine, Qt::FlatCap));
    // Mirrors the 1.5 at the near side, so the strokes keep the same inset from both edges of the
    // image.
    const double last = GLYPH_SIZE - 1.5;
    if (glyph == Glyph::Minimize) {
        // The bar as the stroke below would draw it, its edges moved to the nearest device
        // pixels: astride a pixel's edge it shows grey fringes.
        const auto device = [devicePixelRatio](double pixels) {
            // Rounds to the nearest whole pixel, halves upward: 1.5 becomes 2 at ratio 1, and 1.5
            // * 1.25 = 1.875 also becomes 2.
            return int(std::floor(pixels * devicePixelRatio + 0.5));
        };
        // QRect counts both corner points as inside, hence the - 1 on the right and bottom. With a
        // glyph size of 10 at ratio 1, last is 8.5 and the bar covers columns 2 to 8 and rows 8 to
        // 9, two pixels thick.
        const QRect bar(QPoint(device(1.5), device(last - 1)),
                        QPoint(device(last) - 1, device(last + 1) - 1));
        // Undoes the image's own ratio, as bar is already in device pixels.
        painter.scale(1 / devicePixelRatio, 1 / devicePixelRatio);
        painter.fillRect(bar, GLYPH_COLOR);
    } else {
        painter.drawLine(QPointF(1.5, 1.5), QPointF(last, last));
        painter.drawLine(QPointF(1.5, last), QPointF(last, 1.5));
    }
    return QIcon(image);
}

QToolButton* MakeButton(const QString& name, Glyph glyph, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(GlyphIcon(glyph, parent->devicePixelRatioF()));
    button->setIconSize(QSize(GLYPH_SIZE, GLYPH_SIZE));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    // A click on a caption button leaves the keyboard focus on the control that had it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Watches, while the window menu is open, for a second press on the icon soon enough after
// the first to make a double-click. Times are the input events' own.
class SecondIconPress : public QObject {
public:
    // The filter sits on the application because an open menu receives the presses itself,
    // wherever the pointer is. It works only while this object lives, so the object has to span
    // the whole run of the menu.
    SecondIconPress(const QWidget& icon, quint64 firstPressTime)
        : m_icon(icon), m_firstPressTime(firstPressTime) {
        qApp->installEventFilter(this);
    }
    ~SecondIconPress() override { qApp->removeEventFilter(this); }
    bool Seen() const { return m_seen; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            // Compared in global coordinates, since the press may be addressed to another widget,
            // with positions relative to that one.
            const QRect icon(m_icon.mapToGlobal(QPoint(0, 0)), m_icon.size());
            const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            // Once set, the flag stays set, whatever is pressed later. With an interval of 400 ms
            // and a first press at 1000, a press at 1300 counts and one at 1500 does not.
            m_seen = m_seen || (press->button() == Qt::LeftButton &&
                                icon.contains(press->globalPosition().toPoint()) &&
                                press->timestamp() - m_firstPressTime <= interval);
        }
        // The press is only observed and still reaches its receiver, so the menu handles it as
        // usual.
        return false;
    }

private:
    const QWidget& m_icon;
    quint64 m_firstPressTime;
    bool m_seen = false;
};

} // namespace

CCaptionBar::CCaptionBar(const QIcon& icon, const QString& caption, CaptionButtons buttons,
                         QWidget* parent)
    : QWidget(parent) {
    setObjectName("caption");
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(HEIGHT);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(CAPTION_BAR_PADDING_LEFT, 0, CAPTION_BAR_PADDING_RIGHT, 0);
    row->setSpacing(CAPTION_BAR_GAP);
    // Without an icon m_icon stays null, which MenuAnchor and mousePressEvent test before using
    // it.
    if (!icon.isNull()) {
        m_icon = new QLabel(this);
        m_icon->setPixmap(icon.pixmap(QSize(ICON_SIZE, ICON_SIZE), devicePixelRatioF()));
        m_icon->setFixedSize(ICON_SIZE, ICON_SIZE);
        m_icon->setAccessibleName(QString::fromUtf8(CAPTION_ICON_NAME));
        row->addWidget(m_icon);
    }

    auto* title = new QLabel(caption, this);
    title->setObjectName("captionText");
    title->setFont(TemplateFont());
    // Keeps a caption that happens to contain markup from being rendered as rich text.
    title->setTextFormat(Qt::PlainText);
    // The stretch gives the title all spare width, which pushes the buttons to the right end.
    row->addWidget(title, 1);

    if (buttons == CaptionButtons::MinimizeAndClose) {
        QToolButton* minimize = MakeButton("captionMinimize", Glyph::Minimize,
                                           QString::fromUtf8(MINIMIZE_BOX_NAME), this);
        connect(minimize, &QToolButton::clicked, this, &CCaptionBar::minimizeClicked);
        row->addWidget(minimize);
    }
    QToolButton* close =
        MakeButton("captionClose", Glyph::Close, QString::fromUtf8(CLOSE_BOX_NAME), this);
    connect(close, &QToolButton::clicked, this, &CCaptionBar::closeClicked);
    row->addWidget(close);
}

QPoint CCaptionBar::MenuAnchor() const {
    return m_icon ? m_icon->mapToGlobal(QPoint(0, m_icon->height()))
                  : mapToGlobal(QPoint(0, height()));
}

// Presses on the icon's label arrive here too, as a QLabel passes them to its parent, while the
// tool buttons keep theirs. The icon is tested before a drag is armed, so a press on it never
// starts a move.
void CCaptionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit menuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (m_icon && m_icon->geometry().contains(event->position().toPoint())) {
        OpenMenuFromIcon(*event);
        return;
    }
    m_pressedAt = event->globalPosition().toPoint();
}

// The distance is the sum of both axes: with a drag distance of 10, a shift of (6, 4) starts the
// move and (6, 3) does not. The exchange empties m_pressedAt before StartMove runs, so one press
// starts at most one move.
void CCaptionBar::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressedAt && (event->buttons() & Qt::LeftButton) &&
        (event->globalPosition().toPoint() - *m_pressedAt).manhattanLength() >=
            QApplication::startDragDistance()) {
        StartMove(*std::exchange(m_pressedAt, std::nullopt));
    }
}

void CCaptionBar::mouseReleaseEvent(QMouseEvent*) {
    m_pressedAt.reset();
}

// The window system is asked to do the move first; the program's own loop runs only if that fails,
// and gets the point of the press, not the pointer's present place.
void CCaptionBar::StartMove(QPoint pressedAt) {
    QWidget& top = *window();
    SyncWindowPosition(top);
    if (!StartSystemMove(top)) {
        RunDragLoop(top, pressedAt);
    }
}

// The watcher must exist before the signal goes out, and the signal must be connected directly:
// emit then returns only after the menu has closed, and Seen covers all the time it was open.
void CCaptionBar::OpenMenuFromIcon(const QMouseEvent& press) {
    const SecondIconPress second(*m_icon, press.timestamp());
    emit menuRequested(MenuAnchor()); // below the icon, clear of the caption
    if (second.Seen()) {
        emit closeClicked();
    }
}
