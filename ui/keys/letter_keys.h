// SPDX-License-Identifier: GPL-3.0-or-later
// Which key code a key press gives the game's key rule. In a Latin layout Qt's code tells the
// letter keys apart whatever Shift, Caps Lock and Ctrl say. In a layout without the Latin
// letters every key that carries a Latin letter (LatinLetters, from the X server's keymap)
// counts as that letter, whatever the layout puts on it: a Cyrillic letter, or the
// punctuation and marks of the Hebrew, Greek and Thai layouts. So the lanes' letters can be
// hit under any layout.
#pragma once

#include "ui/keys/latin_letters.h"

#include <QAbstractNativeEventFilter>
#include <optional>

class QKeyEvent;
struct xcb_connection_t;

class CLetterKeys : public QAbstractNativeEventFilter {
public:
    CLetterKeys();

    // 'A'..'Z' for a letter key; Qt's key code for any other key.
    int GameKeyCode(const QKeyEvent& key) { return GameKeyCode(key, Letters()); }
    // The same with the letters of a given keymap. Where its layouts are not known (no keymap
    // of the display's own, as on Wayland), only a key that types a letter of another script
    // counts as its Latin letter.
    static int GameKeyCode(const QKeyEvent& key, const LatinLetters& letters);

    // Forgets the letters when the X server's keymap changes (a new layout, setxkbmap).
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const LatinLetters& Letters();

    xcb_connection_t* m_x = nullptr; // when the program runs on X
    int m_xkbEventBase = -1;         // the XKB extension's event code on m_x
    std::optional<LatinLetters> m_letters;
};
