// SPDX-License-Identifier: GPL-3.0-or-later
// How the window tests drive the program: the main window opened as a player finds it, its
// controls used by id, and a step taken inside a popup or box once it comes up.
#pragma once

#include "ui/practice_dlg.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

// A shown main window, active, with the keyboard focus where the window puts it; the test
// fails when the window does not become active.
std::unique_ptr<CPracticeDlg> OpenWindow();

QString Text(const CPracticeDlg& dlg, int id);
void SetText(CPracticeDlg& dlg, int id, const char* text);
void Click(CPracticeDlg& dlg, int id);
// Presses and releases key on the window, as the keyboard does.
void Key(CPracticeDlg& dlg, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
QWidget* Tile(const CPracticeDlg& dlg, int lane);
// An item of the window's template: the control with the id, or for IDC_STATIC the label
// that shows text; null when there is none.
QWidget* TemplateItem(const CPracticeDlg& dlg, int id, const QString& text);
// Starts a run with the fall interval setting intervalMs.
void StartRun(CPracticeDlg& dlg, const char* intervalMs);
// The widget as the screen shows it, in device pixels.
QImage Shown(QWidget& widget);

enum class Repeat { ONCE, EACH_TIME };

// Calls step with the first W that comes up as the active popup or modal window, from inside
// that window's own event loop; with EACH_TIME, with every one that comes up, so step must
// close it.
template <class W> class WhenShown {
public:
    explicit WhenShown(std::function<void(W&)> step, Repeat repeat = Repeat::ONCE) {
        QObject::connect(&m_poll, &QTimer::timeout, [this, step, repeat] {
            QWidget* top = QApplication::activePopupWidget();
            if (!top) {
                top = QApplication::activeModalWidget();
            }
            if (W* shown = qobject_cast<W*>(top)) {
                if (repeat == Repeat::ONCE) {
                    m_poll.stop();
                }
                m_shown = true;
                step(*shown);
            }
        });
        m_poll.start(5);
    }
    bool Shown() const { return m_shown; }

private:
    QTimer m_poll;
    bool m_shown = false;
};
