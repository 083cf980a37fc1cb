// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that report a run: live status texts, idle texts and the final report.
#pragma once

#include "engine/field_ids.h"
#include "engine/practice_run.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The six live status texts.
struct StatTexts {
    std::string timeText;
    std::string typedText;
    std::string errorsText;
    std::string missedText;
    std::string accuracyText;
    std::string speedText;
};

// A field of the main window that the engine writes.
struct PracticeField {
    int id;
    std::string_view idleText;        // the idle status text, or the setting's default
    std::string StatTexts::*liveText; // what each clock tick writes; null for a setting
};

// The six status fields, top to bottom, then the two settings: ResetDisplay writes the idle
// texts in this order, and each clock tick the live texts.
inline constexpr std::array<PracticeField, 8> PRACTICE_FIELDS = {{
    {IDC_TIME, "时间：0分0秒", &StatTexts::timeText},
    {IDC_TYPED, "打字数：0个", &StatTexts::typedText},
    {IDC_ERRORS, "错误数：0个", &StatTexts::errorsText},
    {IDC_MISSED, "漏打数：0个", &StatTexts::missedText},
    {IDC_ACCURACY, "正确率：0.0%", &StatTexts::accuracyText},
    {IDC_SPEED, "速度：0个/分", &StatTexts::speedText},
    {IDC_MINUTES, "3", nullptr},
    {IDC_INTERVAL, "500", nullptr},
}};

// (typed - errors) / typed x 100, each step rounded to double; 0 while typed is 0.
double AccuracyPercent(std::int32_t typed, std::int32_t errors);

// typed x 60 / seconds, truncated; 0 for 0 seconds.
std::int32_t SpeedPerMinute(std::int32_t typed, std::int32_t seconds);

StatTexts FormatLiveStats(const PracticeState& state);

// Five lines joined by CR LF, no line break after the last.
std::string FormatReport(const PracticeState& state);
