# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys as players type them: under a Chinese input method every key press still counts once,
wherever the focus is, and under any keyboard layout a letter key hits by its Latin letter."""

import subprocess
import unittest
from pathlib import Path

import pyatspi
from gi.repository import GLib
from Xlib import X
from Xlib.ext import xtest

from tapvale_e2e import FIELDS, Tapvale, hit_letter, wait_for, xserver

FCITX5_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
"""
# Pinyin is on in every field that takes input-method text, with no trigger key first.
FCITX5_CONFIG = "[Behavior]\nActiveByDefault=True\n"


def output(app, *command):
    done = subprocess.run(command, env=app.env, capture_output=True, text=True)
    return done.stdout.strip() if done.returncode == 0 else None


def on_session_bus(app, name):
    """Whether the name has an owner, asked without starting the bus's own copy of it."""
    return output(app, "dbus-send", "--session", "--print-reply=literal",
                  "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                  "org.freedesktop.DBus.NameHasOwner", f"string:{name}") == "boolean true"


def with_fcitx5(app):
    config = Path(app.home, ".config", "fcitx5")
    config.mkdir(parents=True)
    (config / "profile").write_text(FCITX5_PROFILE)
    (config / "config").write_text(FCITX5_CONFIG)
    app.helpers.append(xserver.start(["fcitx5"], app.env, quiet=True))
    wait_for("fcitx5", lambda: on_session_bus(app, "org.fcitx.Fcitx5"))


def with_ibus(app):
    app.helpers.append(xserver.start(
        ["ibus-daemon", "--panel=disable", "--emoji-extension=disable"], app.env, quiet=True))
    # Choosing the engine fails until the daemon is up, and it says so even once it has
    # worked, while no field has the focus: ask for the engine in use.
    wait_for("ibus with Pinyin", lambda: output(app, "ibus", "engine", "libpinyin") is not None
             or output(app, "ibus", "engine") == "libpinyin")


INPUT_METHODS = [
    ("fcitx5", with_fcitx5, {"QT_IM_MODULE": "fcitx", "XMODIFIERS": "@im=fcitx"}),
    ("ibus", with_ibus, {"QT_IM_MODULE": "ibus", "XMODIFIERS": "@im=ibus"}),
]
PINYIN = ["n", "i", "h", "a", "o", "space"]  # 你好 once an input method has them

# X key codes of physical keys, named by what they carry in the US layout.
KEY_CODES = {"q": 24, "w": 25, "y": 29, "u": 30, "o": 32, "a": 38, "d": 40, "h": 43, "j": 44,
             "semicolon": 47, "shift": 50, "z": 52, "m": 58}

# The local time of the layout runs. Its opening letters stand on keys that type punctuation
# or marks under the Hebrew, Greek and Thai layouts.
LAYOUT_TIME = "2026-01-01 23:59:32"
LAYOUT_OPENING_LETTERS = "UDHOYQHWJY"

# Keyboard layout, the physical keys pressed in turn (keys held together joined by +), and the
# letter each press types, or - for none. Each layout gets a fresh run.
LAYOUT_RUNS = [
    ("us", "u d h o y q w j", "UDHOYQWJ"),
    # Cyrillic letters, with Shift or without; the US layout has no letter where ж is.
    ("ru", "shift+u d h o y q w j semicolon", "UDHOYQWJ-"),
    ("il", "u d h o y q w j", "UDHOYQWJ"),  # Q and W type / and '
    ("gr", "u d h o y q w j", "UDHOYQWJ"),  # Q types ;
    ("th", "u d h o y q w j", "UDHOYQWJ"),  # Y, U, H and J type vowel and tone marks
    ("fr", "u d h o y q a w z j semicolon", "UDHOYAQZWJM"),  # a Latin layout's own letters
    ("ru,fr", "u d h o y q a w z j", "UDHOYAQZWJ"),  # the letters of the first Latin group
]


def start_slow_run(app):
    """Starts a run in which no letter falls far enough to be missed."""
    app.set_field("interval", "60000")
    app.click_button("start")
    app.wait_clock(1)


def start_afresh(app):
    """Enter on the focused 开始 starts the run afresh; waits for the new run's first second,
    in which no key has been counted yet."""
    app.key("Return")
    wait_for("a fresh run", lambda: app.field("typed") == "打字数：0个")


def click_field(app, name):
    x, y = FIELDS[name]
    app.click(x + 20, y + 9)


def press_physical(app, names):
    """Presses the keys in order through XTest by key code, then lets go in reverse."""
    for name in names:
        xtest.fake_input(app.x, X.KeyPress, KEY_CODES[name])
    for name in reversed(names):
        xtest.fake_input(app.x, X.KeyRelease, KEY_CODES[name])
    app.x.sync()


def expect_counts(app, typed, errors):
    app.wait_field("typed", f"打字数：{typed}个")
    app.wait_field("errors", f"错误数：{errors}个")


def type_pinyin_into_a_field_during_a_run(app):
    """Pinyin typed into a field comes as plain letters, and every key counts once."""
    start_slow_run(app)
    click_field(app, "minutes")
    app.key(*PINYIN)
    app.wait_field("minutes", "3nihao ")
    click_field(app, "typed")
    app.key(*PINYIN, "m")  # M stands in lane 0; the rest hit no lane
    expect_counts(app, 13, 12)


class InputMethodTest(unittest.TestCase):
    def test_pinyin_in_a_field_takes_no_key_from_the_game(self):
        for name, prepare, env in INPUT_METHODS:
            with self.subTest(name), Tapvale(env=env, prepare=prepare) as app:
                type_pinyin_into_a_field_during_a_run(app)


class SpaceWithModifiersTest(unittest.TestCase):
    def test_space_with_ctrl_meta_or_alt_presses_no_button(self):
        for name, prepare, env in [("no input method", None, {}), *INPUT_METHODS]:
            with self.subTest(name), Tapvale(env=env, prepare=prepare) as app:
                start_slow_run(app)  # the focus stays on 开始
                # M stands in lane 0. Ctrl, Super and Space with either are wrong keys; Alt
                # and anything held with it count nothing.
                app.key("m", "ctrl+space", "super+space", "alt+shift+space", "ctrl+alt+space")
                app.key("alt+space")  # the window menu
                wait_for("the window menu", lambda: len(app.windows()) > 1)
                app.key("Escape")
                wait_for("the menu to close", lambda: len(app.windows()) == 1)
                # A run started afresh would have counted from 0 again.
                expect_counts(app, 6, 5)


# The texts of a field's menu, from Qt's own translations, without their shortcuts.
FIELD_MENU = ["撤消(U)", "重做(R)", "剪切(T)", "复制(C)", "粘贴(P)", "删除", "全选"]


class FocusedMenuItems:
    """The menu items that take the focus, as AT-SPI reports them: Qt lists no popup menu among
    the program's windows there, but it says when an item of one takes the focus. Listen from
    before the program starts, so that it knows from the first that someone listens."""

    EVENT = "object:state-changed:focused"

    def __init__(self):
        self.items = []

    def __enter__(self):
        pyatspi.Registry.registerEventListener(self._on_focus, self.EVENT)
        return self

    def __exit__(self, *exc):
        pyatspi.Registry.deregisterEventListener(self._on_focus, self.EVENT)

    def _on_focus(self, event):
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
            self.items.append(event.source)

    def first(self):
        def arrived():
            while GLib.MainContext.default().iteration(False):
                pass
            return self.items

        return wait_for("a menu item with the focus", arrived)[0]


class QtTextsTest(unittest.TestCase):
    def test_the_menu_key_in_a_field_during_a_run_opens_a_chinese_menu(self):
        with FocusedMenuItems() as focused, Tapvale() as app:
            start_slow_run(app)
            # Up wraps the focus from 开始 round into the interval field; Down selects the
            # menu's first entry.
            app.key("Up", "Menu", "Down")
            texts = [entry.name.split("\t")[0] for entry in focused.first().parent
                     if entry.getRole() == pyatspi.ROLE_MENU_ITEM]
            self.assertEqual(texts, FIELD_MENU)
            app.key("Escape")
            wait_for("the menu to close", lambda: len(app.windows()) == 1)


class LayoutTest(unittest.TestCase):
    def test_letter_keys_hit_by_their_latin_letter_under_every_layout(self):
        with Tapvale(frozen_time=LAYOUT_TIME) as app:
            app.set_field("interval", "100000")
            app.click_button("start")  # and so the focus on 开始
            for layout, presses, typed_letters in LAYOUT_RUNS:
                subprocess.run(["setxkbmap", "-layout", layout], env=app.env, check=True)
                start_afresh(app)
                letters, typed, errors = list(LAYOUT_OPENING_LETTERS), 0, 0
                for press, letter in zip(presses.split(), typed_letters, strict=True):
                    keys = press.split("+")
                    press_physical(app, keys)
                    typed += len(keys)
                    errors += len(keys) - 1  # Shift hits no lane
                    if letter in letters:
                        letters = [hit_letter(lane, c) if c == letter else c
                                   for lane, c in enumerate(letters)]
                    else:
                        errors += 1
                try:
                    expect_counts(app, typed, errors)
                except AssertionError as failure:
                    raise AssertionError(f"{presses} under {layout}: {failure}") from None


if __name__ == "__main__":
    unittest.main()
