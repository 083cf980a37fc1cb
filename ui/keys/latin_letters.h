// SPDX-License-Identifier: GPL-3.0-or-later
// The Latin letter of each physical key, for layouts whose letters are not Latin (Cyrillic,
// Greek, Hebrew, Thai, ...): the letter the same key gives in the keymap's first Latin layout,
// or in the US layout when the keymap has none. Letter keys of such layouts then hit the lanes
// as the same keys of a Latin layout do, and as the letter keys' key codes do on Windows.
#pragma once

#include "engine/practice_screen.h"

#include <optional>
#include <vector>

struct xkb_keymap;

class LatinLetters {
public:
    // A layout counts as Latin when its keys give all of a..z without a modifier.
    explicit LatinLetters(xkb_keymap* keymap);

    // Letter code 1..26 of the key with this XKB key code; 0 for a key without one.
    LetterCode Of(unsigned keyCode) const;
    // Whether the keymap's layout with this index is Latin; unknown without a keymap, where
    // the US layout only stands in for one.
    std::optional<bool> IsLatinLayout(unsigned layout) const;

private:
    void Take(xkb_keymap* keymap, unsigned layout);

    std::vector<LetterCode> m_letters; // by key code
    std::vector<bool> m_latinLayouts;  // by layout index; empty without a keymap
};
