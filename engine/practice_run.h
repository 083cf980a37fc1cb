// SPDX-License-Identifier: GPL-3.0-or-later
// A practice run: start, fall and clock ticks, the key rule, stop and the end of the run.
#pragma once

#include "engine/letter_lanes.h"
#include "engine/practice_screen.h"

#include <cstdint>
#include <string_view>

constexpr int FALL_TIMER = 1;
constexpr int CLOCK_TIMER = 2;
constexpr std::uint32_t CLOCK_PERIOD_MS = 1000;

struct PracticeState {
    std::int32_t errors = 0;         // key-downs that hit no lane
    std::int32_t typed = 0;          // every key-down counted in the run
    std::int32_t missed = 0;         // letters that reached the bottom
    std::int32_t elapsedSeconds = 0; // clock ticks since Start
    std::int32_t running = 0;        // 1 while a run is active
    std::int32_t totalSeconds = 0;   // minutes setting x 60
    std::int32_t fallIntervalMs = 0; // fall timer period
};

// Lenient text to integer: leading white space, optional sign, decimal digits up to the
// first other character; no digits give 0; saturates at the 32-bit limits.
std::int32_t TextToInt(std::string_view text);

// The game behind the window. The window makes the calls below, all on its one thread, and
// the run answers through the PracticeScreen it was given.
class PracticeRun {
public:
    explicit PracticeRun(PracticeScreen& screen) : m_screen(screen) {}

    // Once when the window opens: idle texts and default settings, no run.
    void ResetDisplay();
    // The Start button: a new run from scratch, also during a run.
    void OnStart();
    // The stop button: timers off, tiles hidden, then ResetDisplay.
    void OnStop();
    // Each tick of a timer the run armed through SetTimer; other ids do nothing.
    void OnTimer(int timerId);
    // Each key press that counts: every key-down the window sees, auto-repeats too, but not
    // the keys the system keeps (Alt and what is held with it, F10); nothing outside a run.
    // A letter key's code is its capital letter, 'A'..'Z' (65..90), whatever Shift or Caps
    // Lock say; any other code is a key that hits no lane.
    void OnKeyDown(int keyCode);

    // The window reads running to know whether keys count.
    const PracticeState& State() const { return m_state; }
    // What each lane shows, for the tests.
    const Letters& CurrentLetters() const { return m_letters; }

private:
    void OnFallTick();
    void OnClockTick();
    void FinishPractice();
    void RandomizeLetters();
    void ShowLetter(int lane);

    PracticeScreen& m_screen;
    LetterRandom m_random;
    Letters m_letters{};
    PracticeState m_state;
};
