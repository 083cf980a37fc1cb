// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/practice_run.h"
#include "engine/stats_text.h"
#include "tests/engine/fake_screen.h"
#include "tests/engine/letters_text.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Codes of keys other than letters, as the window passes them on: Qt's key codes.
constexpr int KEY_SPACE = 0x20;
// Lies far above the character range, so it can't equal a letter's code.
constexpr int KEY_SHIFT = 0x01000020;
constexpr int KEY_UNKNOWN = 0x01FFFFFF; // a key Qt has no name for

// A run wired to a fake screen, with helpers that play the window's part: they fill in the
// settings, deliver timer ticks and pass on keys. No real time passes; a tick happens when a test
// asks for one, whatever period was armed.
class PracticeRunTest : public testing::Test {
protected:
    // The window resets the display once when it opens.
    PracticeRunTest() { run.ResetDisplay(); }

    // Fields and time are set before OnStart because it reads them during the call. They go
    // straight into the screen's maps, so they appear neither in the call log nor in fieldWrites.
    void Start(const char* minutes, const char* interval, TimeOfDay time) {
        screen.fields[IDC_MINUTES] = minutes;
        screen.fields[IDC_INTERVAL] = interval;
        screen.time = time;
        run.OnStart();
    }
    void FallTicks(int count) {
        for (int i = 0; i < count; ++i) {
            run.OnTimer(FALL_TIMER);
        }
    }
    void ClockTicks(int count) {
        for (int i = 0; i < count; ++i) {
            run.OnTimer(CLOCK_TIMER);
        }
    }
    // Each character is handed over as its own key code, so letters must be given in upper case: a
    // lower-case one counts as an error.
    void Type(const std::string& keys) {
        for (char key : keys) {
            run.OnKeyDown(key);
        }
    }
    // Hides the type of the same name inside the fixture, so tests have to write ::Letters for the
    // type.
    std::string Letters() const { return LettersText(run.CurrentLetters()); }
    // Compares the picture on each tile with the letter the engine believes is there; positions
    // are left to the individual tests.
    void ExpectTilesAgreeWithLetters() const {
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            EXPECT_EQ(screen.tiles[lane].image, run.CurrentLetters()[lane]) << "lane " << lane;
            EXPECT_TRUE(screen.tiles[lane].visible) << "lane " << lane;
        }
    }

    FakeScreen screen;
    // Must stay below the screen: members are built in the order they are declared, and the run is
    // given the screen when it is built.
    PracticeRun run{screen};
};

constexpr TimeOfDay SEED_0 = {0, 0, 0};   // opens with MXWTPTTTYK
constexpr TimeOfDay SEED_1 = {0, 0, 1};   // opens with PHQGHUMEAY
constexpr TimeOfDay SEED_56 = {0, 0, 56}; // opens with NUZUJEYKTM

TEST_F(PracticeRunTest, StartPutsTenLettersAtTheTopAndArmsBothTimers) {
    // Taken after the fixture's constructor, whose display reset has already written texts.
    const int writesBefore = screen.fieldWrites;
    Start("3", "500", SEED_0);

    EXPECT_EQ(Letters(), "MXWTPTTTYK");
    ExpectTilesAgreeWithLetters();
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        // Lanes stand 58 apart, so lane 9 starts at 45 + 58 x 9 = 567.
        EXPECT_EQ(screen.tiles[lane].rect, (TileRect{45 + 58 * lane, 21, 24, 24}));
    }
    EXPECT_EQ(run.State().running, 1);
    EXPECT_EQ(run.State().totalSeconds, 180);
    EXPECT_EQ(run.State().fallIntervalMs, 500);
    EXPECT_EQ(screen.armedTimers, (std::map<int, std::uint32_t>{{1, 500}, {2, 1000}}));
    EXPECT_EQ(screen.fieldWrites, writesBefore) << "Start writes no text";
}

// A tick moves a tile down by 30: after 15 of them the top is 21 + 15 x 30 = 471, and the
// sixteenth counts the letter as missed instead of moving it on.
TEST_F(PracticeRunTest, UntypedLettersAreMissedTogetherAtTheSixteenthFallTick) {
    Start("3", "500", SEED_0);
    // A copy, because the miss replaces the letters and the expected redraws depend on the old
    // ones.
    const ::Letters opening = run.CurrentLetters();

    FallTicks(15);
    EXPECT_EQ(run.State().missed, 0);
    for (const FakeTile& tile : screen.tiles) {
        EXPECT_EQ(tile.rect.top, 471);
    }

    FallTicks(1);
    EXPECT_EQ(run.State().missed, 10);
    // One generator serves all lanes, since each draw seeds it afresh.
    LetterRandom random;
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        EXPECT_EQ(screen.tiles[lane].rect, TopOfLane(lane));
        EXPECT_EQ(run.CurrentLetters()[lane], DrawLetter(random, MissSeed(lane, opening[lane])));
    }
    ExpectTilesAgreeWithLetters();

    // The new letters began at the top, so they need the full 16 ticks again.
    FallTicks(16);
    EXPECT_EQ(run.State().missed, 20);
}

// A key counts once in typed however many lanes it clears, so Z and K make two although three
// letters fall to them.
TEST_F(PracticeRunTest, OneKeyHitsEveryLaneShowingItsLetter) {
    Start("3", "500", SEED_56);
    FallTicks(3);
    Type("Z"); // lane 2's Z is replaced by K, so lanes 2 and 7 show K
    // Stops the test here if the two lanes don't share K, as the checks below would then mean
    // nothing.
    ASSERT_EQ(Letters(), "NUKUJEYKTM");
    FallTicks(2);

    Type("K");
    EXPECT_EQ(Letters(), "NUAUJEYSTM");
    EXPECT_EQ(run.State().typed, 2);
    EXPECT_EQ(run.State().errors, 0);
    ExpectTilesAgreeWithLetters();
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        const bool hit = lane == 2 || lane == 7;
        // Five ticks have passed in all, so an untouched lane stands at 21 + 150 = 171, while both
        // lanes hit by K are back at the top.
        EXPECT_EQ(screen.tiles[lane].rect.top, hit ? 21 : 21 + 5 * 30) << "lane " << lane;
    }
}

TEST_F(PracticeRunTest, KeysThatHitNoLaneCountAsErrors) {
    Start("3", "500", SEED_0); // MXWTPTTTYK: no A
    FallTicks(2);
    // A letter no lane shows, a digit, keys without a character and a lower-case letter: each adds
    // one to typed and one to errors.
    const int keys[] = {'A', '5', KEY_SHIFT, KEY_SPACE, 'a', KEY_UNKNOWN};
    for (int key : keys) {
        run.OnKeyDown(key);
    }
    EXPECT_EQ(run.State().typed, 6);
    EXPECT_EQ(run.State().errors, 6);
    EXPECT_EQ(Letters(), "MXWTPTTTYK");
    for (const FakeTile& tile : screen.tiles) {
        // Two ticks put the tops at 21 + 2 x 30 = 81, and a wrong key moves no tile.
        EXPECT_EQ(tile.rect.top, 81);
    }
}

// Covers the three ways of not running: before the first start, after a run has ended by itself,
// and after Stop.
TEST_F(PracticeRunTest, KeysCountOnlyWhileRunning) {
    Type("MX5");
    EXPECT_EQ(run.State().typed, 0);

    Start("0", "500", SEED_0);
    ClockTicks(1); // ends the zero-minute run
    Type("MX5");
    EXPECT_EQ(run.State().typed, 0);

    Start("3", "500", SEED_0);
    run.OnStop();
    Type("MX5");
    EXPECT_EQ(run.State().typed, 0);
}

TEST_F(PracticeRunTest, StartDuringARunRestartsFromScratch) {
    Start("3", "500", SEED_0);
    // Sixteen ticks for a round of misses and four more, so that both the missed count and the
    // positions have something to lose.
    FallTicks(20);
    Type("MA");
    ClockTicks(4);
    // Snapshot of the texts the last clock tick wrote; the restart must leave them alone.
    const auto fieldsBefore = screen.fields;
    const int armsBefore = screen.timerArms;

    screen.fields[IDC_MINUTES] = "2";
    screen.time = SEED_1;
    run.OnStart();

    const PracticeState& state = run.State();
    EXPECT_EQ(state.typed, 0);
    EXPECT_EQ(state.errors, 0);
    EXPECT_EQ(state.missed, 0);
    EXPECT_EQ(state.elapsedSeconds, 0);
    EXPECT_EQ(state.totalSeconds, 120);
    EXPECT_EQ(Letters(), "PHQGHUMEAY");
    for (int lane = 0; lane < LANE_COUNT; ++lane) {
        EXPECT_EQ(screen.tiles[lane].rect, TopOfLane(lane));
    }
    // Both timers are armed again under the same ids, which gives two more calls but still only
    // two timers.
    EXPECT_EQ(screen.timerArms, armsBefore + 2);
    EXPECT_EQ(screen.armedTimers.size(), 2u);
    // Undoes the test's own change to the minutes, so the comparison covers only what the engine
    // might have written.
    screen.fields[IDC_MINUTES] = fieldsBefore.at(IDC_MINUTES);
    EXPECT_EQ(screen.fields, fieldsBefore) << "status texts wait for the next clock tick";
}

// The sixtieth tick still shows the full minute and the run goes on; the sixty-first ends it. Keys
// typed between the two count in the report, but that last tick writes no live texts, so the typed
// field stays at 1 while the report says 3.
TEST_F(PracticeRunTest, RunEndsWithTheReportAtTheTickAfterTheSetTime) {
    Start("1", "500", SEED_0);
    Type("M");
    ClockTicks(60);
    EXPECT_TRUE(screen.reports.empty());
    EXPECT_EQ(screen.fields[IDC_TIME], "时间：1分0秒");
    Type("XA"); // in the last second: in the report, not in the live texts

    ClockTicks(1);
    // An assertion, because the next line takes the first report.
    ASSERT_EQ(screen.reports.size(), 1u);
    const ShownReport& report = screen.reports[0];
    EXPECT_TRUE(report.armedTimers.empty()) << "timers are disarmed before the box opens";
    EXPECT_EQ(report.visibleTiles, 10) << "tiles stay on screen while the box is open";
    EXPECT_NE(report.text.find("║ 时间：01分00秒 ║ 打字数： 003个 ║"), std::string::npos)
        << report.text;
    EXPECT_NE(report.text.find("║ 错误数： 001个 ║"), std::string::npos) << report.text;

    // The snapshot in the report still had ten visible tiles, so they are hidden only after the
    // box has closed.
    EXPECT_EQ(screen.VisibleTiles(), 0);
    EXPECT_EQ(run.State().running, 0);
    EXPECT_EQ(screen.fields[IDC_TIME], "时间：1分0秒");
    EXPECT_EQ(screen.fields[IDC_TYPED], "打字数：1个");
    // A run that ends by itself keeps the player's settings, unlike Stop.
    EXPECT_EQ(screen.fields[IDC_MINUTES], "1");
}

TEST_F(PracticeRunTest, StopRestoresIdleTextsAndDefaultSettings) {
    Start("7", "100", SEED_0);
    Type("MA");
    FallTicks(3);
    ClockTicks(2);

    run.OnStop();
    EXPECT_TRUE(screen.armedTimers.empty());
    EXPECT_EQ(screen.VisibleTiles(), 0);
    EXPECT_EQ(run.State().running, 0);
    EXPECT_EQ(run.State().typed, 2) << "the next Start zeroes the counters";
    EXPECT_TRUE(screen.reports.empty());
    EXPECT_EQ(screen.fields[IDC_TIME], "时间：0分0秒");
    // The idle text has a decimal, whereas a clock tick with nothing typed writes 0%.
    EXPECT_EQ(screen.fields[IDC_ACCURACY], "正确率：0.0%");
    EXPECT_EQ(screen.fields[IDC_SPEED], "速度：0个/分");
    EXPECT_EQ(screen.fields[IDC_MINUTES], "3");
    EXPECT_EQ(screen.fields[IDC_INTERVAL], "500");
    for (const PracticeField& field : PRACTICE_FIELDS) {
        EXPECT_EQ(screen.fields[field.id], field.idleText) << "field " << field.id;
    }

    // Called directly, not through the helper, so that the run reads the settings Stop put back: 3
    // minutes make 180 seconds.
    run.OnStart();
    EXPECT_EQ(run.State().totalSeconds, 180);
    EXPECT_EQ(screen.armedTimers.at(FALL_TIMER), 500u);
}

// Screen calls written down in the order they must come, each with the run's flag.
class CallList {
public:
    // Applies to the calls added after it, until it is set again; a new list begins with the flag
    // clear.
    CallList& Running(bool running) {
        m_running = running;
        return *this;
    }
    CallList& Call(const std::string& what) {
        m_calls.push_back({what, m_running});
        return *this;
    }
    // Builds the same "name number" text the fake screen records. A call with two arguments is
    // spelled out whole instead.
    CallList& Call(const std::string& what, int arg) {
        return Call(what + " " + std::to_string(arg));
    }
    // The calls for lane 0, then for lane 1, ... up to lane 9.
    CallList& EachLane(std::initializer_list<const char*> whats) {
        for (int lane = 0; lane < LANE_COUNT; ++lane) {
            for (const char* what : whats) {
                Call(what, lane);
            }
        }
        return *this;
    }
    CallList& SetFields(std::initializer_list<int> ids) {
        for (int id : ids) {
            Call("SetFieldText", id);
        }
        return *this;
    }
    // Refers into the list, so it may be used within the expression that builds a temporary list
    // but must not be kept beyond it.
    const std::vector<ScreenCall>& Calls() const { return m_calls; }

private:
    bool m_running = false;
    std::vector<ScreenCall> m_calls;
};

TEST_F(PracticeRunTest, ScreenCallsComeInTheirOrderWithTheRunFlagSetOrClearedBetween) {
    // Points at the run's live state, so each recorded call picks up the flag of that moment.
    screen.watched = &run.State();
    const auto callsOf = [this](const std::function<void()>& action) {
        // Emptying the log first leaves just the calls of this one action in it, and the result is
        // returned as a copy.
        screen.calls.clear();
        action();
        return screen.calls;
    };

    // The tiles are laid out with the flag still clear, and the flag is set before the first timer
    // is armed, so a tick can't find a run that isn't running yet.
    EXPECT_EQ(callsOf([&] { Start("3", "500", SEED_0); }),
              CallList()
                  .Call("GetFieldText", IDC_MINUTES)
                  .Call("GetFieldText", IDC_INTERVAL)
                  .Call("LocalTime")
                  .EachLane({"SetTileImage", "MoveTile", "ShowTile"})
                  .Running(true)
                  .Call("SetTimer 1 500")
                  .Call("SetTimer 2 1000")
                  .Calls())
        << "Start";

    EXPECT_EQ(callsOf([&] { FallTicks(1); }),
              CallList().Running(true).EachLane({"GetTileRect", "MoveTile"}).Calls())
        << "fall tick";
    // Together with the tick above this makes 15, so the next one is the sixteenth, which misses
    // every letter.
    FallTicks(14);
    EXPECT_EQ(callsOf([&] { FallTicks(1); }),
              CallList()
                  .Running(true)
                  .EachLane({"GetTileRect", "SetTileImage", "MoveTile", "ShowTile"})
                  .Calls())
        << "fall tick that misses every letter";

    EXPECT_EQ(callsOf([&] { ClockTicks(1); }),
              CallList()
                  .Running(true)
                  .SetFields({IDC_TIME, IDC_TYPED, IDC_ERRORS, IDC_MISSED, IDC_ACCURACY, IDC_SPEED})
                  .Calls())
        << "clock tick";

    // Stop disarms the timers and hides the tiles while the flag is still set, and clears it
    // before the texts go back to idle.
    EXPECT_EQ(callsOf([&] { run.OnStop(); }),
              CallList()
                  .Running(true)
                  .Call("KillTimer", FALL_TIMER)
                  .Call("KillTimer", CLOCK_TIMER)
                  .EachLane({"HideTile"})
                  .Running(false)
                  .SetFields({IDC_TIME, IDC_TYPED, IDC_ERRORS, IDC_MISSED, IDC_ACCURACY, IDC_SPEED,
                              IDC_MINUTES, IDC_INTERVAL})
                  .Calls())
        << "Stop during a run";

    // Outside the recorded action, so the start's own calls are cleared from the log before the
    // final tick.
    Start("0", "500", SEED_0);
    // Here the flag is already clear at the first call, the reverse of Stop. The report comes
    // between disarming the timers and hiding the tiles, and no text is written.
    EXPECT_EQ(callsOf([&] { ClockTicks(1); }), CallList()
                                                   .Call("KillTimer", FALL_TIMER)
                                                   .Call("KillTimer", CLOCK_TIMER)
                                                   .Call("ShowReport")
                                                   .EachLane({"HideTile"})
                                                   .Calls())
        << "end of the run";
}

TEST_F(PracticeRunTest, SettingsAreReadLeniently) {
    const struct {
        const char* minutes;
        const char* interval;
        std::int32_t totalSeconds;
        std::uint32_t fallPeriod;
    } cases[] = {
        {"0", "0", 0, 0},
        {"2.5", "250ms", 120, 250},
        {" 7 min", "\t40", 420, 40},
        {"abc", "abc", 0, 0},
        {"-1", "-1", -60, 4294967295u},
        {"35791394", "+8", 2147483640, 8},
        {"35791395", "2147483647", -2147483596, 2147483647u}, // x 60 wraps in 32 bits
        {"99999999999", "99999999999", -60, 2147483647u},     // saturates, then wraps
        {"\xEF\xBC\x97", "\xEF\xBC\x95", 0, 0},               // full-width 7 and 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.minutes << "\" / \"" << c.interval << '"');
        Start(c.minutes, c.interval, SEED_0);
        EXPECT_EQ(run.State().totalSeconds, c.totalSeconds);
        // The engine hands the interval on as it was read, even 0 or a negative one turned into a
        // huge unsigned number; it applies no timer limits of its own.
        EXPECT_EQ(screen.armedTimers.at(FALL_TIMER), c.fallPeriod);
    }
}

// Text without leading digits reads as 0 minutes, so the run is over at the first tick, with
// nothing typed and no elapsed time to divide by.
TEST_F(PracticeRunTest, ZeroMinutesEndAtTheFirstClockTick) {
    Start("abc", "500", SEED_0);
    ClockTicks(1);
    ASSERT_EQ(screen.reports.size(), 1u);
    EXPECT_NE(screen.reports[0].text.find("║ 正确率： 0%  ║ 速度：000个/分 ║"), std::string::npos);
    EXPECT_EQ(screen.fields[IDC_TIME], "时间：0分0秒") << "no live text was written";
}

// The total becomes -60 seconds, which the rising count of elapsed seconds doesn't meet; an hour
// of ticks only moves the time text on.
TEST_F(PracticeRunTest, NegativeMinutesNeverEndByThemselves) {
    Start("-1", "500", SEED_0);
    ClockTicks(3600);
    EXPECT_TRUE(screen.reports.empty());
    EXPECT_EQ(run.State().running, 1);
    EXPECT_EQ(screen.fields[IDC_TIME], "时间：60分0秒");
}

// Reading stops at the first character that doesn't fit, so a blank between sign and digits gives
// 0. Values beyond 32 bits stick at the nearest limit, and leading zeros don't count towards that.
// The lowest value is written as a subtraction because 2147483648 doesn't fit an int.
TEST(TextToInt, TakesBlanksSignAndLeadingDigits) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"42", 42},
        {" \t\n\v\f\r+17x", 17},
        {"-0012", -12},
        {"- 5", 0},
        {"+", 0},
        {"x5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"000000000000000000000000009", 9},
        {"123456789012345678901234567890", 2147483647},
        {"\xEF\xBC\x91\xEF\xBC\x92", 0}, // full-width 1 and 2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace
