#include "ui/window_mover.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

constexpr int KEY_STEP = 8; // pixels per arrow key press

class MoveLoop : public QObject {
public:
    explicit MoveLoop(QWidget& window)
        : m_window(window), m_origin(window.pos()), m_startPos(m_origin), m_anchor(QCursor::pos()) {
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseMove:
            FollowMouse(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonPress:
            m_loop.quit();
            return true;
        case QEvent::KeyPress:
            OnKey(static_cast<QKeyEvent*>(event)->key());
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }

    void Run() { m_loop.exec(); }

private:
    void FollowMouse(const QPoint& global) { m_window.move(m_startPos + (global - m_anchor)); }

    void OnKey(int key) {
        QPoint step;
        switch (key) {
        case Qt::Key_Left:
            step = {-KEY_STEP, 0};
            break;
        case Qt::Key_Right:
            step = {KEY_STEP, 0};
            break;
        case Qt::Key_Up:
            step = {0, -KEY_STEP};
            break;
        case Qt::Key_Down:
            step = {0, KEY_STEP};
            break;
        case Qt::Key_Escape:
            m_window.move(m_origin);
            m_loop.quit();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_loop.quit();
            return;
        default:
            return;
        }
        // Keep the mouse anchor in step so a later mouse move continues from here.
        m_startPos += step;
        m_window.move(m_startPos);
        m_anchor = QCursor::pos();
    }

    QWidget& m_window;
    QPoint m_origin;   // where Esc puts the window back
    QPoint m_startPos; // window place when the mouse was at m_anchor
    QPoint m_anchor;
    QEventLoop m_loop;
};

} // namespace

void RunMoveLoop(QWidget& window) {
    MoveLoop loop(window);
    const bool tracking = window.hasMouseTracking();
    window.setMouseTracking(true); // moves without a pressed button must arrive too
    window.grabMouse(Qt::SizeAllCursor);
    window.grabKeyboard();
    qApp->installEventFilter(&loop);
    loop.Run();
    qApp->removeEventFilter(&loop);
    window.releaseKeyboard();
    window.releaseMouse();
    window.setMouseTracking(tracking);
}
