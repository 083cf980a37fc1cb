// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/letter_lanes.h"

LetterCode DrawLetter(LetterRandom& random, std::optional<std::uint32_t> seed) {
    if (seed) {
        random.Seed(*seed);
    }
    // Next gives 0..32767, so this stays in 1..26: 41 % 26 + 1 = 16, P.
    return random.Next() % LETTER_COUNT + 1;
}

int StartSeed(const TimeOfDay& time) {
    return time.hour + time.minute + time.second;
}
