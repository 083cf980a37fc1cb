// SPDX-License-Identifier: GPL-3.0-or-later
// The lanes' letters as the tests write them: "MXWTPTTTYK", lane 0 first.
#pragma once

#include "engine/letter_lanes.h"

#include <string>

inline std::string LettersText(const Letters& letters) {
    std::string text;
    for (LetterCode code : letters) {
        text += LetterOf(code);
    }
    return text;
}
