// SPDX-License-Identifier: GPL-3.0-or-later
// Letter codes and what they stand for: the capital letter, its key and its place in A..Z.
#pragma once

#include <cstdint>

using LetterCode = std::int32_t; // 1 = A .. 26 = Z

constexpr int LETTER_COUNT = 26;

// A = 0 .. Z = 25.
constexpr int LetterIndex(LetterCode code) {
    return code - 1;
}

// 'A'..'Z'. A letter key's code is its capital letter too.
constexpr char LetterOf(LetterCode code) {
    return static_cast<char>('A' + LetterIndex(code));
}

// The code of the capital letter or letter key 'A'..'Z'; 0, no letter, for any other value.
constexpr LetterCode CodeOf(int letter) {
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 1 : 0;
}
