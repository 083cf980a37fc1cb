// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keys/latin_letters.h"
#include "ui/keys/letter_keys.h"
#include "ui/keys/xkb_handles.h"

#include <QKeyEvent>
#include <QtTest>

namespace {

// X and XKB key codes of physical keys, named by what they carry in the US layout.
constexpr unsigned KEY_Q = 24;
constexpr unsigned KEY_W = 25;
constexpr unsigned KEY_Y = 29;
constexpr unsigned KEY_U = 30;
constexpr unsigned KEY_A = 38;
constexpr unsigned KEY_H = 43;
constexpr unsigned KEY_SEMICOLON = 47;
constexpr unsigned KEY_Z = 52;
constexpr unsigned KEY_M = 58;
constexpr unsigned KEY_SHIFT = 50;
constexpr unsigned KEY_SPACE = 65;

// The keymap that setxkbmap -layout gives on a PC keyboard.
XkbKeymap Layout(const char* layouts) {
    const XkbContext context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    const xkb_rule_names names = {"evdev", "pc105", layouts, "", ""};
    return XkbKeymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

} // namespace

class LetterKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Each key gives the letter of the keymap's first Latin layout, or of the US layout when
    // the keymap has no Latin layout; keys without a letter there give none.
    void keysGiveTheLetterOfTheFirstLatinLayout_data() {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<unsigned>("key");
        QTest::addColumn<char>("letter");
        const struct {
            const char* layouts;
            unsigned key;
            char letter;
        } cases[] = {
            {"ru", KEY_M, 'M'},    {"ru", KEY_Q, 'Q'},       {"ru", KEY_SEMICOLON, 0},
            {"ru", KEY_SPACE, 0},  {"ru,fr", KEY_Z, 'W'},    {"ru,fr", KEY_SEMICOLON, 'M'},
            {"ru,fr", KEY_M, 0},   {"gr,ru,de", KEY_Y, 'Z'}, {"fr,ru", KEY_Q, 'A'},
            {"ru,us", KEY_A, 'A'}, {"us,ru", KEY_Z, 'Z'},
        };
        for (const auto& c : cases) {
            QTest::addRow("%s key %u", c.layouts, c.key) << c.layouts << c.key << c.letter;
        }
    }
    void keysGiveTheLetterOfTheFirstLatinLayout() {
        QFETCH(QString, layouts);
        QFETCH(unsigned, key);
        QFETCH(char, letter);
        const XkbKeymap keymap = Layout(layouts.toUtf8().constData());
        QVERIFY(keymap);
        QCOMPARE(LatinLetters(keymap.get()).Of(key), CodeOf(letter));
    }

    // Without a keymap of the display's own, the keys give their US layout letters.
    void withoutKeymapTheUsLayoutStandsIn() {
        const LatinLetters letters(nullptr);
        QCOMPARE(letters.Of(KEY_M), CodeOf('M'));
        QCOMPARE(letters.Of(KEY_SEMICOLON), 0);
        QCOMPARE(letters.Of(100000), 0);
    }

    // In a layout without the Latin letters a key that carries one in the first Latin layout
    // (or the US one) counts as that letter, whatever it types; a Latin layout keeps its own
    // letters. The layout is the keyboard group in the X key event's state.
    void gameKeyCodesByLayout_data() {
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<unsigned>("group");
        QTest::addColumn<int>("key");
        QTest::addColumn<unsigned>("scanCode");
        QTest::addColumn<int>("gameCode");
        const struct {
            const char* name;
            const char* layouts;
            unsigned group;
            int key;
            unsigned scanCode;
            int gameCode;
        } cases[] = {
            {"Hebrew slash", "il", 0, Qt::Key_Slash, KEY_Q, 'Q'},
            {"Hebrew apostrophe", "il", 0, Qt::Key_Apostrophe, KEY_W, 'W'},
            {"Greek semicolon", "gr", 0, Qt::Key_Semicolon, KEY_Q, 'Q'},
            {"Greek final sigma", "gr", 0, 0x3A3, KEY_W, 'W'},
            {"Thai mai han-akat", "th", 0, 0xE31, KEY_Y, 'Y'},
            {"Thai sara ii", "th", 0, 0xE35, KEY_U, 'U'},
            {"Thai mai tho", "th", 0, 0xE49, KEY_H, 'H'},
            {"Cyrillic soft sign", "ru", 0, 0x42C, KEY_M, 'M'},
            {"Cyrillic zhe", "ru", 0, 0x416, KEY_SEMICOLON, 0x416},
            {"Hebrew Shift", "il", 0, Qt::Key_Shift, KEY_SHIFT, Qt::Key_Shift},
            {"Thai space", "th", 0, Qt::Key_Space, KEY_SPACE, Qt::Key_Space},
            {"AZERTY comma", "fr", 0, Qt::Key_Comma, KEY_M, Qt::Key_Comma},
            {"AZERTY M", "fr", 0, Qt::Key_M, KEY_SEMICOLON, 'M'},
            {"US semicolon beside Russian", "us,ru", 0, Qt::Key_Semicolon, KEY_SEMICOLON,
             Qt::Key_Semicolon},
            {"Russian soft sign beside US", "us,ru", 1, 0x42C, KEY_M, 'M'},
            {"Russian ya beside French", "ru,fr", 0, 0x42F, KEY_Z, 'W'},
            {"French comma beside Russian", "ru,fr", 1, Qt::Key_Comma, KEY_M, Qt::Key_Comma},
        };
        for (const auto& c : cases) {
            QTest::newRow(c.name) << c.layouts << c.group << c.key << c.scanCode << c.gameCode;
        }
    }
    void gameKeyCodesByLayout() {
        QFETCH(QString, layouts);
        QFETCH(unsigned, group);
        QFETCH(int, key);
        QFETCH(unsigned, scanCode);
        QFETCH(int, gameCode);
        const XkbKeymap keymap = Layout(layouts.toUtf8().constData());
        QVERIFY(keymap);
        const QKeyEvent event(QEvent::KeyPress, key, {}, scanCode, 0, group << 13);
        QCOMPARE(CLetterKeys::GameKeyCode(event, LatinLetters(keymap.get())), gameCode);
    }

    // Where the layout is not known, Latin letters and keys that are no letter keep Qt's
    // code; only a letter of another script becomes the Latin letter of its physical key.
    void gameKeyCodesWithoutKeymap_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<unsigned>("scanCode");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("gameCode");
        const struct {
            const char* name;
            int key;
            unsigned scanCode;
            Qt::KeyboardModifiers modifiers;
            int gameCode;
        } cases[] = {
            {"Latin M", Qt::Key_M, KEY_M, {}, 'M'},
            {"AZERTY M", Qt::Key_M, KEY_SEMICOLON, {}, 'M'},
            {"Cyrillic soft sign", 0x42C, KEY_M, {}, 'M'},
            {"Cyrillic short i with Shift", 0x419, KEY_Q, Qt::ShiftModifier, 'Q'},
            {"Cyrillic zhe", 0x416, KEY_SEMICOLON, {}, 0x416},
            {"semicolon", Qt::Key_Semicolon, KEY_SEMICOLON, {}, Qt::Key_Semicolon},
            {"Shift", Qt::Key_Shift, KEY_SHIFT, Qt::ShiftModifier, Qt::Key_Shift},
            {"space", Qt::Key_Space, KEY_SPACE, {}, Qt::Key_Space},
        };
        for (const auto& c : cases) {
            QTest::newRow(c.name) << c.key << c.scanCode << c.modifiers << c.gameCode;
        }
    }
    void gameKeyCodesWithoutKeymap() {
        QFETCH(int, key);
        QFETCH(unsigned, scanCode);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, gameCode);
        CLetterKeys letterKeys; // no X server here: the US layout stands in for its keymap
        const QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0);
        QCOMPARE(letterKeys.GameKeyCode(event), gameCode);
    }
};

QTEST_MAIN(LetterKeysTest)
#include "letter_keys_test.moc"
