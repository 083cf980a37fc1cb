# SPDX-License-Identifier: GPL-3.0-or-later
"""The windows on real desktops: X11 without and with window managers, and Wayland. Each
desktop is a test class of its own, so each can run as a test of its own; desktop_table lists
them, and makes the classes of the desktops that run only the common cases."""

import time
import unittest

import pyatspi

import desktops
from desktop_table import DESKTOPS
from desktops import (HEIGHT, WIDTH, BareX, DockOnTheOtherMonitor, DockOnTheOtherMonitorKwin,
                      HostileClient, Scale1_5, Scale2, Scale2SmallScreen, ScreenFactor2, Sway,
                      TwoMonitors, TwoMonitorsAwesome, TwoMonitorsBare, TwoMonitorsKwin,
                      WaylandDesktop, XftDpi192)
import session_desktops
from session_desktops import KWin, Mutter
from tapvale_e2e import CLIENT_HEIGHT, CLIENT_WIDTH, FIELDS, descendants, wait_for
from test_input import type_pinyin_into_a_field_during_a_run, with_ibus

BORDER, CAPTION = 1, 26
WINDOW_SIZE = (CLIENT_WIDTH + 2 * BORDER, CLIENT_HEIGHT + 2 * BORDER + CAPTION)
ABOUT_CAPTION = "关于Molvane指法练习"
ABOUT_SIZE = (353 + 2 * BORDER, 83 + 2 * BORDER + CAPTION)


def centre_offset(outer, inner):
    """How far inner's centre stands from outer's, in pixels across and down."""
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return abs(2 * ix + iw - 2 * ox - ow) / 2, abs(2 * iy + ih - 2 * oy - oh) / 2


class DesktopCases:
    """The cases every desktop runs; DESKTOP is the desktop's Tapvale."""

    DESKTOP = None
    ALT_SPACE_SHOWS_A_MENU = True

    def assertInItsOpeningPlace(self, app, geometry):
        self.assertCentred(app.work_area(), geometry, "main window")

    def assertBoxInItsPlace(self, app, geometry, caption):
        self.assertCentred(app.geometry(app.window), geometry, caption)

    def assertCentred(self, outer, inner, what):
        dx, dy = centre_offset(outer, inner)
        self.assertTrue(dx <= 1 and dy <= 1, f"{what}: {inner} off the centre of {outer}")

    def drag_caption(self, app, window, by, while_held=lambda: None):
        """Drags the window by its caption; returns where it stood when the move began
        and where it stands at the end. Not before the window follows the pointer does the
        move count: a compositor starts its move once the program has asked for it.
        while_held runs at the end of the drag, before the button is let go."""
        x0, y0, _, _ = app.geometry(window)
        px, py = x0 + 150, y0 + BORDER + CAPTION // 2
        app.pointer_to(px, py)
        app.button(True)
        try:
            for nudge in range(1, 60):
                app.pointer_to(px + nudge, py)
                try:
                    wait_for("the window to follow", lambda: app.geometry(window)[0] != x0,
                             timeout=0.3)
                    break
                except AssertionError:
                    continue
            else:
                self.fail("the window never followed the pointer")
            live = app.geometry(window)[:2]
            # The window follows from the start, never jumping by more than the pointer.
            self.assertTrue(0 < live[0] - x0 <= nudge and live[1] == y0, (x0, y0, live, nudge))
            for step in range(1, 11):
                app.pointer_to(px + nudge + by[0] * step // 10, py + by[1] * step // 10)
            while_held()
        finally:
            app.button(False)
        return live

    def with_menu(self, app, window, open_menu, key, at=None):
        """Opens a window menu, waits until it shows at the point (by default over the
        window's top-left corner, left of the playfield's lanes), and presses the key in it."""
        x, y, _, _ = app.geometry(window)
        probe = (*(at or (x + 8, y + BORDER + CAPTION + 6)), 16, 30)
        before = app.region(*probe)
        open_menu()
        wait_for("the menu", lambda: app.region(*probe) != before)
        app.key(key)

    def open_about(self, app):
        # From the caption icon: some window managers (openbox) keep Alt+Space for a menu
        # of their own.
        self.with_menu(app, app.window, lambda: app.click_accessible(
            app.find(pyatspi.ROLE_IMAGE, "窗口菜单")), "a")
        return wait_for("the About box", lambda: [
            w for w in app.windows() if app.window_name(w) == ABOUT_CAPTION])[0]

    def caption_buttons(self, app, caption):
        dialog = wait_for(caption, lambda: [d for d in app.dialogs() if d.name == caption])[0]
        return {b.name: b for b in descendants(dialog, pyatspi.ROLE_PUSH_BUTTON)}

    def assertBoxBehaves(self, app, box, caption, size):
        """The skin's caption with a close box only, no maximising, Alt+Space opening the
        box's menu rather than pressing its button."""
        geometry = app.geometry(box)
        self.assertEqual(geometry[2:], size)
        self.assertBoxInItsPlace(app, geometry, caption)
        buttons = self.caption_buttons(app, caption)
        self.assertIn("关闭", buttons)
        self.assertNotIn("最小化", buttons)
        self.assertNotIn("最大化", buttons)

        app.maximize(box)
        time.sleep(0.5)  # nothing is to happen: give the desktop its time to do nothing
        self.assertIsNone(app.app.poll(), "the program ended")
        self.assertEqual(app.content_size(box), size)
        app.restore(box)
        wait_for("the box in its place", lambda: app.geometry(box) == geometry)

        # Alt+Space opens a menu (the box's own, or the window manager's where it keeps the
        # key), and Esc closes it; had Alt+Space pressed 确定, the box would be gone. Where
        # the desktop keeps the key, the box's menu opens from a right click on its caption.
        self.assertIn(box, app.windows())
        if self.ALT_SPACE_SHOWS_A_MENU:
            self.with_menu(app, box, lambda: app.key("alt+space"), "Escape")
        else:
            x, y, _, _ = app.geometry(box)
            corner = (x + 8, y + BORDER + CAPTION + 6, 16, 30)
            before = app.region(*corner)
            app.key("alt+space")
            time.sleep(0.5)  # the key is the desktop's: nothing is to happen
            self.assertIn(box, app.windows(), "Alt+Space closed the box")
            self.assertTrue(app.region(*corner) == before, "Alt+Space opened the box's menu")
            px, py = x + 60, y + BORDER + CAPTION // 2
            app.pointer_to(px, py)
            self.with_menu(app, box, lambda: app.right_click_screen(px, py), "Escape",
                           at=(px + 4, py + 4))
        time.sleep(0.3)  # Esc might close the box as well; it is not to
        self.assertIn(box, app.windows(), "Esc in the menu closed the box")

    def test_main_window_centred_and_first_drag_exact(self):
        with self.DESKTOP() as app:
            geometry = app.geometry(app.window)
            self.assertEqual(geometry[2:], WINDOW_SIZE)
            self.assertInItsOpeningPlace(app, geometry)
            live = self.drag_caption(app, app.window, (200, 100))
            wait_for("the window to land", lambda: app.geometry(app.window)[:2] ==
                     (live[0] + 200, live[1] + 100))

    def test_keys_during_a_caption_drag(self):
        """Whether or not the desktop takes the keyboard for its move, no key counts during
        the drag and Esc ends the drag, not the program; afterwards the keys count again."""
        with self.DESKTOP() as app:
            app.key("Return")
            app.wait_clock(1)
            start = app.geometry(app.window)[:2]
            self.drag_caption(app, app.window, (100, 60),
                              while_held=lambda: app.key("q", "w", "Escape"))
            if not isinstance(app, Sway):  # a compositor's move is not the program's to end
                wait_for("Esc to put the window back",
                         lambda: app.geometry(app.window)[:2] == start)
            app._locate_client_area()
            app.wait_clock_tick()
            self.assertIsNone(app.app.poll(), "Esc ended the program")
            self.assertEqual(app.field("typed"), "打字数：0个", "keys during the drag counted")
            app.key("q")
            app.wait_field("typed", "打字数：1个")

    def test_taps_on_the_caption_take_no_key(self):
        """A press and release on the caption that come together, as a touchpad's tap sends
        them, move nothing and leave the keys to the game."""
        with self.DESKTOP() as app:
            app.key("Return")
            app.wait_clock(1)
            place = app.geometry(app.window)
            for typed in range(1, 6):
                # A new point each time: xdotool waits long for a move to where the pointer is.
                app.click_screen(place[0] + 140 + 4 * typed, place[1] + BORDER + CAPTION // 2)
                app.key("q")
                app.wait_field("typed", f"打字数：{typed}个")
            self.assertEqual(app.geometry(app.window), place)

    def test_move_from_the_window_menu(self):
        with self.DESKTOP() as app:
            x0, y0, _, _ = app.geometry(app.window)
            icon = app.find(pyatspi.ROLE_IMAGE, "窗口菜单")
            ix, iy, iw, ih = app.extents(icon)
            self.with_menu(app, app.window, lambda: app.click_accessible(icon), "m")
            if isinstance(app, WaylandDesktop):
                # A Wayland client cannot place itself: a press on the window hands the move
                # to the compositor.
                live = self.drag_caption(app, app.window, (100, 50))
                wait_for("the window to land", lambda: app.geometry(app.window)[:2] ==
                         (live[0] + 100, live[1] + 50))
                return
            # The window follows the pointer from where the menu was opened; a click ends.
            for step in range(1, 11):
                app.pointer_to(ix + iw // 2 + 10 * step, iy + ih // 2 + 5 * step)
            wait_for("the window to follow", lambda: app.geometry(app.window)[:2] ==
                     (x0 + 100, y0 + 50))
            app.button(True)
            app.button(False)
            # The keys are the game's again once the move is over.
            app._locate_client_area()
            app.key("Return")
            app.wait_clock(1)

    def test_about_box_during_a_run(self):
        with self.DESKTOP() as app:
            app.key("Return")
            app.wait_clock(1)
            about = self.open_about(app)
            self.assertBoxBehaves(app, about, ABOUT_CAPTION, ABOUT_SIZE)

            app.key("q", "w")
            app.wait_clock_tick()
            self.assertEqual(app.field("typed"), "打字数：0个", "keys in the box were counted")

            app.click_accessible(self.caption_buttons(app, ABOUT_CAPTION)["关闭"])
            wait_for("the box to close", lambda: about not in app.windows())
            app.wait_for_keys()
            app.key("q")
            app.wait_field("typed", "打字数：1个")

            about = self.open_about(app)
            app.wait_for_keys(ABOUT_CAPTION)
            app.key("alt+F4")
            wait_for("Alt+F4 to close the box", lambda: about not in app.windows())
            app.wait_for_keys()
            app.key("q")
            app.wait_field("typed", "打字数：2个")

    def test_summary_box(self):
        with self.DESKTOP() as app:
            app.set_field("minutes", "0")
            app.click_button("start")
            box = wait_for("the summary box", lambda: [w for w in app.windows()
                                                       if app.window_name(w) == "Tapvale"])[0]
            self.assertBoxBehaves(app, box, "Tapvale", app.geometry(box)[2:])
            app.click_accessible(self.caption_buttons(app, "Tapvale")["关闭"])
            wait_for("the box to close", lambda: box not in app.windows())
            app.wait_for_keys()

            # The keys are the main window's again: Enter on 开始 runs once more.
            app.key("Return")
            box = wait_for("the next summary", lambda: [w for w in app.windows()
                                                        if app.window_name(w) == "Tapvale"])[0]
            app.wait_for_keys("Tapvale")
            app.key("alt+F4")
            wait_for("Alt+F4 to close the box", lambda: box not in app.windows())
            self.assertIsNone(app.app.poll())


class BareXTest(DesktopCases, unittest.TestCase):
    DESKTOP = BareX

    def test_hand_drag_counts_no_key_and_esc_cancels(self):
        with self.DESKTOP() as app:
            app.key("Return")
            start = app.geometry(app.window)
            app.pointer_to(start[0] + 150, start[1] + BORDER + CAPTION // 2)
            app.button(True)
            app.pointer_to(start[0] + 250, start[1] + 80)
            wait_for("the window to follow", lambda: app.geometry(app.window) != start)
            app.key("q", "w", "Escape")
            wait_for("Esc to put the window back", lambda: app.geometry(app.window) == start)
            app.button(False)
            app.wait_clock(2)
            self.assertEqual(app.field("typed"), "打字数：0个")
            self.assertIsNone(app.app.poll(), "Esc ended the program")

    def test_hostile_values_from_another_client(self):
        with HostileClient() as app:
            self.assertCentred((0, 0, WIDTH, HEIGHT), app.geometry(app.window), "main window")
            app.key("Return")
            app.wait_clock(1)
            self.assertIsNone(app.app.poll())


class ScaledScreensTest(unittest.TestCase):
    """The window and its boxes on scaled screens and on two monitors, as the X server has
    them, in its own pixels: the window centred on the work area and left there, each box
    centred over it and wholly on the work area."""

    def assertWithin(self, area, rect, what):
        ax, ay, aw, ah = area
        x, y, w, h = rect
        self.assertTrue(ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah,
                        f"{what}: {rect} not within {area}")

    def assertCentred(self, app, outer, inner, what):
        # Centred in the program's pixels: half of one of them either way.
        dx, dy = centre_offset(outer, inner)
        self.assertTrue(dx <= app.SCALE and dy <= app.SCALE,
                        f"{what}: {inner} off the centre of {outer}")

    def box_named(self, app, caption):
        return wait_for(caption, lambda: [w for w in app.windows()
                                          if app.window_name(w) == caption])[0]

    def close_box(self, app, box):
        """A click on the box's close box, at the right end of its caption."""
        width = app.geometry(box)[2] / app.SCALE
        app.click_screen(*app.to_screen(box, width - BORDER - 3 - 10, BORDER + CAPTION // 2))
        wait_for("the box to close", lambda: box not in app.windows())
        app.wait_for_keys()

    def open_about(self, app):
        """From the window menu a right click on the caption opens, at the pointer: on the
        part of the caption that is on the screen whatever the window's size."""
        x, y = app.to_screen(app.window, 400, BORDER + CAPTION // 2)
        before = app.windows()
        app.pointer_to(x, y)
        app.xdotool("click", "3")
        wait_for("the menu", lambda: [w for w in app.windows()
                                      if w not in before and app.geometry(w)[:2] == (x, y)])
        app.key("a")
        return self.box_named(app, ABOUT_CAPTION)

    def open_summary(self, app):
        """A run of 0 minutes, started from the keyboard: the buttons may be off the screen.
        The tab order runs from the minutes over the interval to 开始."""
        x, y = FIELDS["minutes"]
        app.click(x + 20, y + 9)
        app.key("ctrl+a", "BackSpace", "0", "Tab", "Tab", "space")
        return self.box_named(app, "Tapvale")

    def boxes_over_the_window(self, app, area):
        """Opens and closes the About box and the summary box; each is centred over the
        window, which stays where it was."""
        window = app.geometry(app.window)
        for open_box in (self.open_about, self.open_summary):
            box = open_box(app)
            geometry = app.geometry(box)
            self.assertCentred(app, window, geometry, app.window_name(box))
            self.assertWithin(area, geometry, app.window_name(box))
            self.close_box(app, box)
            self.assertEqual(app.geometry(app.window), window, "the window moved")
        self.assertIsNone(app.app.poll(), "the program ended")

    def test_scaled_window_and_boxes_centred(self):
        for desktop in (Scale1_5, Scale2, ScreenFactor2, XftDpi192):
            with self.subTest(desktop.__name__), desktop() as app:
                window = app.geometry(app.window)
                self.assertEqual(window[2:], tuple(app.device(n) for n in WINDOW_SIZE))
                self.assertCentred(app, app.work_area(), window, "main window")
                self.boxes_over_the_window(app, app.work_area())

    def test_window_larger_than_the_screen_keeps_its_caption_on_it(self):
        with Scale2SmallScreen() as app:
            area = app.work_area()
            x, y, width, _ = app.geometry(app.window)
            close_box = (x + width - app.device(BORDER + 3 + 20), y + app.device(BORDER + 3),
                         app.device(20), app.device(20))
            self.assertWithin(area, close_box, "the close box")
            self.assertEqual(y, area[1], "the caption's top")
            # The boxes lie wholly on the work area, as near the window's centre as that lets
            # them be.
            for open_box in (self.open_about, self.open_summary):
                box = open_box(app)
                self.assertWithin(area, app.geometry(box), app.window_name(box))
                self.close_box(app, box)

    def test_two_monitors_centred_on_the_primary_work_area(self):
        for desktop in (TwoMonitors, TwoMonitorsKwin, TwoMonitorsAwesome, TwoMonitorsBare,
                        DockOnTheOtherMonitor, DockOnTheOtherMonitorKwin):
            with self.subTest(desktop.__name__), desktop() as app:
                area = desktop.PRIMARY_WORK_AREA
                self.assertCentred(app, area, app.geometry(app.window), "main window")
                self.boxes_over_the_window(app, area)


class MinimiseCases:
    """For desktops that minimise a window and have a way to bring it back."""

    def test_minimise_and_restore_during_a_run(self):
        with self.DESKTOP() as app:
            app.key("Return")
            app.wait_clock(1)
            place = app.geometry(app.window)
            app.click_accessible(app.find(pyatspi.ROLE_PUSH_BUTTON, "最小化"))
            wait_for("the window minimised", lambda: app.minimised(app.window))
            # The run goes on while nobody sees it.
            app.wait_clock(3)
            app.unminimise(app.window)
            wait_for("the window back in its place",
                     lambda: not app.minimised(app.window) and
                     app.geometry(app.window) == place)
            app._locate_client_area()
            app.key("q", "w")
            app.wait_field("typed", "打字数：2个")
            self.assertIsNone(app.app.poll())


class MutterTest(MinimiseCases, DesktopCases, unittest.TestCase):
    """GNOME's compositor. Alt+Space is mutter's own key for its window menu, which only
    gnome-shell draws: the program gets no key and no menu shows, so there is no menu for
    Esc to close."""

    DESKTOP = Mutter
    ALT_SPACE_SHOWS_A_MENU = False

    def test_pinyin_in_a_field_takes_no_key_from_the_game(self):
        # mutter 43 offers input methods through text-input version 3 only, which Qt 6.4
        # does not speak: a Qt program under GNOME reaches IBus itself, as GNOME has it do.
        with Mutter(env={"QT_IM_MODULE": "ibus"}, prepare=with_ibus) as app:
            type_pinyin_into_a_field_during_a_run(app)

    def assertInItsOpeningPlace(self, app, geometry):
        # mutter's first fit: the spare width split evenly, a third of the spare height
        # above, each spare measured in window sizes plus one pixel.
        _, _, width, height = geometry
        self.assertEqual(geometry[:2], (WIDTH % (width + 1) // 2, HEIGHT % (height + 1) // 3))

    def assertBoxInItsPlace(self, app, geometry, caption):
        # Qt marks its boxes to mutter only as windows with a parent, which mutter places by
        # its first fit like any window: wholly on the screen, clear of the main window.
        x, y, width, height = geometry
        self.assertTrue(0 <= x <= WIDTH - width and 0 <= y <= HEIGHT - height,
                        f"{caption}: {geometry} off the screen")
        mx, my, mw, mh = app.geometry(app.window)
        self.assertTrue(x + width <= mx or x >= mx + mw or y + height <= my or y >= my + mh,
                        f"{caption}: {geometry} over the main window")


class KWinTest(MinimiseCases, DesktopCases, unittest.TestCase):
    """KDE Plasma's compositor: it centres the window. Alt+Space is KRunner's, Plasma's
    launcher, through KWin's global shortcuts: the program gets no key."""

    DESKTOP = KWin
    ALT_SPACE_SHOWS_A_MENU = False


for _, test_class in DESKTOPS:
    if test_class not in globals():
        desktop = test_class.removesuffix("Test")
        desktop = getattr(desktops, desktop, None) or getattr(session_desktops, desktop)
        globals()[test_class] = type(test_class, (DesktopCases, unittest.TestCase),
                                     {"DESKTOP": desktop})


if __name__ == "__main__":
    unittest.main()
