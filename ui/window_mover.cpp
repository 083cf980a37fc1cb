#include "ui/window_mover.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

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
    explicit MoveLoop(QWidget& window)
        : m_window(window), m_origin(window.pos()), m_startPos(m_origin), m_anchor(QCursor::pos()),
          m_tracking(window.hasMouseTracking()) {
        m_window.setMouseTracking(true); // moves without a pressed button must arrive too
        m_window.grabMouse(Qt::SizeAllCursor);
        m_window.grabKeyboard();
        qApp->installEventFilter(this);
    }
    ~MoveLoop() override { Finish(); }

    void Run() { m_loop.exec(); }

    bool eventFilter(QObject*, QEvent* event) override {
        // A box that comes up meanwhile, as the report at the end of a run, ends the move
        // so that it gets its keys and clicks.
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != &m_window) {
            Finish();
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseMove:
            FollowMouse(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonPress:
            Finish();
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

private:
    // Gives the events back at once: the loop may only return after a nested one has.
    void Finish() {
        if (m_finished) {
            return;
        }
        m_finished = true;
        qApp->removeEventFilter(this);
        m_window.releaseKeyboard();
        m_window.releaseMouse();
        m_window.setMouseTracking(m_tracking);
        m_loop.quit();
    }

    void FollowMouse(const QPoint& global) { m_window.move(m_startPos + (global - m_anchor)); }

    void OnKey(int key) {
        if (key == Qt::Key_Escape) {
            m_window.move(m_origin);
            Finish();
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Finish();
            return;
        }
        for (const ArrowStep& arrow : ARROW_STEPS) {
            if (arrow.key == key) {
                // Keep the mouse anchor in step so a later mouse move continues from here.
                m_startPos += arrow.step;
                m_window.move(m_startPos);
                m_anchor = QCursor::pos();
            }
        }
    }

    QWidget& m_window;
    QPoint m_origin;   // where Esc puts the window back
    QPoint m_startPos; // window place when the mouse was at m_anchor
    QPoint m_anchor;
    bool m_tracking; // the window's own mouse tracking, given back at the end
    bool m_finished = false;
    QEventLoop m_loop;
};

} // namespace

void RunMoveLoop(QWidget& window) {
    MoveLoop(window).Run();
}
