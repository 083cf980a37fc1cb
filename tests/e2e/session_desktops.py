# SPDX-License-Identifier: GPL-3.0-or-later
"""The two desktops most players have, on Wayland: GNOME's compositor (mutter) and KDE
Plasma's (KWin), each headless on one 1280 x 1024 monitor with no panel, with a D-Bus session
bus of its own. Each is driven the way its own remote tools drive it: mutter through its
remote-desktop and screen-cast interfaces, KWin through its fake input, its scripting (for
window places) and its screenshot interface."""

import json
import os
import shutil
import subprocess
import threading

import pyatspi
from gi.repository import Gio, GLib

from desktops import HEIGHT, WIDTH, WaylandDesktop
from mutter_remote import MutterRemote, connect, has_owner
from tapvale_e2e import screen_extents, wait_for
from tapvale_support import xserver
import wayland_input
from wayland_input import BTN_LEFT

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""
WAYLAND_SOCKET = "wayland-tapvale"
WIREPLUMBER_MONITORS = {"main.lua.d": ["alsa_monitor", "v4l2_monitor", "libcamera_monitor"],
                        "bluetooth.lua.d": ["bluez_monitor"]}
EDGE = bytes((0x2A, 0x9A, 0x6F))  # the skin's frame edge, #6f9a2a, blue-green-red


class SessionDesktop(WaylandDesktop):
    """A compositor and its helpers on a session bus of their own, with a HOME and XDG
    folders of the test's own, run as the user who runs the tests; as root, as nobody, like
    sway. The bus takes the tests' connections too (root's, then), and starts no service."""

    def _start(self):
        self.home, home_env = xserver.private_home("tapvale-e2e-")
        self.session_home = os.path.join(self.home, "session")
        folders = {"XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data",
                   "XDG_CACHE_HOME": "cache", "XDG_STATE_HOME": "state"}
        self.session_env = {"PATH": os.environ["PATH"], "HOME": self.session_home,
                            "XDG_RUNTIME_DIR": self.session_home, "LANG": "C.UTF-8",
                            "GSETTINGS_BACKEND": "memory"}
        os.mkdir(self.session_home, 0o700)
        for variable, folder in folders.items():
            self.session_env[variable] = os.path.join(self.session_home, folder)
            os.mkdir(self.session_env[variable], 0o700)
        self.run_as = []
        if os.geteuid() == 0:
            os.chmod(self.home, 0o711)
            self.run_as = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
            for folder in [self.session_home, *(self.session_env[v] for v in folders)]:
                shutil.chown(folder, "nobody", "nogroup")
        self.session_procs = []
        config = os.path.join(self.home, "bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG.format(folder=self.session_home))
        bus = self._run(["dbus-daemon", "--config-file", config, "--print-address=1", "--nofork"],
                        stdout=subprocess.PIPE)
        self.bus_address = bus.stdout.readline().decode().strip()
        if not self.bus_address:
            raise RuntimeError("the session bus did not start")
        self.session_env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address
        self.wayland = os.path.join(self.session_home, WAYLAND_SOCKET)
        self._start_compositor()
        self._start_program(home_env)

    def _run(self, cmd, env=None, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
             stdin=subprocess.DEVNULL):
        proc = subprocess.Popen([*self.run_as, *cmd], env=dict(self.session_env, **(env or {})),
                                stdin=stdin, stdout=stdout, stderr=stderr)
        self.session_procs.append(proc)
        return proc

    def _wait_for_name(self, name):
        bus = connect(self.bus_address)
        try:
            wait_for(name, lambda: has_owner(bus, name))
        finally:
            bus.close_sync(None)

    def _stop(self):
        if getattr(self, "input", None):
            self.input.close()
        for proc in (self.app, *reversed(self.helpers),
                     *reversed(getattr(self, "session_procs", []))):
            if proc:
                xserver.stop(proc)
                for pipe in (proc.stdin, proc.stdout):
                    if pipe:
                        pipe.close()
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)

    def work_area(self):
        """No panel: the work area is the screen."""
        return 0, 0, WIDTH, HEIGHT


class Mutter(SessionDesktop):
    """mutter headless, with PipeWire and WirePlumber for its screen cast, which the tests
    watch for the screen's pixels and which places the pointer. mutter alone (without
    gnome-shell) has no call that lists windows, so a window is found on the screen by its
    skin's frame, of the size its accessible object gives. mutter decides the window's place
    itself: its first fit puts a window alone on the screen at a third of the spare height,
    not in the middle."""

    def _start_compositor(self):
        self._watch_no_devices()
        self._run(["pipewire"])
        self._run(["mutter", "--headless", "--wayland", "--no-x11", "--wayland-display",
                   WAYLAND_SOCKET, "--virtual-monitor", f"{WIDTH}x{HEIGHT}"])
        # WirePlumber, which links the cast to its reader, gives up on a PipeWire that is
        # not there yet.
        wait_for("pipewire", lambda: os.path.exists(os.path.join(self.session_home,
                                                                 "pipewire-0")))
        self._run(["wireplumber"])
        wait_for("mutter", lambda: os.path.exists(self.wayland))
        self._wait_for_name("org.gnome.Mutter.RemoteDesktop")
        self.input = MutterRemote(self.bus_address, self.session_home, self.home)

    # Windows are the names of the program's top-level windows as they show.

    def _watch_no_devices(self):
        """The session's WirePlumber links the screen cast and watches no sound, camera or
        Bluetooth devices: its Bluetooth monitor asks logind, and without a running systemd
        that ends WirePlumber at its start. The files come before 90-enable-all.lua."""
        config = os.path.join(self.session_env["XDG_CONFIG_HOME"], "wireplumber")
        for folder, monitors in WIREPLUMBER_MONITORS.items():
            os.makedirs(os.path.join(config, folder))
            with open(os.path.join(config, folder, "80-tapvale.lua"), "w") as f:
                f.writelines(f"{monitor}.enabled = false\n" for monitor in monitors)

    def windows(self):
        return [top.name for top in self._top_levels()]

    def _top_levels(self):
        return [top for top in self.top_levels()
                if top.getState().contains(pyatspi.STATE_SHOWING)]

    def window_name(self, window):
        return window

    def _find(self, window):
        """Where the window shows on the screen now: the rectangle of its size framed by
        the skin's edge colour, or None."""
        top = next((t for t in self._top_levels() if t.name == window), None)
        if top is None:
            return None
        _, _, width, height = screen_extents(top)
        frame = self.input.frame()
        rgb = bytearray(len(frame) * 3 // 4)
        rgb[0::3], rgb[1::3], rgb[2::3] = frame[0::4], frame[1::4], frame[2::4]
        row_bytes, edge_row = 3 * self.input.width, EDGE * width
        for y in range(self.input.height - height + 1):
            row = rgb[y * row_bytes:(y + 1) * row_bytes]
            at = row.find(edge_row)
            while at != -1 and at % 3:
                at = row.find(edge_row, at + 1)
            if at == -1:
                continue
            bottom = (y + height - 1) * row_bytes + at
            sides = all(rgb[(y + dy) * row_bytes + at:(y + dy) * row_bytes + at + 3] == EDGE and
                        rgb[(y + dy) * row_bytes + at + 3 * (width - 1):
                            (y + dy) * row_bytes + at + 3 * width] == EDGE
                        for dy in range(0, height, 7))
            if rgb[bottom:bottom + 3 * width] == edge_row and sides:
                return at // 3, y, width, height
        return None

    def geometry(self, window):
        return wait_for(f"{window} on the screen", lambda: self._find(window))

    def top_left(self, name):
        return self.geometry(name)[:2]

    def bgrx(self, x, y, width, height):
        frame, stride = self.input.frame(), 4 * self.input.width
        return b"".join(frame[(y + row) * stride + 4 * x:(y + row) * stride + 4 * (x + width)]
                        for row in range(height))

    def maximize(self, window):
        """Alt+F10, mutter's own key for maximising the focused window."""
        self.key("alt+F10")

    def content_size(self, window):
        return self.geometry(window)[2:]

    def restore(self, window):
        pass

    def minimised(self, window):
        return window in self.windows() and self._find(window) is None

    def unminimise(self, window):
        """Alt+Tab, mutter's own key for the next window, which it brings back."""
        self.key("alt+Tab")


class InputProcess:
    """An input client in a process of its own, run through its command lines."""

    def __init__(self, proc):
        self.proc = proc

    def _do(self, command):
        self.proc.stdin.write(command.encode() + b"\n")
        self.proc.stdin.flush()
        if not self.proc.stdout.readline():
            raise RuntimeError("the input client ended")

    def key(self, combination):
        self._do(f"key {combination}")

    def move_to(self, x, y, width=None, height=None):
        self._do(f"move {x} {y}")

    def button(self, pressed, button=BTN_LEFT):
        self._do(f"button {int(pressed)} {button}")

    def close(self):
        self.proc.stdin.close()


class KWin(SessionDesktop):
    """kwin_wayland on its virtual back end, with its fake input (its permission checks off,
    and the client a process of the compositor's user, whose executable KWin can read) and
    window places from scripts it runs over D-Bus, whose output goes to its error stream. /usr/bin/kwin_wayland carries file capabilities, with which
    it will not start as root, nor anywhere the capabilities cannot be had: a plain copy
    runs. KWin decides the places itself: it centres a window on the screen, and a dialog
    over its parent."""

    def _start_compositor(self):
        self._give_alt_space_to_the_launcher()
        kwin = os.path.join(self.home, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", kwin)
        self.scripts = os.path.join(self.home, "scripts")
        os.mkdir(self.scripts)
        self.script_count = 0
        self.log_path = os.path.join(self.home, "kwin.log")
        with open(self.log_path, "wb") as log:
            self._run([kwin, "--virtual", "--width", str(WIDTH), "--height", str(HEIGHT),
                       "--socket", WAYLAND_SOCKET, "--no-lockscreen"],
                      env={"KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1",
                           "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1"},
                      stderr=log)
        wait_for("kwin", lambda: os.path.exists(self.wayland))
        self._wait_for_name("org.kde.KWin.ScreenShot2")
        self.kwin_bus = connect(self.bus_address)
        client = os.path.join(self.home, "wayland_input.py")
        shutil.copy(wayland_input.__file__, client)
        self.input = InputProcess(self._run(["/usr/bin/python3", client, self.wayland],
                                            stdout=subprocess.PIPE, stdin=subprocess.PIPE,
                                            stderr=None))

    def _give_alt_space_to_the_launcher(self):
        """On a Plasma desktop KRunner, its launcher, holds Alt+Space (and Alt+F2) through
        KWin's global shortcuts, from a file of plasma-workspace that KWin reads at start.
        The user's own file of that name comes first: the key is the launcher's whether or
        not plasma-workspace is installed, and pressing it starts nothing."""
        folder = os.path.join(self.session_env["XDG_DATA_HOME"], "kglobalaccel")
        os.mkdir(folder)
        with open(os.path.join(folder, "org.kde.krunner.desktop"), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=KRunner\nExec=true\n"
                    "X-KDE-Shortcuts=Alt+Space,Alt+F2,Search\n")

    def _stop(self):
        if getattr(self, "kwin_bus", None):
            self.kwin_bus.close_sync(None)
        super()._stop()

    def _call(self, path, interface, method, signature=None, *args):
        parameters = GLib.Variant(signature, args) if signature else None
        return self.kwin_bus.call_sync("org.kde.KWin", path, interface, method, parameters,
                                       None, 0, 10000, None).unpack()

    def _script(self, body):
        """Runs a script in KWin; body may set result, which comes back as JSON."""
        self.script_count += 1
        name = f"tapvale{self.script_count}"
        marker = f"TAPVALE-{self.script_count} "
        path = os.path.join(self.scripts, f"{name}.js")
        with open(path, "w") as f:
            f.write(f"(function () {{ var result = null; var pid = {self.app.pid};\n{body}\n"
                    f"print({json.dumps(marker)} + JSON.stringify(result)); }})();\n")
        self._call("/Scripting", "org.kde.kwin.Scripting", "loadScript", "(ss)", path, name)
        self._call("/Scripting", "org.kde.kwin.Scripting", "start")

        def output():
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                for line in log:
                    if marker in line:
                        return line.split(marker, 1)[1]
            return None

        try:
            return json.loads(wait_for(f"KWin to run {name}", output))
        finally:
            self._call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", "(s)", name)

    def _clients(self):
        return self._script("""
            result = [];
            var clients = workspace.clientList();
            for (var i = 0; i < clients.length; i++) {
                var c = clients[i], g = c.frameGeometry;
                if (c.pid == pid)
                    result.push({id: c.internalId.toString(), name: c.caption, x: g.x,
                                 y: g.y, width: g.width, height: g.height,
                                 minimized: c.minimized});
            }""")

    def _on_client(self, window, statement):
        self._script(f"""
            var clients = workspace.clientList();
            for (var i = 0; i < clients.length; i++) {{
                var c = clients[i];
                if (c.internalId.toString() == {json.dumps(window)}) {{ {statement} }}
            }}""")

    # Windows are KWin's ids of the program's windows.

    def windows(self):
        return [c["id"] for c in self._clients() if not c["minimized"]]

    def _client(self, window):
        return next(c for c in self._clients() if c["id"] == window)

    def geometry(self, window):
        c = self._client(window)
        return c["x"], c["y"], c["width"], c["height"]

    def window_name(self, window):
        return self._client(window)["name"]

    def top_left(self, name):
        c = next(c for c in self._clients() if c["name"] == name)
        return c["x"], c["y"]

    def bgrx(self, x, y, width, height):
        """The area through KWin's screenshot interface, which writes the image into a pipe."""
        read_end, write_end = os.pipe()
        chunks = []
        reader = threading.Thread(target=lambda: chunks.extend(iter(
            lambda: os.read(read_end, 1 << 16), b"")))
        reader.start()
        try:
            fds = Gio.UnixFDList.new_from_array([write_end])
            reply, _ = self.kwin_bus.call_with_unix_fd_list_sync(
                "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
                "CaptureArea", GLib.Variant("(iiuua{sv}h)", (x, y, width, height, {}, 0)),
                None, 0, 10000, fds, None)
        finally:
            os.close(write_end)
            reader.join()
            os.close(read_end)
        info = reply.unpack()[0]
        data, stride = b"".join(chunks), info["stride"]
        return b"".join(data[row * stride:row * stride + 4 * width] for row in range(height))

    def maximize(self, window):
        """As KWin's title-bar button or its keys would ask it."""
        self._on_client(window, "c.setMaximize(true, true);")

    def content_size(self, window):
        return self.geometry(window)[2:]

    def restore(self, window):
        self._on_client(window, "c.setMaximize(false, false);")

    def minimised(self, window):
        return self._client(window)["minimized"]

    def unminimise(self, window):
        """As a click on the window's entry in a task bar: back, and active."""
        self._on_client(window, "c.minimized = false; workspace.activeClient = c;")
