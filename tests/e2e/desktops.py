# SPDX-License-Identifier: GPL-3.0-or-later
"""The program on real desktops: X11 window managers on Xvfb, and a Wayland compositor with
the program on Qt's native Wayland platform. Each desktop is a Tapvale whose screen, keys,
pointer and window list come from that desktop."""

import glob
import json
import os
import shlex
import shutil
import subprocess
import time

import pyatspi
from Xlib import X, Xatom, display as xdisplay, protocol

import tapvale_e2e
from tapvale_e2e import Tapvale, faketime_library, screen_extents, wait_for
from tapvale_support import xserver
from wayland_input import BTN_RIGHT, VirtualInput

WIDTH, HEIGHT = 1280, 1024
PANEL_HEIGHT = 40  # a dock along the top of the X11 desktops, so the work area is not the screen


# --- X11 window managers -----------------------------------------------------------------


class X11Desktop(Tapvale):
    """Xvfb with a window manager (none for a bare server) and a dock that keeps the top
    PANEL_HEIGHT rows of the screen for itself."""

    WINDOW_MANAGER = None
    SCREEN = f"{WIDTH}x{HEIGHT}x24"
    # What the work area is where the manager publishes none, as a player sees it; None where
    # _NET_WORKAREA tells it.
    WORK_AREA = None

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.wm = self._dock_display = None

    def _start_desktop(self):
        if self.WINDOW_MANAGER:
            # The dock is there before the manager, which takes it on when it starts.
            self._dock_display = xdisplay.Display(self.display_name)
            self._add_dock(self._dock_display)
            self.wm = xserver.start(self.WINDOW_MANAGER, dict(self.env, **self.WM_ENV), quiet=True)
            self._wait_for_manager(self._dock_display)

    WM_ENV = {}  # what the window manager's environment adds to the program's

    @staticmethod
    def _add_dock(x):
        root = x.screen().root
        dock = root.create_window(0, 0, WIDTH, PANEL_HEIGHT, 0, X.CopyFromParent)
        dock.change_property(x.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                             [x.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
        dock.change_property(x.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                             [0, 0, PANEL_HEIGHT, 0, 0, 0, 0, 0, 0, WIDTH - 1, 0, 0])
        # fluxbox reads the older, whole-edge form only.
        dock.change_property(x.intern_atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32,
                             [0, 0, PANEL_HEIGHT, 0])
        dock.map()
        x.sync()

    def _wait_for_manager(self, x):
        root = x.screen().root
        if self.WORK_AREA:
            check = x.intern_atom("_NET_SUPPORTING_WM_CHECK")
            wait_for("the window manager", lambda: root.get_full_property(check, Xatom.WINDOW))
            return
        area = x.intern_atom("_NET_WORKAREA")

        def top_of_work_area():
            value = root.get_full_property(area, Xatom.CARDINAL)
            return value and len(value.value) >= 4 and value.value[1] >= PANEL_HEIGHT

        wait_for("the work area without the dock", top_of_work_area)

    def _stop(self):
        if self.wm:
            xserver.stop(self.wm)
        if self._dock_display:
            self._dock_display.close()
        super()._stop()

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", str(window))

    def work_area(self):
        if self.WORK_AREA:
            return self.WORK_AREA
        area = self.x.intern_atom("_NET_WORKAREA")
        value = self.root.get_full_property(area, Xatom.CARDINAL)
        return tuple(value.value[:4]) if value else (0, 0, WIDTH, HEIGHT)

    def region(self, x, y, width, height):
        """The screen's pixels in the rectangle, as they show."""
        return self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data

    def pointer_to(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y))

    def button(self, pressed):
        self.xdotool("mousedown" if pressed else "mouseup", "1")

    def maximize(self, window):
        """Asks the window manager to maximise the window, as its title bar or keys would."""
        state = self.x.intern_atom("_NET_WM_STATE")
        event = protocol.event.ClientMessage(
            window=self.x.create_resource_object("window", window), client_type=state,
            data=(32, [1, self.x.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                       self.x.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask |
                             X.SubstructureNotifyMask)
        self.x.sync()

    def content_size(self, window):
        return self.geometry(window)[2:]

    def restore(self, window):
        pass


class BareX(X11Desktop):
    pass


class Openbox(X11Desktop):
    WINDOW_MANAGER = ["openbox"]


class Xfwm4(X11Desktop):
    WINDOW_MANAGER = ["xfwm4", "--compositor=off"]


class Fluxbox(X11Desktop):
    """fluxbox, with its own toolbar along the bottom; it moves a window without taking the
    keyboard."""

    WINDOW_MANAGER = ["fluxbox"]


class KwinX11(X11Desktop):
    """KDE's kwin on X11, without compositing (Xvfb has no OpenGL); it moves a window
    without taking the keyboard."""

    WINDOW_MANAGER = ["kwin_x11"]
    WM_ENV = {"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb"}


class I3(X11Desktop):
    """i3 with a configuration of the tests' own and no bar of its own: the tests' dock stands
    in its place. i3 publishes no work area and lists no dock among its clients; a window of
    fixed size floats, and so does each box."""

    WORK_AREA = (0, PANEL_HEIGHT, WIDTH, HEIGHT - PANEL_HEIGHT)

    def _start_desktop(self):
        config = os.path.join(self.home, "i3.conf")
        with open(config, "w") as f:
            f.write("# i3 config file (v4)\nfont pango:monospace 8\nfocus_follows_mouse no\n")
        self.WINDOW_MANAGER = ["i3", "-c", config]
        super()._start_desktop()


class Herbstluftwm(X11Desktop):
    """herbstluftwm with the rules and the frame of Debian's own start-up file for it,
    without its panel: the tests' dock stands in its place, unmanaged. It publishes no work
    area, floats a window of fixed size and every box, and puts its frame around each,
    the window's own frame or none."""

    WORK_AREA = I3.WORK_AREA
    AUTOSTART = """#!/bin/sh
herbstclient rule focus=on
herbstclient rule floatplacement=smart
herbstclient rule windowtype~'_NET_WM_WINDOW_TYPE_(DIALOG|UTILITY|SPLASH)' floating=on
herbstclient rule windowtype='_NET_WM_WINDOW_TYPE_DIALOG' focus=on
herbstclient rule windowtype~'_NET_WM_WINDOW_TYPE_(NOTIFICATION|DOCK|DESKTOP)' manage=off
herbstclient rule fixedsize floating=on
herbstclient attr theme.title_height 15
herbstclient attr theme.title_when always
herbstclient attr theme.title_depth 3
herbstclient attr theme.floating.border_width 4
touch "$1"
"""

    def _start_desktop(self):
        autostart = os.path.join(self.home, "herbstluftwm-autostart")
        ruled = os.path.join(self.home, "herbstluftwm-ruled")
        with open(autostart, "w") as f:
            f.write(self.AUTOSTART.replace('"$1"', shlex.quote(ruled)))
        os.chmod(autostart, 0o755)
        self.WINDOW_MANAGER = ["herbstluftwm", "--autostart", autostart]
        super()._start_desktop()
        wait_for("the window manager's rules", lambda: os.path.exists(ruled))


class Awesome(X11Desktop):
    """awesome on its floating layout with the rules of Debian's configuration of it for
    every window but the placement clear of other windows, without its bar: the tests' dock,
    which it manages as a client, stands in its place. It publishes no work area."""

    WORK_AREA = I3.WORK_AREA
    CONFIG = """local awful = require("awful")
require("awful.autofocus")
local beautiful = require("beautiful")
local gears = require("gears")
beautiful.init(gears.filesystem.get_themes_dir() .. "default/theme.lua")
awful.layout.layouts = { awful.layout.suit.floating }
awful.screen.connect_for_each_screen(function(s)
    awful.tag({ "1" }, s, awful.layout.layouts[1])
end)
awful.rules.rules = {
    { rule = { }, properties = {
        border_width = beautiful.border_width, border_color = beautiful.border_normal,
        focus = awful.client.focus.filter, raise = true, screen = awful.screen.preferred,
        placement = awful.placement.no_offscreen } },
}
"""

    def _start_desktop(self):
        config = os.path.join(self.home, "rc.lua")
        with open(config, "w") as f:
            f.write(self.CONFIG)
        self.WINDOW_MANAGER = ["awesome", "-c", config]
        super()._start_desktop()

    def restore(self, window):
        """awesome keeps a maximised window so, whatever its size hints, until asked once more
        from awesome itself (Super+M): no client's request ends the state."""
        subprocess.run(["awesome-client", "for _, c in ipairs(client.get()) do "
                        "c.maximized = false end"], env=self.env, check=True,
                       capture_output=True)


class HostileClient(BareX):
    """No window manager, and another client listed as a manager lists its clients, whose
    strut along the right and bottom edges and whose desktop's work area hold values no
    screen has."""

    def _start_desktop(self):
        huge, all_ones = 0x80000000, 0xFFFFFFFF
        self._dock_display = x = xdisplay.Display(self.display_name)
        root = x.screen().root
        client = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        client.change_property(x.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                               [0, huge, 0, huge, 0, 0, 0, HEIGHT - 1, 0, 0, 0, WIDTH - 1])
        client.map()
        root.change_property(x.intern_atom("_NET_CLIENT_LIST"), Xatom.WINDOW, 32, [client.id])
        root.change_property(x.intern_atom("_NET_CURRENT_DESKTOP"), Xatom.CARDINAL, 32,
                             [all_ones])
        root.change_property(x.intern_atom("_NET_WORKAREA"), Xatom.CARDINAL, 32,
                             [huge, all_ones] * 2)
        x.sync()


# --- scaled screens and several monitors -------------------------------------------------


class ScaledDesktop(Openbox):
    """openbox on a screen of SIZE device pixels, with the dock across its top, and the
    program at SCALE device pixels to each of its own: set by PROGRAM_ENV, or by the X
    resources RESOURCES as a HiDPI desktop sets them. Client coordinates stay the
    program's own; the screen's pixels are read at the scale."""

    SIZE = (2560, 1600)
    SCALE = 1
    # Inside the playfield, clear of its scaled edge, and on the screen where the window is
    # larger than it.
    PAINTED_PROBE = (560, 40)
    PROGRAM_ENV = {}
    RESOURCES = None

    def __init__(self, *args, **kwargs):
        kwargs["env"] = dict(self.PROGRAM_ENV, **kwargs.get("env", {}))
        super().__init__(*args, **kwargs)
        self.SCREEN = f"{self.SIZE[0]}x{self.SIZE[1]}x24"

    def _start_desktop(self):
        if self.RESOURCES:
            # The server keeps them (it runs with -noreset) once this connection has gone.
            x = xdisplay.Display(self.display_name)
            x.screen().root.change_property(Xatom.RESOURCE_MANAGER, Xatom.STRING, 8,
                                            self.RESOURCES.encode())
            x.sync()
            x.close()
        super()._start_desktop()

    def _add_dock(self, x):
        width = self.SIZE[0]
        dock = x.screen().root.create_window(0, 0, width, PANEL_HEIGHT, 0, X.CopyFromParent)
        dock.change_property(x.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                             [x.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
        dock.change_property(x.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                             [0, 0, PANEL_HEIGHT, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
        dock.map()
        x.sync()

    def device(self, length):
        return round(length * self.SCALE)

    def to_screen(self, window, x, y):
        """Where a point of the window, in the program's pixels, shows on the screen."""
        wx, wy, _, _ = self.geometry(window)
        return wx + self.device(x), wy + self.device(y)

    def _locate_client_area(self):
        self.client = self.to_screen(self.window, 1, 1 + 26)

    def click(self, x, y):
        self.click_screen(self.client[0] + self.device(x), self.client[1] + self.device(y))

    def shot(self):
        self._locate_client_area()  # where the window stands now, should it have moved
        return ScaledShot(self)


class ScaledShot:
    """The scaled client area's pixels, read in the program's own pixels, one at a time
    from the screen: part of the window may lie off it."""

    def __init__(self, desktop):
        self.desktop = desktop

    def pixel(self, x, y):
        d = self.desktop
        data = d.region(d.client[0] + int(x * d.SCALE), d.client[1] + int(y * d.SCALE), 1, 1)
        return data[2], data[1], data[0]


class Scale1_5(ScaledDesktop):
    SIZE, SCALE, PROGRAM_ENV = (1536, 1152), 1.5, {"QT_SCALE_FACTOR": "1.5"}


class Scale2(ScaledDesktop):
    SCALE, PROGRAM_ENV = 2, {"QT_SCALE_FACTOR": "2"}


class ScreenFactor2(ScaledDesktop):
    SCALE, PROGRAM_ENV = 2, {"QT_SCREEN_SCALE_FACTORS": "2"}


class XftDpi192(ScaledDesktop):
    SCALE, RESOURCES = 2, "Xft.dpi:\t192\n"


class Scale2SmallScreen(ScaledDesktop):
    """2x on a 1024x768 screen: the window is larger than the work area."""

    SIZE, SCALE, PROGRAM_ENV = (1024, 768), 2, {"QT_SCALE_FACTOR": "2"}


class TwoMonitors(ScaledDesktop):
    """Two monitors side by side, the right one primary, and the dock across both; the work
    area of the primary is what the dock leaves of it."""

    SIZE = (2560, 1024)
    PRIMARY_WORK_AREA = (1280, PANEL_HEIGHT, 1280, 1024 - PANEL_HEIGHT)

    def _start_desktop(self):
        env = dict(os.environ, DISPLAY=self.display_name)
        for monitor in (["L", "1280/338x1024/270+0+0", "screen"],
                        ["*R", "1280/338x1024/270+1280+0", "none"]):
            subprocess.run(["xrandr", "--setmonitor", *monitor], env=env, check=True,
                           capture_output=True)
        super()._start_desktop()


class TwoMonitorsKwin(TwoMonitors):
    WINDOW_MANAGER, WM_ENV = KwinX11.WINDOW_MANAGER, KwinX11.WM_ENV


class DockOnTheOtherMonitor(TwoMonitors):
    """The dock across the top of the left monitor alone: the primary's work area is the
    whole monitor, though the manager's one rectangle for the desktop leaves out the
    dock's rows everywhere."""

    PRIMARY_WORK_AREA = (1280, 0, 1280, 1024)

    def _add_dock(self, x):
        dock = x.screen().root.create_window(0, 0, 1280, PANEL_HEIGHT, 0, X.CopyFromParent)
        dock.change_property(x.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                             [x.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
        dock.change_property(x.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                             [0, 0, PANEL_HEIGHT, 0, 0, 0, 0, 0, 0, 1279, 0, 0])
        dock.map()
        x.sync()


class DockOnTheOtherMonitorKwin(DockOnTheOtherMonitor):
    WINDOW_MANAGER, WM_ENV = KwinX11.WINDOW_MANAGER, KwinX11.WM_ENV


class TwoMonitorsAwesome(TwoMonitors, Awesome):
    pass


class TwoMonitorsBare(TwoMonitors):
    """Without a window manager nobody keeps the dock's rows free: there is no dock."""

    WINDOW_MANAGER = None
    PRIMARY_WORK_AREA = (1280, 0, 1280, 1024)


# --- Wayland -----------------------------------------------------------------------------

class WaylandDesktop(Tapvale):
    """A Wayland compositor with the program on Qt's Wayland platform. The desktop starts
    its compositor and sets wayland (the compositor's socket) and input (a client with key,
    move_to and button), then starts the program; bgrx(x, y, width, height) gives the
    screen's pixels, blue-green-red-unused, and top_left(name) where the compositor shows
    the top-level window of that name."""

    def _start_program(self, home_env):
        """Starts the program with the HOME and XDG folders of home_env."""
        self.env = dict(os.environ, **home_env, WAYLAND_DISPLAY=self.wayland, LANG="C.UTF-8",
                        TZ="UTC")
        self.env.pop("DISPLAY", None)
        if self.prepare:
            self.prepare(self)
        app_env = dict(self.env, **self.extra_env, QT_QPA_PLATFORM="wayland",
                       LD_PRELOAD=faketime_library(),
                       FAKETIME=tapvale_e2e.FROZEN_TIME, FAKETIME_DONT_FAKE_MONOTONIC="1",
                       NO_FAKE_STAT="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") +
                       ":verify_asan_link_order=0")
        self.app = xserver.start([self.executable, *self.args], app_env)
        self.window = wait_for("the main window", lambda: self.windows()[:1])[0]
        self._locate_client_area()
        wait_for("the playfield painted",
                 lambda: self.shot().pixel(32, 20) == tapvale_e2e.PANEL)
        self.wait_for_keys()

    def key(self, *keys, delay=12):
        for key in keys:
            self.input.key(key)
            time.sleep(delay / 1000)

    def xdotool(self, command, *args):
        """The one xdotool command the common steps use: typing a text."""
        if command != "type":
            raise AssertionError(f"xdotool {command} has no X server here")
        self.key(*args[-1])

    def pointer_to(self, x, y):
        self.input.move_to(x, y, WIDTH, HEIGHT)

    def button(self, pressed):
        self.input.button(pressed)

    def click_screen(self, x, y):
        self.pointer_to(x, y)
        self.button(True)
        self.button(False)

    def right_click_screen(self, x, y):
        self.pointer_to(x, y)
        self.input.button(True, BTN_RIGHT)
        self.input.button(False, BTN_RIGHT)

    def region(self, x, y, width, height):
        return self.bgrx(x, y, width, height)

    def shot(self):
        x, y = self.client
        width, height = tapvale_e2e.CLIENT_WIDTH, tapvale_e2e.CLIENT_HEIGHT
        return tapvale_e2e.Shot(self.bgrx(x, y, width, height), width, height)

    def extents(self, acc):
        """Qt on Wayland knows no window's place: each window's objects come window-relative,
        so the place the compositor gives that window is added."""
        x, y, width, height = screen_extents(acc)
        top = acc
        while top.parent and top.parent.getRole() != pyatspi.ROLE_APPLICATION:
            top = top.parent
        tx, ty, _, _ = screen_extents(top)
        left, upper = self.top_left(top.name)
        return x - tx + left, y - ty + upper, width, height


class Sway(WaylandDesktop):
    """sway on its headless back end, with a virtual pointer and keyboard of the tests' own;
    it runs as the user who runs the tests, or as nobody under root, which it refuses to run
    as. The program runs on Qt's Wayland platform. sway places every window itself: it
    centres a floating window on the output, and a window of fixed size floats."""

    def _start(self):
        self.home, home_env = xserver.private_home("tapvale-e2e-")
        # sway's own home, which holds its runtime folder with the display's socket.
        self.sway_runtime = os.path.join(self.home, "sway")
        os.mkdir(self.sway_runtime, 0o700)
        as_user = []
        if os.geteuid() == 0:
            os.chmod(self.home, 0o711)
            shutil.chown(self.sway_runtime, "nobody", "nogroup")
            as_user = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        config = os.path.join(self.home, "sway.conf")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {WIDTH}x{HEIGHT}\nxwayland disable\n"
                    "focus_follows_mouse no\n")
        os.chmod(config, 0o644)
        self.compositor = xserver.start(
            [*as_user, "sway", "-c", config],
            {"PATH": os.environ["PATH"], "HOME": self.sway_runtime,
             "XDG_RUNTIME_DIR": self.sway_runtime, "WLR_BACKENDS": "headless",
             "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"}, quiet=True)
        self.wayland = os.path.join(self.sway_runtime, "wayland-1")
        wait_for("sway", lambda: os.path.exists(self.wayland) and
                 glob.glob(os.path.join(self.sway_runtime, "sway-ipc.*")))
        self.ipc = glob.glob(os.path.join(self.sway_runtime, "sway-ipc.*"))[0]
        self.input = VirtualInput(self.wayland)
        self._start_program(home_env)

    def _stop(self):
        if getattr(self, "input", None):
            self.input.close()
        for proc in (self.app, getattr(self, "compositor", None)):
            if proc:
                xserver.stop(proc)
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)

    def swaymsg(self, *args):
        out = subprocess.run(["swaymsg", "-s", self.ipc, *args], capture_output=True,
                             text=True, check=True).stdout
        return json.loads(out) if out.strip() else None

    def _views(self):
        found = []

        def walk(node):
            if node.get("pid") == self.app.pid and node.get("visible", True):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(self.swaymsg("-t", "get_tree"))
        return found

    # Windows are sway's container ids; menus are popups, which sway does not list.

    def windows(self):
        return sorted(view["id"] for view in self._views())

    def _view(self, window):
        return next(view for view in self._views() if view["id"] == window)

    def geometry(self, window):
        rect = self._view(window)["rect"]
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def window_name(self, window):
        return self._view(window)["name"]

    def work_area(self):
        output = next(o for o in self.swaymsg("-t", "get_outputs") if o["active"])
        rect = output["rect"]
        return rect["x"], rect["y"], rect["width"], rect["height"]

    def focus(self, window):
        self.swaymsg(f"[con_id={window}]", "focus")

    def bgrx(self, x, y, width, height):
        ppm = subprocess.run(["grim", "-t", "ppm", "-g", f"{x},{y} {width}x{height}", "-"],
                             env=self.env, capture_output=True, check=True).stdout
        rgb = ppm.split(b"\n", 3)[3]
        data = bytearray(width * height * 4)
        data[0::4], data[1::4], data[2::4] = rgb[2::3], rgb[1::3], rgb[0::3]
        return bytes(data)

    def top_left(self, name):
        rect = next(v for v in self._views() if v["name"] == name)["rect"]
        return rect["x"], rect["y"]

    def maximize(self, window):
        """sway has no maximised state: the nearest a user can ask for is full screen,
        which sway grants any window, showing a small one in the middle of a black screen."""
        self.swaymsg(f"[con_id={window}]", "fullscreen", "enable")

    def content_size(self, window):
        geometry = self._view(window)["geometry"]
        return geometry["width"], geometry["height"]

    def restore(self, window):
        self.swaymsg(f"[con_id={window}]", "fullscreen", "disable")
