// SPDX-License-Identifier: GPL-3.0-or-later
// The ten lanes, their tile geometry and the seeded letter source.
#pragma once

#include "engine/letter_code.h"
#include "engine/practice_screen.h"

#include <array>
#include <cstdint>
#include <optional>

constexpr int LANE_COUNT = 10;
constexpr int LANE_LEFT = 45;    // left x of lane 0's tile
constexpr int LANE_PITCH = 58;   // x distance between neighbouring tiles
constexpr int TILE_TOP = 21;     // top y of a tile at the top of its lane
constexpr int TILE_SIZE = 24;    // width and height of a tile
constexpr int FALL_STEP = 30;    // pixels a tile falls per fall tick
constexpr int MISS_BOTTOM = 495; // bottom edge at which the letter counts as missed

using Letters = std::array<LetterCode, LANE_COUNT>;

constexpr TileRect TopOfLane(int lane) {
    return {LANE_LEFT + LANE_PITCH * lane, TILE_TOP, TILE_SIZE, TILE_SIZE};
}

// The classic Microsoft C run-time srand/rand rule; the letter sequences depend on it.
class LetterRandom {
public:
    void Seed(std::uint32_t seed) { m_state = seed; }
    int Next() {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t m_state = 1;
};

// Seeds first when a seed is given, then draws a code 1..26.
LetterCode DrawLetter(LetterRandom& random, std::optional<std::uint32_t> seed = std::nullopt);

// Hour + minute + second: 0..141.
int StartSeed(const TimeOfDay& time);

// Seed of the letter that replaces code c in lane i after a miss: 1..269.
constexpr int MissSeed(int lane, LetterCode c) {
    return (lane + 1) * c + lane;
}

// Seed of the letter that replaces code c in lane i after a hit: 1..5910.
constexpr int HitSeed(int lane, LetterCode c) {
    const int k = LetterIndex(c);
    return c * (1 + lane * k) + lane + k;
}
