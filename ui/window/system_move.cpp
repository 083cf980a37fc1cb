// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/system_move.h"

#include "ui/window/window_place.h"
#include "ui/window/x11_window.h"

#include <QApplication>
#include <QBasicTimer>
#include <QKeyEvent>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

namespace {

// How often the mouse button is looked at during a move on X11, where the manager's
// pointer grab keeps its release from the program.
constexpr int BUTTON_POLL_MS = 20;

class MoveWatch : public QObject {
public:
    explicit MoveWatch(QWidget& window)
        : QObject(&window), m_window(window), m_origin(ActualPosition(window)),
          m_x11(QGuiApplication::platformName() == QLatin1String("xcb")) {
        qApp->installEventFilter(this);
        if (m_x11) {
            m_buttonPoll.start(BUTTON_POLL_MS, this);
        }
    }
    ~MoveWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &m_window) {
            End(); // a box that comes up meanwhile, as the report, gets its keys
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                Cancel();
            }
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            return true;
        // A compositor takes the pointer from the window for its move, and gives it back
        // when the move is over.
        case QEvent::Leave:
            m_pointerTaken = !m_x11;
            return false;
        case QEvent::Enter:
            if (m_pointerTaken) {
                End();
            }
            return false;
        case QEvent::MouseButtonPress:
            End();
            return false;
        default:
            return false;
        }
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() == m_buttonPoll.timerId() && !X11LeftButtonHeld()) {
            End();
        }
    }

private:
    // A compositor's move cannot be cancelled by the program; Esc just does nothing then.
    void Cancel() {
        if (m_x11 && m_window.windowHandle()) {
            X11CancelManagerMove(*m_window.windowHandle());
            m_cancelled = true;
        }
    }

    void End() {
        if (m_ended) {
            return;
        }
        m_ended = true;
        m_buttonPoll.stop();
        qApp->removeEventFilter(this);
        // Where the manager knows no cancel, the window goes back once it is let go.
        if (m_cancelled && ActualPosition(m_window) != m_origin) {
            PlaceAt(m_window, m_origin);
        }
        deleteLater();
    }

    QWidget& m_window;
    QPoint m_origin; // where Esc puts the window back
    bool m_x11;
    bool m_pointerTaken = false;
    bool m_cancelled = false;
    bool m_ended = false;
    QBasicTimer m_buttonPoll;
};

} // namespace

bool StartSystemMove(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (!handle || !handle->startSystemMove()) {
        return false;
    }
    new MoveWatch(window);
    return true;
}
