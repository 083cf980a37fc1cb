# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the Windows build of Tapvale under Wine, as a person uses it: an X server of its own,
key events and clicks through XTest, pixels from the screen, and the texts of the program's
windows as window_list.exe reads them inside the same Wine prefix.

Run as a script, it runs one Windows test program in a fresh prefix and ends with its status.
Both ways end with status 77, which CTest reports as skipped, where Wine or the Windows
build is missing."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from dataclasses import dataclass
from pathlib import Path

from Xlib import X, display as xdisplay

SOURCE_DIR = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE_DIR / "tests"))
from tapvale_support import xserver  # noqa: E402
from tapvale_support.xserver import wait_for  # noqa: E402

WIN_BUILD = Path(os.environ.get("TAPVALE_WIN_BUILD_DIR", SOURCE_DIR / "build-win"))
TAPVALE_EXE = WIN_BUILD / "win" / "Tapvale.exe"
WINDOW_LIST_EXE = WIN_BUILD / "tests" / "win" / "window_list.exe"
ENGINE_TESTS_EXE = WIN_BUILD / "tests" / "engine" / "engine_tests.exe"

SKIPPED = 77
MARLETT = "/usr/share/wine/fonts/marlett.ttf"
SCREEN = "1024x768x24"
TIMEOUT = 2 * xserver.TIMEOUT  # Wine takes longer than a Qt program
BOOT_TIMEOUT = 120

# Wine has no Chinese fonts of its own: the template's 宋体 becomes a Song face of the same
# metrics (6 x 12 base units at 96 dpi), and SimSun, which Wine's own boxes ask for, a face
# with the box-drawing characters. Unmanaged windows close at once without a window manager.
REGISTRY = """Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"宋体"="AR PL SungtiL GB"
"SimSun"="AR PL UMing CN"

[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]
"Managed"="N"
"""


def missing(*executables):
    """Why the Windows tests cannot run here, or None."""
    for tool in ("wine", "wineserver", "Xvfb", "xdotool"):
        if not shutil.which(tool):
            return f"{tool} is not installed (tools/packages-win.txt)"
    if not Path(MARLETT).is_file():
        return "fonts-wine is not installed (tools/packages-win-test.txt)"
    for exe in executables:
        if not exe.is_file():
            return f"{exe} is not built (tools/setup-win --test builds it)"
    return None


def skip_unless_ready(*executables):
    reason = missing(*executables)
    if reason:
        print(f"SKIPPED: {reason}")
        sys.exit(SKIPPED)


class WinePrefix:
    """A fresh 32-bit Wine prefix in a folder of its own, removed with its server; dpi sets
    the screen's density (LogPixels), 96 unless given."""

    def __init__(self, display=None, dpi=None):
        self.home = tempfile.mkdtemp(prefix="tapvale-wine-")
        self.env = dict(os.environ, HOME=self.home, WINEPREFIX=os.path.join(self.home, "prefix"),
                        WINEARCH="win32", WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=",
                        LANG="C.UTF-8", TZ="UTC", XDG_RUNTIME_DIR=self.home)
        self.env.pop("DISPLAY", None)
        if display:
            self.env["DISPLAY"] = display
        try:
            subprocess.run(["wineboot", "-i"], env=self.env, check=True, timeout=BOOT_TIMEOUT,
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            # Debian's 32-bit Wine does not look for its own faces (fonts-wine) where they
            # are installed: without Marlett, its captions and menus show the letters that
            # stand for their symbols ("0 1 r"). Tahoma is left to the face that stands in
            # for it, which has the caption's Chinese.
            shutil.copy(MARLETT, Path(self.env["WINEPREFIX"], "drive_c", "windows", "Fonts"))
            registry = Path(self.home, "tapvale.reg")
            settings = REGISTRY
            if dpi:
                settings += f'\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n"LogPixels"=dword:{dpi:08x}\n'
            registry.write_bytes(settings.replace("\n", "\r\n").encode("utf-16"))
            self.run(["regedit", "/S", str(registry)])
        except BaseException:
            self.close()
            raise

    def run(self, args, timeout=TIMEOUT, **kwargs):
        return subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL,
                              timeout=timeout, check=True, **kwargs)

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "-w"], env=self.env, stderr=subprocess.DEVNULL)
        shutil.rmtree(self.home, ignore_errors=True)


@dataclass
class Window:
    """One line of window_list.exe."""

    handle: int
    up: int  # owner of a top-level window, parent of a child
    class_name: str
    id: int
    style: int
    visible: bool
    focused: bool
    rect: tuple  # x, y, width, height on the screen
    client: tuple  # x, y of the client area on the screen, width, height
    text: str


def parse_window(line):
    f = line.split("\t", 15)
    text = f[15].replace("\\r", "\r").replace("\\n", "\n").replace("\\t", "\t")
    return Window(int(f[0]), int(f[1]), f[2], int(f[3]), int(f[4], 16), f[5] == "1",
                  f[6] == "1", tuple(map(int, f[7:11])), tuple(map(int, f[11:15])),
                  text.replace("\\\\", "\\"))


class Screen:
    """One grab of a rectangle of the screen; pixels as (b, g, r) bytes."""

    def __init__(self, image, width, height):
        self.data, self.width, self.height = image, width, height

    def block(self, x, y, width, height):
        rows = []
        for row in range(y, y + height):
            o = (row * self.width + x) * 4
            line = self.data[o:o + 4 * width]
            rows.append(bytes(b for i, b in enumerate(line) if i % 4 != 3))
        return b"".join(rows)

    def png(self):
        raw = b"".join(b"\0" + bytes(c for i in range(0, self.width * 4, 4)
                                     for c in (self.data[o + i + 2], self.data[o + i + 1],
                                               self.data[o + i]))
                       for o in range(0, self.width * self.height * 4, self.width * 4))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


class WineTapvale:
    """Tapvale.exe on an X server of its own, in a fresh prefix; all stopped on leaving. Another
    command may start the game instead, or None to start it later with launch(), once the
    prefix holds what that command needs."""

    def __init__(self, command=(TAPVALE_EXE,), screen=SCREEN, dpi=None):
        self.command = command
        self.screen = screen
        self.dpi = dpi
        self.xvfb = self.prefix = self.app = self.x = None

    def __enter__(self):
        try:
            self.xvfb = xserver.Xvfb(self.screen, timeout=TIMEOUT)
            self.display_name = self.xvfb.display
            self.x = xdisplay.Display(self.display_name)
            self.root = self.x.screen().root
            self.prefix = WinePrefix(self.display_name, self.dpi)
            if self.command:
                self.launch(*self.command)
        except BaseException:
            self.__exit__()
            raise
        return self

    def launch(self, *command):
        """Runs command under Wine and waits for the game's main window."""
        self.app = subprocess.Popen(["wine", *map(str, command)], env=self.prefix.env,
                                    stdin=subprocess.DEVNULL)
        self.main = wait_for("the main window", lambda: self.find(up=0, class_name="#32770"), TIMEOUT)
        return self.main

    def __exit__(self, *exc):
        if self.app:
            xserver.stop(self.app)
        if self.prefix:
            self.prefix.close()
        if self.x:
            self.x.close()
        if self.xvfb:
            self.xvfb.close()

    # windows

    def windows(self):
        out = self.prefix.run([str(WINDOW_LIST_EXE)], capture_output=True).stdout
        return [parse_window(line) for line in out.decode("utf-8").splitlines() if line]

    def find(self, **match):
        """The first window whose fields have these values, or None."""
        for window in self.windows():
            if all(getattr(window, k) == v for k, v in match.items()):
                return window
        return None

    def children(self, parent):
        return [w for w in self.windows() if w.up == parent.handle]

    def items(self, parent):
        """Children by control id; of the labels that share an id, the last."""
        return {w.id: w for w in self.children(parent)}

    def wait_text(self, parent, id, text):
        return wait_for(f"item {id} to read {text!r}",
                        lambda: getattr(self.items(parent).get(id), "text", None) == text, TIMEOUT)

    # input

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.prefix.env, check=True,
                       timeout=2 * TIMEOUT)

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def click(self, window):
        x, y, width, height = window.rect
        self.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                     "click", "1")

    # pixels

    def grab(self, x, y, width, height):
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        return Screen(image.data, width, height)

    def save_screen(self, name):
        """A PNG of the whole screen into $TAPVALE_SHOTS, where that is set."""
        folder = os.environ.get("TAPVALE_SHOTS")
        if folder:
            g = self.root.get_geometry()
            Path(folder, name + ".png").write_bytes(self.grab(0, 0, g.width, g.height).png())

    def running(self):
        return self.app.poll() is None

    def exit_status(self, timeout=TIMEOUT):
        return xserver.exit_status(self.app, timeout)


def main():
    """Runs the Windows program named on the command line in a fresh prefix."""
    exe = Path(sys.argv[1])
    skip_unless_ready(exe)
    prefix = WinePrefix()
    try:
        sys.exit(subprocess.run(["wine", str(exe), *sys.argv[2:]], env=prefix.env,
                                stdin=subprocess.DEVNULL).returncode)
    finally:
        prefix.close()


if __name__ == "__main__":
    main()
