# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys, pointer and the screen's pixels of a mutter session, through the remote-desktop and
screen-cast interfaces it offers on its D-Bus session bus, as GNOME's own remote desktop uses
them. The session, and with it the keyboard, lives as long as the connection: one client for
the whole test, made before the program starts."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Gst", "1.0")
from gi.repository import Gio, GLib, Gst  # noqa: E402

from wayland_input import BTN_LEFT, KEYS, key_strokes  # noqa: E402

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
SCREEN_CAST = "org.gnome.Mutter.ScreenCast"
MONITOR = "Meta-0"  # the name mutter gives its first virtual monitor
TIMEOUT_MS = 10000


def connect(address):
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
             Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def has_owner(bus, name):
    return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "NameHasOwner", GLib.Variant("(s)", (name,)), None, 0, TIMEOUT_MS,
                         None).unpack()[0]


class MutterRemote:
    """A remote-desktop session with a screen cast of the monitor. Pixels come as the latest
    frame of the cast, blue-green-red-unused, a row of width pixels after another; a frame
    comes whenever the screen has changed."""

    def __init__(self, bus_address, pipewire_runtime, home):
        self.bus = connect(bus_address)
        self.session = self._call(REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop",
                                  REMOTE_DESKTOP, "CreateSession")[0]
        session_id = self._call(REMOTE_DESKTOP, self.session, "org.freedesktop.DBus.Properties",
                                "Get", "(ss)", f"{REMOTE_DESKTOP}.Session", "SessionId")[0]
        cast = self._call(SCREEN_CAST, "/org/gnome/Mutter/ScreenCast", SCREEN_CAST,
                          "CreateSession", "(a{sv})",
                          {"remote-desktop-session-id": GLib.Variant("s", session_id)})[0]
        self.stream = self._call(SCREEN_CAST, cast, f"{SCREEN_CAST}.Session", "RecordMonitor",
                                 "(sa{sv})", MONITOR, {"cursor-mode": GLib.Variant("u", 0)})[0]
        nodes = []
        self.bus.signal_subscribe(None, f"{SCREEN_CAST}.Stream", "PipeWireStreamAdded",
                                  self.stream, None, 0,
                                  lambda *signal: nodes.append(signal[5].unpack()[0]))
        self._session("Start")
        deadline = time.monotonic() + TIMEOUT_MS / 1000
        while not nodes:
            if time.monotonic() > deadline:
                raise RuntimeError("mutter announced no screen-cast stream")
            if not GLib.MainContext.default().iteration(False):
                time.sleep(0.01)
        # mutter drops the first key and the first pointer event of a new session.
        self._session("NotifyKeyboardKeycode", "(ub)", KEYS["shift"], True)
        self._session("NotifyKeyboardKeycode", "(ub)", KEYS["shift"], False)
        self._session("NotifyPointerMotionRelative", "(dd)", 1.0, 1.0)

        # The cast is read in a process of its own, whose GStreamer and PipeWire files are in
        # the test's folders: taking a failed pipeline down can hang, ending a process not.
        self.frames = subprocess.Popen(
            [sys.executable, __file__, str(nodes[0])],
            env=dict(os.environ, PIPEWIRE_RUNTIME_DIR=pipewire_runtime, HOME=home,
                     XDG_CACHE_HOME=os.path.join(home, ".cache"),
                     XDG_CONFIG_HOME=os.path.join(home, ".config"),
                     GST_REGISTRY=os.path.join(home, "gstreamer-registry.bin")),
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.width = self.height = self.latest = None
        if not self._take(TIMEOUT_MS):
            self.close()
            raise RuntimeError("the screen cast sent no frame")

    def close(self):
        from tapvale_support import xserver  # of the tests, not of the process that reads the cast

        self.frames.stdin.close()
        xserver.stop(self.frames)
        self.frames.stdout.close()
        self.bus.close_sync(None)

    def _call(self, name, path, interface, method, signature=None, *args):
        parameters = GLib.Variant(signature, args) if signature else None
        return self.bus.call_sync(name, path, interface, method, parameters, None, 0,
                                  TIMEOUT_MS, None).unpack()

    def _session(self, method, signature=None, *args):
        return self._call(REMOTE_DESKTOP, self.session, f"{REMOTE_DESKTOP}.Session", method,
                          signature, *args)

    # input

    def key(self, combination):
        for code, pressed in key_strokes(combination):
            self._session("NotifyKeyboardKeycode", "(ub)", code, pressed)

    def move_to(self, x, y, width=None, height=None):
        self._session("NotifyPointerMotionAbsolute", "(sdd)", self.stream, float(x), float(y))

    def button(self, pressed, button=BTN_LEFT):
        self._session("NotifyPointerButton", "(ib)", button, pressed)

    # pixels

    def _take(self, wait_ms):
        """Asks for the latest frame, waiting up to wait_ms for a first one."""
        try:
            self.frames.stdin.write(f"{wait_ms}\n".encode())
            self.frames.stdin.flush()
        except BrokenPipeError:
            return False
        header = self.frames.stdout.readline()
        if not header:
            return False  # the reader has ended: its stream failed
        width, height, size = map(int, header.split())
        data = self.frames.stdout.read(size)
        if size:
            self.width, self.height, self.latest = width, height, data
        return size > 0

    def frame(self):
        """The screen as it shows now, or as the last frame showed it."""
        self._take(0)
        return self.latest


def serve_frames(node):
    """Reads the cast of the PipeWire node and answers each line of a number (the
    milliseconds to wait for a frame if none has come yet) with the latest frame: a line
    "width height size", then size bytes. Ends at once when the stream fails: taking such a
    pipeline down can hang."""
    Gst.init(None)
    # The frames as mutter sends them, with no conversion to negotiate: blue, green, red and
    # a fourth byte.
    pipeline = Gst.parse_launch(
        f"pipewiresrc path={node} always-copy=true ! video/x-raw,format=BGRx ! "
        "appsink name=frames max-buffers=1 drop=true sync=false")
    frames = pipeline.get_by_name("frames")
    pipeline.set_state(Gst.State.PLAYING)
    out = sys.stdout.buffer
    latest = (0, 0, b"")
    for line in sys.stdin:
        deadline = time.monotonic() + int(line) / 1000
        while True:
            sample = frames.emit("try-pull-sample", (0 if latest[2] else 100) * Gst.MSECOND)
            if sample or latest[2] or time.monotonic() > deadline:
                break
            error = pipeline.get_bus().pop_filtered(Gst.MessageType.ERROR)
            if error:
                print("screen cast:", *error.parse_error(), file=sys.stderr, flush=True)
                os._exit(1)
        if sample:
            caps = sample.get_caps().get_structure(0)
            if caps.get_value("format") not in ("BGRx", "BGRA"):
                print("screen cast: frames in", caps.to_string(), file=sys.stderr, flush=True)
                os._exit(1)
            buffer = sample.get_buffer()
            ok, mapped = buffer.map(Gst.MapFlags.READ)
            if ok:
                latest = (caps.get_value("width"), caps.get_value("height"), bytes(mapped.data))
                buffer.unmap(mapped)
        out.write(f"{latest[0]} {latest[1]} {len(latest[2])}\n".encode() + latest[2])
        out.flush()
    os._exit(0)


if __name__ == "__main__":
    serve_frames(int(sys.argv[1]))
