// The texts that report a run: live status texts, idle texts and the final report.
#pragma once

#include "engine/practice_run.h"
#include "engine/field_ids.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The six live status texts, in field order.
struct StatTexts {
    std::string timeText;
    std::string typedText;
    std::string errorsText;
    std::string missedText;
    std::string accuracyText;
    std::string speedText;
};

struct FieldText {
    int id;
    std::string_view text;
};

// Written by ResetDisplay in this order: the idle status texts, then the default settings.
inline constexpr std::array<FieldText, 8> IDLE_TEXTS = {{
    {IDC_TIME, "时间：0分0秒"},
    {IDC_TYPED, "打字数：0个"},
    {IDC_ERRORS, "错误数：0个"},
    {IDC_MISSED, "漏打数：0个"},
    {IDC_ACCURACY, "正确率：0.0%"},
    {IDC_SPEED, "速度：0个/分"},
    {IDC_MINUTES, "3"},
    {IDC_INTERVAL, "500"},
}};

// (typed - errors) / typed x 100, each step rounded to double; 0 while typed is 0.
double AccuracyPercent(std::int32_t typed, std::int32_t errors);

// typed x 60 / seconds, truncated; 0 for 0 seconds.
std::int32_t SpeedPerMinute(std::int32_t typed, std::int32_t seconds);

StatTexts FormatLiveStats(const PracticeState& state);

// Five lines joined by CR LF, no line break after the last.
std::string FormatReport(const PracticeState& state);
