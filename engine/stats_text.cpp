// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats_text.h"

#include "engine/int32_clamp.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace {

constexpr const char* CRLF = "\r\n";
constexpr const char* FRAME_TOP = "╔═════════════════╗";
constexpr const char* FRAME_BOTTOM = "╚═════════════════╝";

// printf into a string. None of the formats used here depends on the locale.
[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

// printf's %0.0f rounds exact halves to even (62.5 -> 62), but the texts round them away
// from zero (62.5 -> 63). Rounding first leaves printf a whole number, printed exactly.
double ShownAccuracy(const PracticeState& state) {
    return std::round(AccuracyPercent(state.typed, state.errors));
}

// numerator / denominator rounded to the nearest double, ties to even, as an IEEE division
// does; the denominator is not 0.
double RoundedQuotient(std::int32_t numerator, std::int32_t denominator) {
    const bool negative = (numerator < 0) != (denominator < 0);
    std::uint64_t remainder = numerator < 0 ? 0 - static_cast<std::uint64_t>(numerator)
                                            : static_cast<std::uint64_t>(numerator);
    std::uint64_t divisor = denominator < 0 ? 0 - static_cast<std::uint64_t>(denominator)
                                            : static_cast<std::uint64_t>(denominator);
    if (remainder == 0) {
        return negative ? -0.0 : 0.0;
    }
    // Scale until remainder / divisor lies in [1, 2); the quotient is then
    // 2^exponent x remainder / divisor.
    int exponent = 0;
    for (; remainder < divisor; remainder <<= 1) {
        --exponent;
    }
    for (; remainder >= divisor << 1; divisor <<= 1) {
        ++exponent;
    }
    std::uint64_t mantissa = 0;
    for (int bit = 0; bit < std::numeric_limits<double>::digits; ++bit) {
        mantissa <<= 1;
        if (remainder >= divisor) {
            mantissa |= 1;
            remainder -= divisor;
        }
        remainder <<= 1;
    }
    // remainder is now twice what is left: above the divisor means more than half a unit.
    if (remainder > divisor || (remainder == divisor && (mantissa & 1) != 0)) {
        ++mantissa;
    }
    const double magnitude = std::ldexp(static_cast<double>(mantissa),
                                        exponent - std::numeric_limits<double>::digits + 1);
    return negative ? -magnitude : magnitude;
}

} // namespace

double AccuracyPercent(std::int32_t typed, std::int32_t errors) {
    if (typed == 0) {
        return 0.0;
    }
    // typed - errors in wrapping 32-bit arithmetic, free of overflow traps.
    const auto hits = static_cast<std::int32_t>(static_cast<std::uint32_t>(typed) -
                                                static_cast<std::uint32_t>(errors));
    // An x87 unit would keep the quotient in extended precision (40 typed, 17 wrong would
    // show 58%), and rounding that to double afterwards is sometimes one unit off. So the
    // quotient is rounded exactly in integers, and the product, exact in any precision
    // wider than double, is rounded once by the store.
    const volatile double percent = RoundedQuotient(hits, typed) * 100.0;
    return percent;
}

std::int32_t SpeedPerMinute(std::int32_t typed, std::int32_t seconds) {
    if (seconds == 0) {
        return 0;
    }
    return ClampToInt32(static_cast<std::int64_t>(typed) * 60 / seconds);
}

StatTexts FormatLiveStats(const PracticeState& state) {
    const std::int32_t seconds = state.elapsedSeconds;
    return {
        Printf("时间：%d分%d秒", seconds / 60, seconds % 60),
        Printf("打字数：%d个", state.typed),
        Printf("错误数：%d个", state.errors),
        Printf("漏打数：%d个", state.missed),
        Printf("正确率：%0.0f%%", ShownAccuracy(state)),
        Printf("速度：%d个/分", SpeedPerMinute(state.typed, seconds)),
    };
}

std::string FormatReport(const PracticeState& state) {
    const std::int32_t seconds = state.elapsedSeconds;
    std::string report = FRAME_TOP;
    report += CRLF;
    report +=
        Printf("║ 时间：%02d分%02d秒 ║ 打字数： %03d个 ║", seconds / 60, seconds % 60, state.typed);
    report += CRLF;
    report += Printf("║ 错误数： %03d个 ║ 漏打数： %03d个 ║", state.errors, state.missed);
    report += CRLF;
    report += Printf("║ 正确率： %0.0f%%  ║ 速度：%03d个/分 ║", ShownAccuracy(state),
                     SpeedPerMinute(state.typed, seconds));
    report += CRLF;
    report += FRAME_BOTTOM;
    return report;
}
