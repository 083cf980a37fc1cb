// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's two timers, FALL_TIMER and CLOCK_TIMER, armed and told apart by id.
#pragma once

#include <QBasicTimer>
#include <array>
#include <cstdint>

class QObject;
class QTimerEvent;

class WindowTimers {
public:
    // The timers' events go to receiver.
    explicit WindowTimers(QObject* receiver);

    // Arming an armed id restarts its period; an unknown id does nothing.
    void Set(int id, std::uint32_t periodMs);
    void Kill(int id);
    bool IsArmed(int id) const;
    // The id of the timer that sent the event, or 0 when it is none of these.
    int IdOf(const QTimerEvent& event) const;

private:
    struct Timer {
        int id;
        QBasicTimer timer;
    };
    QBasicTimer* Find(int id);

    QObject* m_receiver;
    std::array<Timer, 2> m_timers;
};
