#include "ui/latin_letters.h"

#include <QtTest>
#include <memory>
#include <xkbcommon/xkbcommon.h>

namespace {

// X and XKB key codes of physical keys, named by what they carry in the US layout.
constexpr unsigned KEY_Q = 24;
constexpr unsigned KEY_Y = 29;
constexpr unsigned KEY_A = 38;
constexpr unsigned KEY_SEMICOLON = 47;
constexpr unsigned KEY_Z = 52;
constexpr unsigned KEY_M = 58;
constexpr unsigned KEY_SPACE = 65;

using Keymap = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>;

// The keymap that setxkbmap -layout gives on a PC keyboard.
Keymap Layout(const char* layouts) {
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), xkb_context_unref);
    const xkb_rule_names names = {"evdev", "pc105", layouts, "", ""};
    return Keymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
                  xkb_keymap_unref);
}

} // namespace

class LatinLettersTest : public QObject {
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
        const Keymap keymap = Layout(layouts.toUtf8().constData());
        QVERIFY(keymap);
        QCOMPARE(LatinLetters(keymap.get()).Of(key), letter ? letter - 'A' + 1 : 0);
    }

    // Without a keymap of the display's own, the keys give their US layout letters.
    void withoutKeymapTheUsLayoutStandsIn() {
        const LatinLetters letters(nullptr);
        QCOMPARE(letters.Of(KEY_M), 'M' - 'A' + 1);
        QCOMPARE(letters.Of(KEY_SEMICOLON), 0);
        QCOMPARE(letters.Of(100000), 0);
    }
};

QTEST_APPLESS_MAIN(LatinLettersTest)
#include "latin_letters_test.moc"
