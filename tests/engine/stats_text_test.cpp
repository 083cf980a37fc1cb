// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats_text.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Checks the figures and texts made from a run's counters: the live texts of a clock tick, the
// accuracy and speed behind them, and the framed report. States are built directly from four
// numbers, so no run or screen is involved. Elapsed and total time are set to the same value, as
// in a run that lasted its full time. The live texts show counts unpadded, while the report pads
// them to three digits.
PracticeState Counts(std::int32_t typed, std::int32_t errors, std::int32_t missed,
                     std::int32_t seconds) {
    PracticeState state;
    state.typed = typed;
    state.errors = errors;
    state.missed = missed;
    state.elapsedSeconds = seconds;
    state.totalSeconds = seconds;
    return state;
}

// Picks one line of a report, counting from 0 for the upper frame; the index must be that of a
// line that exists.
std::string Line(const std::string& report, int index) {
    std::size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        // The 2 steps over the line break itself.
        begin = report.find("\r\n", begin) + 2;
    }
    // After the last line no break is found, and the huge length that results makes substr run to
    // the end of the text.
    return report.substr(begin, report.find("\r\n", begin) - begin);
}

// Speed is typed x 60 / seconds with the fraction dropped: 7 keys in 8 seconds give 52.5, shown as
// 52.
TEST(LiveStats, SixTextsOfATick) {
    const struct {
        PracticeState counts;
        StatTexts texts;
    } cases[] = {
        {Counts(0, 0, 0, 1),
         {"时间：0分1秒", "打字数：0个", "错误数：0个", "漏打数：0个", "正确率：0%",
          "速度：0个/分"}},
        // Minutes and seconds unpadded; no cap on the minutes.
        {Counts(0, 0, 0, 61),
         {"时间：1分1秒", "打字数：0个", "错误数：0个", "漏打数：0个", "正确率：0%",
          "速度：0个/分"}},
        {Counts(0, 0, 0, 5400),
         {"时间：90分0秒", "打字数：0个", "错误数：0个", "漏打数：0个", "正确率：0%",
          "速度：0个/分"}},
        // Counts in full; the speed per minute truncated.
        {Counts(1234, 56, 10000, 8),
         {"时间：0分8秒", "打字数：1234个", "错误数：56个", "漏打数：10000个", "正确率：95%",
          "速度：9255个/分"}},
        {Counts(7, 0, 0, 8),
         {"时间：0分8秒", "打字数：7个", "错误数：0个", "漏打数：0个", "正确率：100%",
          "速度：52个/分"}},
    };
    for (const auto& c : cases) {
        const StatTexts texts = FormatLiveStats(c.counts);
        SCOPED_TRACE(c.texts.timeText + " " + c.texts.typedText);
        EXPECT_EQ(texts.timeText, c.texts.timeText);
        EXPECT_EQ(texts.typedText, c.texts.typedText);
        EXPECT_EQ(texts.errorsText, c.texts.errorsText);
        EXPECT_EQ(texts.missedText, c.texts.missedText);
        EXPECT_EQ(texts.accuracyText, c.texts.accuracyText);
        EXPECT_EQ(texts.speedText, c.texts.speedText);
    }
}

// With 3 errors in 8 keys the value is 62.5, which becomes 63.
TEST(LiveStats, AccuracyIsAWholePercentWithHalvesRoundedUp) {
    const struct {
        std::int32_t typed;
        std::int32_t errors;
        const char* text;
    } cases[] = {
        {3, 1, "正确率：67%"},   {3, 0, "正确率：100%"}, {5, 5, "正确率：0%"},
        {40, 17, "正确率：57%"}, // 0.575 x 100 lands just below 57.5
        {8, 3, "正确率：63%"},   {8, 1, "正确率：88%"},  {0, 0, "正确率：0%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatLiveStats(Counts(c.typed, c.errors, 0, 1)).accuracyText, c.text)
            << c.typed << " typed, " << c.errors << " errors";
    }
}

TEST(AccuracyPercent, DividesBeforeScaling) {
    // 23 / 40 has no exact double and ends up a little low, so x 100 stays below 57.5 and shows as
    // 57. Scaling first would give 2300 / 40 = 57.5 exactly, and 58 on screen.
    EXPECT_LT(AccuracyPercent(40, 17), 57.5);
    EXPECT_EQ(AccuracyPercent(8, 3), 62.5);
    EXPECT_EQ(AccuracyPercent(0, 0), 0.0);
}

TEST(AccuracyPercent, EachStepRoundedToDoubleInAnyFloatingPointMode) {
    // 115 / 2051 rounded first to extended precision and then to double is one unit off.
    EXPECT_EQ(AccuracyPercent(2051, 1936), 0x1.66d96e769388ap+2);
    // The double just below 57.5, written in hexadecimal so that the comparison is exact to the
    // last bit.
    EXPECT_EQ(AccuracyPercent(40, 17), 0x1.cbfffffffffffp+5);
    EXPECT_EQ(AccuracyPercent(-40, -17), 0x1.cbfffffffffffp+5);
    EXPECT_EQ(AccuracyPercent(std::numeric_limits<std::int32_t>::min(), 0), 100.0);
}

// A product beyond 32 bits must not wrap on the way, and a result beyond them stays at the highest
// value. Zero seconds give 0 instead of a division by zero.
TEST(SpeedPerMinute, TruncatesAndNeverOverflows) {
    constexpr std::int32_t HIGHEST = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t typed;
        std::int32_t seconds;
        std::int32_t speed;
    } cases[] = {
        {7, 8, 52},
        {150, 180, 50},
        {5, 0, 0},
        {40000000, 60, 40000000}, // typed x 60 is beyond 32 bits
        {HIGHEST, 1, HIGHEST},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpeedPerMinute(c.typed, c.seconds), c.speed) << c.typed << " in " << c.seconds;
    }
}

TEST(Report, FramedFiveLinesJoinedByCrLf) {
    EXPECT_EQ(FormatReport(Counts(150, 12, 7, 180)), "╔═════════════════╗\r\n"
                                                     "║ 时间：03分00秒 ║ 打字数： 150个 ║\r\n"
                                                     "║ 错误数： 012个 ║ 漏打数： 007个 ║\r\n"
                                                     "║ 正确率： 92%  ║ 速度：050个/分 ║\r\n"
                                                     "╚═════════════════╝");
}

// Padding is a minimum width, so four and five digits widen the line instead of being cut. 234
// right out of 1234 is 18.96, shown as 19%; 1234 x 60 / 7200 is 10.28, shown as 010.
TEST(Report, LongValuesArePrintedInFull) {
    const std::string report = FormatReport(Counts(1234, 1000, 10000, 120 * 60));
    EXPECT_EQ(Line(report, 1), "║ 时间：120分00秒 ║ 打字数： 1234个 ║");
    EXPECT_EQ(Line(report, 2), "║ 错误数： 1000个 ║ 漏打数： 10000个 ║");
    EXPECT_EQ(Line(report, 3), "║ 正确率： 19%  ║ 速度：010个/分 ║");
}

// The percentage isn't padded, so the line's length varies with it.
TEST(Report, EdgeFigures) {
    EXPECT_EQ(Line(FormatReport(Counts(0, 0, 0, 0)), 3), "║ 正确率： 0%  ║ 速度：000个/分 ║");
    EXPECT_EQ(Line(FormatReport(Counts(8, 3, 0, 60)), 3), "║ 正确率： 63%  ║ 速度：008个/分 ║");
    EXPECT_EQ(Line(FormatReport(Counts(8, 0, 0, 60)), 3), "║ 正确率： 100%  ║ 速度：008个/分 ║");
}

} // namespace
