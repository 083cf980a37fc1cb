// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice_run.h"

#include "engine/int32_clamp.h"
#include "engine/stats_text.h"

namespace {

// White space as the C locale's isspace sees it.
constexpr bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

std::int32_t TextToInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate the magnitude in 64 bits and stop growing it once it is past the limit.
    std::int64_t magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        // Past the limit, further digits are read but not added, so the magnitude stays at or
        // below 21474836479 and 64 bits hold it however long the text is.
        if (magnitude <= INT32_HIGHEST) {
            magnitude = magnitude * 10 + (text[pos] - '0');
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return ClampToInt32(value);
}

void PracticeRun::OnStart() {
    m_state.errors = 0;
    m_state.typed = 0;
    m_state.missed = 0;
    m_state.elapsedSeconds = 0;
    // Minutes x 60 wraps like 32-bit two's-complement arithmetic.
    const auto minutes = static_cast<std::uint32_t>(TextToInt(m_screen.GetFieldText(IDC_MINUTES)));
    // 71582789 minutes x 60 is 4294967340, which wraps to 44 seconds. A setting of -1 gives -60,
    // which a clock counting up from 0 does not meet.
    m_state.totalSeconds = static_cast<std::int32_t>(minutes * 60u);
    m_state.fallIntervalMs = TextToInt(m_screen.GetFieldText(IDC_INTERVAL));

    RandomizeLetters();
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        ShowLetter(lane);
    }
    m_state.running = 1;
    // A negative interval becomes a huge period, so the letters practically stand still.
    m_screen.SetTimer(FALL_TIMER, static_cast<std::uint32_t>(m_state.fallIntervalMs));
    m_screen.SetTimer(CLOCK_TIMER, CLOCK_PERIOD_MS);
}

void PracticeRun::OnTimer(int timerId) {
    if (timerId == FALL_TIMER) {
        OnFallTick();
    } else if (timerId == CLOCK_TIMER) {
        OnClockTick();
    }
}

void PracticeRun::OnFallTick() {
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        TileRect rect = m_screen.GetTileRect(lane);
        // The screen holds each tile's position. Bottom edges run 45, 75 and so on to 495, so a
        // letter moves on 15 ticks and is missed on the 16th. Because the test is for equality,
        // start, step and limit must keep meeting exactly, or tiles would fall past it.
        if (rect.bottom() == MISS_BOTTOM) {
            ++m_state.missed;
            // The old letter makes the seed: C in lane 2 gives 3 x 3 + 2 = 11.
            m_letters[lane] = DrawLetter(m_random, MissSeed(lane, m_letters[lane]));
            ShowLetter(lane);
        } else {
            rect.top += FALL_STEP;
            m_screen.MoveTile(lane, rect);
        }
    }
}

void PracticeRun::OnClockTick() {
    // Tested before counting, so a total of 60 shows seconds 1 to 60 and ends on tick 61; a total
    // of 0 ends on the first tick.
    if (m_state.elapsedSeconds == m_state.totalSeconds) {
        FinishPractice();
        return;
    }
    ++m_state.elapsedSeconds;
    const StatTexts texts = FormatLiveStats(m_state);
    for (const PracticeField& field : PRACTICE_FIELDS) {
        if (field.liveText) {
            m_screen.SetFieldText(field.id, texts.*field.liveText);
        }
    }
}

void PracticeRun::FinishPractice() {
    // Cleared before the modal report, so a key that reaches the run while the box is open is not
    // counted.
    m_state.running = 0;
    m_screen.KillTimer(FALL_TIMER);
    m_screen.KillTimer(CLOCK_TIMER);
    m_screen.ShowReport(FormatReport(m_state));
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        m_screen.HideTile(lane);
    }
}

void PracticeRun::OnKeyDown(int keyCode) {
    if (!m_state.running) {
        return;
    }
    bool hit = false;
    if (const LetterCode code = CodeOf(keyCode)) {
        // No early exit: one press replaces the letter in each lane that shows it, yet counts once
        // as typed.
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            if (m_letters[lane] == code) {
                m_letters[lane] = DrawLetter(m_random, HitSeed(lane, code));
                ShowLetter(lane);
                hit = true;
            }
        }
    }
    if (!hit) {
        ++m_state.errors;
    }
    ++m_state.typed;
}

void PracticeRun::OnStop() {
    m_screen.KillTimer(FALL_TIMER);
    m_screen.KillTimer(CLOCK_TIMER);
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        m_screen.HideTile(lane);
    }
    ResetDisplay();
}

void PracticeRun::ResetDisplay() {
    // The counters keep their values until OnStart clears them.
    m_state.running = 0;
    for (const PracticeField& field : PRACTICE_FIELDS) {
        m_screen.SetFieldText(field.id, std::string(field.idleText));
    }
}

void PracticeRun::RandomizeLetters() {
    // Only the sum matters: 10:20:30 and 20:30:10 both seed 60 and give the same ten letters.
    m_random.Seed(static_cast<std::uint32_t>(StartSeed(m_screen.LocalTime())));
    for (LetterCode& letter : m_letters) {
        letter = DrawLetter(m_random);
    }
}

void PracticeRun::ShowLetter(int lane) {
    m_screen.SetTileImage(lane, m_letters[lane]);
    m_screen.MoveTile(lane, TopOfLane(lane));
    // Shown last, so a hidden tile appears with its new letter already at the top.
    m_screen.ShowTile(lane);
}
