// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_mover.h"

#include "ui/window/window_place.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

enum class MoveStart { Menu, Drag };

constexpr int KEY_STEP = 8; // pixels per arrow key press

struct ArrowStep {
    int key;
    QPoint step;
};

constexpr ArrowStep ARROW_STEPS[] = {
    {Qt::Key_Left, {-KEY_STEP, 0}},
    {Qt::Key_Right, {KEY_STEP, 0}},
    {Qt::Key_Up, {0, -KEY_STEP}},
    {Qt::Key_Down, {0, KEY_STEP}},
};

class MoveLoop : public QObject {
public:
    MoveLoop(QWidget& window, MoveStart start, QPoint anchor)
        : m_window(window), m_start(start), m_origin(ActualPosition(window)), m_startPos(m_origin),
          m_anchor(anchor), m_tracking(window.hasMouseTracking()),
          m_placesItself(!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        m_window.setMouseTracking(true); // moves without a pressed button must arrive too
        if (m_placesItself) {
            m_window.grabMouse(Qt::SizeAllCursor); // Wayland grabs for popups only
        } else {
            m_window.setCursor(Qt::SizeAllCursor);
        }
        m_window.grabKeyboard();
        qApp->installEventFilter(this);
    }
    ~MoveLoop() override { Finish(); }

    void Run() {
        if (m_start == MoveStart::Drag) {
            FollowMouse(QCursor::pos()); // the pointer has gone on from the press
        }
        m_loop.exec();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // A box that comes up meanwhile, as the report at the end of a run, ends the move
        // so that it gets its keys and clicks.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &m_window) {
            Finish();
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!m_placesItself && m_start == MoveStart::Menu &&
                (move->buttons() & Qt::LeftButton)) {
                OnPress(); // pressed before the loop began: the compositor moves it from here
                return true;
            }
            FollowMouse(move->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonPress:
            OnPress();
            return true;
        case QEvent::MouseButtonRelease:
            if (m_start == MoveStart::Drag) {
                Finish();
            }
            return true;
        case QEvent::KeyPress:
            OnKey(static_cast<QKeyEvent*>(event)->key());
            return true;
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

private:
    // Gives the events back at once: the loop may only return after a nested one has.
    void Finish() {
        if (m_finished) {
            return;
        }
        m_finished = true;
        qApp->removeEventFilter(this);
        m_window.releaseKeyboard();
        if (m_placesItself) {
            m_window.releaseMouse();
        } else {
            m_window.unsetCursor();
        }
        m_window.setMouseTracking(m_tracking);
        m_loop.quit();
    }

    void FollowMouse(const QPoint& global) {
        if (m_placesItself) {
            PlaceAt(m_window, m_startPos + (global - m_anchor));
        }
    }

    void OnPress() {
        Finish();
        if (!m_placesItself && m_start == MoveStart::Menu && m_window.windowHandle()) {
            m_window.windowHandle()->startSystemMove();
        }
    }

    void OnKey(int key) {
        if (key == Qt::Key_Escape) {
            PlaceAt(m_window, m_origin);
            Finish();
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Finish();
            return;
        }
        for (const ArrowStep& arrow : ARROW_STEPS) {
            if (arrow.key == key && m_placesItself) {
                // Keep the mouse anchor in step so a later mouse move continues from here.
                m_startPos += arrow.step;
                PlaceAt(m_window, m_startPos);
                m_anchor = QCursor::pos();
            }
        }
    }

    QWidget& m_window;
    MoveStart m_start;
    QPoint m_origin;   // where Esc puts the window back
    QPoint m_startPos; // window place when the mouse was at m_anchor
    QPoint m_anchor;
    bool m_tracking;     // the window's own mouse tracking, given back at the end
    bool m_placesItself; // false where only the compositor places windows
    bool m_finished = false;
    QEventLoop m_loop;
};

} // namespace

void RunMoveLoop(QWidget& window) {
    MoveLoop(window, MoveStart::Menu, QCursor::pos()).Run();
}

void RunDragLoop(QWidget& window, QPoint pressedAt) {
    MoveLoop(window, MoveStart::Drag, pressedAt).Run();
}
