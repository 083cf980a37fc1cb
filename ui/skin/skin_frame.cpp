// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skin/skin_frame.h"

#include "ui/skin/system_menu.h"
#include "ui/window/sys_command.h"
#include "ui/window/window_mover.h"
#include "ui/window/window_place.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

CSkinFrame::CSkinFrame(QWidget& window, const QIcon& icon, const QString& caption,
                       CaptionButtons buttons, QMenu& menu)
    : QObject(&window), m_window(window), m_menu(menu),
      m_caption(new CCaptionBar(icon, caption, buttons, &window)) {
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setWindowTitle(caption);
    // A minimised window is named by its icon text: without one a screen reader would
    // announce a nameless window.
    window.setWindowIconText(caption);
    window.setContentsMargins(BORDER, BORDER + CCaptionBar::HEIGHT, BORDER, BORDER);
    for (QWidget*& edge : m_edges) {
        edge = new QWidget(&window);
        edge->setObjectName("frameEdge");
        edge->setAttribute(Qt::WA_StyledBackground);
    }
    Place();
    window.installEventFilter(this);
    m_caption->installEventFilter(this);

    connect(m_caption, &CCaptionBar::menuRequested, this, [this](QPoint at) { OpenMenu(at); });
    connect(m_caption, &CCaptionBar::minimizeClicked, this, [this] { emit command(SC_MINIMIZE); });
    connect(m_caption, &CCaptionBar::closeClicked, this, [this] { emit command(SC_CLOSE); });
}

void CSkinFrame::AddWindowKeys() {
    // Shortcuts come before the focused control, so a push button never takes Alt+Space as
    // its Space.
    auto* menuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &m_window);
    connect(menuKey, &QShortcut::activated, this,
            [this] { OpenMenu(m_caption->MenuAnchor(), MenuOpening::ByKey); });
    // The close entry's key, for where no window manager binds it.
    auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), &m_window);
    connect(closeKey, &QShortcut::activated, this, [this] { emit command(SC_CLOSE); });
}

QSize CSkinFrame::WindowSize(const QSize& client) {
    return client + QSize(2 * BORDER, 2 * BORDER + CCaptionBar::HEIGHT);
}

void CSkinFrame::OpenMenu(QPoint globalPos, MenuOpening opening) {
    m_placedAt.reset(); // the menu may move the window
    emit menuRequested(globalPos);
    if (opening == MenuOpening::ByKey && !m_menu.actions().isEmpty()) {
        // A menu opened from the keyboard starts on its first entry, which a screen reader
        // then speaks; the menu is open only once exec runs.
        QTimer::singleShot(0, &m_menu,
                           [this] { m_menu.setActiveAction(m_menu.actions().first()); });
    }
    if (const QAction* chosen = m_menu.exec(globalPos)) {
        emit command(CommandOf(*chosen));
    }
}

bool CSkinFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_caption && event->type() == QEvent::MouseButtonPress) {
        m_placedAt.reset(); // a drag of the caption may move the window
    }
    if (watched != &m_window) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Resize:
        Place();
        break;
    case QEvent::Show: // a hidden window hears of its new size only when it is shown
        Place();
        if (m_centreOverOwner && m_window.parentWidget()) {
            CenterOver(m_window, *m_window.parentWidget());
        }
        m_placedAt = m_window.pos();
        m_activated = false;
        break;
    case QEvent::WindowStateChange:
        // The window has a fixed size, yet fluxbox maximises it when asked, stretching the
        // skin: it is asked to undo that. The Motif hints could say that the window has no
        // maximise, but with them openbox no longer moves it.
        if (m_window.isMaximized() || m_window.isFullScreen()) {
            QMetaObject::invokeMethod(&m_window, &QWidget::showNormal, Qt::QueuedConnection);
        }
        break;
    case QEvent::WindowActivate:
        // By the time a window manager hands the window the focus it has placed it; from
        // then on what screen readers and the window's boxes learn of its place is true.
        if (m_placedAt && !m_activated) {
            KeepPlace(m_window, *m_placedAt);
        } else {
            SyncWindowPosition(m_window);
        }
        m_activated = true;
        break;
    case QEvent::Move:
        // fluxbox, once told where the window stands (as above), now and then moves it by
        // the height of a title bar it does not show, after it has handed it the focus:
        // that move is undone, once. A maximised window (its size no longer the fixed one)
        // is put back by the state change below.
        if (m_placedAt && m_activated && m_window.size() == m_window.maximumSize() &&
            !m_window.isMaximized() && ActualPosition(m_window) != *m_placedAt) {
            KeepPlace(m_window, *m_placedAt);
            m_placedAt.reset();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CSkinFrame::Place() {
    const int width = m_window.width();
    const int height = m_window.height();
    m_caption->setGeometry(BORDER, BORDER, width - 2 * BORDER, CCaptionBar::HEIGHT);
    m_edges[0]->setGeometry(0, 0, width, BORDER);
    m_edges[1]->setGeometry(0, height - BORDER, width, BORDER);
    m_edges[2]->setGeometry(0, 0, BORDER, height);
    m_edges[3]->setGeometry(width - BORDER, 0, BORDER, height);
}

void SkinBox(QWidget& box, const QIcon& icon, const QString& caption) {
    auto* frame =
        new CSkinFrame(box, icon, caption, CaptionButtons::CloseOnly, *CreateBoxMenu(&box));
    frame->AddWindowKeys();
    frame->CentreOverOwnerWhenShown();
    QObject::connect(frame, &CSkinFrame::command, &box, [&box](unsigned id) {
        switch (id & SC_MASK) {
        case SC_MOVE:
            RunMoveLoop(box);
            break;
        case SC_CLOSE:
            box.close();
            break;
        default:
            break;
        }
    });
}
