// Which key code a key press gives the game's key rule. Qt's code tells the letter keys of a
// Latin layout apart whatever Shift, Caps Lock and Ctrl say. A key that types a letter of
// another script counts as the Latin letter of the same physical key (LatinLetters), from the
// X server's keymap, so that under a Cyrillic layout the lanes' letters can still be hit.
#pragma once

#include "ui/latin_letters.h"

#include <QAbstractNativeEventFilter>
#include <optional>

class QKeyEvent;
struct xcb_connection_t;

class CLetterKeys : public QAbstractNativeEventFilter {
public:
    CLetterKeys();

    // 'A'..'Z' for a letter key; Qt's key code for any other key.
    int GameKeyCode(const QKeyEvent& key);

    // Forgets the letters when the X server's keymap changes (a new layout, setxkbmap).
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const LatinLetters& Letters();

    xcb_connection_t* m_x = nullptr; // when the program runs on X
    int m_xkbEventBase = -1;         // the XKB extension's event code on m_x
    std::optional<LatinLetters> m_letters;
};
