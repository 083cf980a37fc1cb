// SPDX-License-Identifier: GPL-3.0-or-later
// The engine counts in 32 bits and computes wider; results come back saturated.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr std::int64_t INT32_HIGHEST = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t INT32_LOWEST = std::numeric_limits<std::int32_t>::min();

// value held at the 32-bit limits.
constexpr std::int32_t ClampToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp(value, INT32_LOWEST, INT32_HIGHEST));
}
