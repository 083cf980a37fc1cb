// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys/latin_letters.h"

#include "engine/letter_lanes.h"
#include "ui/keys/xkb_handles.h"

#include <algorithm>
#include <bitset>

namespace {

// The keyboard that Windows' key codes of letter keys follow under a non-Latin layout.
constexpr xkb_rule_names US_LAYOUT = {"evdev", "pc105", "us", "", ""};

// The code of a letter's keysym, small or capital; 0 for any other. The keysyms of these
// letters are their characters' codes.
LetterCode CodeOfKeysym(xkb_keysym_t sym) {
    const bool small = sym >= XKB_KEY_a && sym <= XKB_KEY_z;
    return CodeOf(static_cast<int>(small ? sym - XKB_KEY_a + XKB_KEY_A : sym));
}

// The letter the key gives in the layout with no modifier held, or 0.
LetterCode BaseLetter(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t layout) {
    const xkb_keysym_t* syms = nullptr;
    if (layout >= xkb_keymap_num_layouts_for_key(keymap, key) ||
        xkb_keymap_key_get_syms_by_level(keymap, key, layout, 0, &syms) != 1) {
        return 0;
    }
    return CodeOfKeysym(syms[0]);
}

bool IsLatin(xkb_keymap* keymap, xkb_layout_index_t layout) {
    std::bitset<LETTER_COUNT> found;
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap);
         ++key) {
        if (const LetterCode code = BaseLetter(keymap, key, layout)) {
            found.set(LetterIndex(code));
        }
    }
    return found.all();
}

} // namespace

LatinLetters::LatinLetters(xkb_keymap* keymap) {
    const xkb_layout_index_t layouts = keymap ? xkb_keymap_num_layouts(keymap) : 0;
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        m_latinLayouts.push_back(IsLatin(keymap, layout));
    }
    const auto latin = std::ranges::find(m_latinLayouts, true);
    if (latin != m_latinLayouts.end()) {
        Take(keymap, static_cast<unsigned>(latin - m_latinLayouts.begin()));
        return;
    }
    const XkbContext context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!context) {
        return;
    }
    const XkbKeymap us(
        xkb_keymap_new_from_names(context.get(), &US_LAYOUT, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (us) {
        Take(us.get(), 0);
    }
}

void LatinLetters::Take(xkb_keymap* keymap, unsigned layout) {
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
    m_letters.assign(last + 1, 0);
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= last; ++key) {
        m_letters[key] = BaseLetter(keymap, key, layout);
    }
}

LetterCode LatinLetters::Of(unsigned keyCode) const {
    return keyCode < m_letters.size() ? m_letters[keyCode] : 0;
}

std::optional<bool> LatinLetters::IsLatinLayout(unsigned layout) const {
    if (layout >= m_latinLayouts.size()) {
        return std::nullopt;
    }
    return m_latinLayouts[layout];
}
