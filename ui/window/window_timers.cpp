// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/window_timers.h"

#include "engine/practice_run.h"
#include "res/window_rules.h"

#include <QTimerEvent>
#include <algorithm>

// Keeps two fixed slots that pair an id with a QBasicTimer. Timeouts reach the receiver as timer
// events, and IdOf turns such an event back into the id.
WindowTimers::WindowTimers(QObject* receiver)
    : m_receiver(receiver), m_timers{{{FALL_TIMER, {}}, {CLOCK_TIMER, {}}}} {}

void WindowTimers::Set(int id, std::uint32_t periodMs) {
    if (QBasicTimer* timer = Find(id)) {
        // Clamped before the cast to int, so a huge unsigned period ends at MAX_TIMER_MS.
        const auto period = std::clamp(periodMs, MIN_TIMER_MS, MAX_TIMER_MS);
        timer->start(static_cast<int>(period), Qt::PreciseTimer, m_receiver);
    }
}

void WindowTimers::Kill(int id) {
    if (QBasicTimer* timer = Find(id)) {
        timer->stop();
    }
}

bool WindowTimers::IsArmed(int id) const {
    return std::any_of(m_timers.begin(), m_timers.end(), [id](const Timer& timer) {
        return timer.id == id && timer.timer.isActive();
    });
}

int WindowTimers::IdOf(const QTimerEvent& event) const {
    for (const Timer& timer : m_timers) {
        // Stopped timers all report the id 0, so only running ones are compared.
        if (timer.timer.isActive() && timer.timer.timerId() == event.timerId()) {
            return timer.id;
        }
    }
    return 0;
}

QBasicTimer* WindowTimers::Find(int id) {
    for (Timer& timer : m_timers) {
        if (timer.id == id) {
            return &timer.timer;
        }
    }
    // Null makes Kill, like Set, pass over an unknown id.
    return nullptr;
}
