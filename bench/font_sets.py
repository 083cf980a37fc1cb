# SPDX-License-Identifier: GPL-3.0-or-later
"""The two font sets the start-up and memory figures are taken on: the machine's own (a desktop's,
see tools/packages-bench.txt) and what a minimal Debian install with the game has.

The minimal set needs no package removed: each program starts in a mount namespace of its own
in which /usr/share/fonts is a folder of the benchmark's showing only the files of MINIMAL_PACKAGES,
each bound in from its real place. The folder is made once and never touched again, so its
folders keep their times and fontconfig's caches of them, written by the first start into the
benchmark's home, stay valid for every later start. The system's font cache folder is one of
the benchmark's too in there, so the caches of the minimal folders never replace the machine's
(each cache is named after its folder's path)."""

import os
import shutil
import subprocess
import time

import programs
from report import median

# The game's faces (debian/control) and the face fontconfig itself depends on.
MINIMAL_PACKAGES = ("fonts-arphic-uming", "fonts-noto-cjk", "fonts-dejavu-core")
FONT_ROOT = "/usr/share/fonts"
FONT_SUFFIXES = (".ttf", ".ttc", ".otf", ".pfb", ".otb", ".pcf.gz")

class FontSet:
    """name: as printed; wrap(cmd): the command line that starts cmd on this font set;
    environment(env): env with the font caches of this set."""

    def __init__(self, name, prefix=(), caches=None):
        self.name = name
        self.prefix = list(prefix)
        self.caches = caches

    def wrap(self, cmd):
        return self.prefix + list(cmd)

    def environment(self, env):
        if self.caches is None:
            return env
        fonts_conf = os.path.join(self.caches, "fonts.conf")
        if not os.path.exists(fonts_conf):
            with open(fonts_conf, "w") as f:
                f.write(programs.FONTS_CONF.format(cache=os.path.join(self.caches, "bench")))
        env = dict(env, XDG_CACHE_HOME=os.path.join(self.caches, "xdg"))
        if "FONTCONFIG_FILE" in env:
            env["FONTCONFIG_FILE"] = fonts_conf
        return env

    def fonts(self, env):
        """The number of fonts fontconfig lists on this set."""
        out = subprocess.run(self.wrap(["fc-list"]), capture_output=True, text=True,
                             env=self.environment(env), check=True).stdout
        return len(out.splitlines())

    def wrapper_cost_ms(self, rounds=20):
        """What starting a program through wrap() adds: the median of starting /bin/true so,
        less the median of starting it alone, taken in turn."""
        if not self.prefix:
            return 0.0
        times = {"wrapped": [], "alone": []}
        for _ in range(rounds):
            for name, cmd in (("wrapped", self.wrap(["/bin/true"])), ("alone", ["/bin/true"])):
                t0 = time.monotonic()
                subprocess.run(cmd, check=True)
                times[name].append((time.monotonic() - t0) * 1000)
        return median(times["wrapped"]) - median(times["alone"])


def machine():
    return FontSet("machine's fonts")


def minimal(home, helper):
    """The minimal set, its folder made under home; helper: bench/probe's font_namespace."""
    files = []
    for package in MINIMAL_PACKAGES:
        listing = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True,
                                 check=True).stdout.split()
        files += [f for f in listing if f.startswith(FONT_ROOT + "/") and
                  f.endswith(FONT_SUFFIXES) and os.path.isfile(f)]
    skeleton = os.path.join(home, "minimal-fonts")
    caches = os.path.join(home, "minimal-font-caches")
    system_cache = os.path.join(caches, "system")
    os.makedirs(system_cache)
    for f in files:
        placeholder = skeleton + f[len(FONT_ROOT):]
        os.makedirs(os.path.dirname(placeholder), exist_ok=True)
        open(placeholder, "w").close()
    prefix = [helper, skeleton, system_cache, *files, "--"]
    return FontSet("minimal", prefix, caches)


def available():
    """Whether this machine lets a user make the namespaces."""
    return bool(shutil.which("unshare")) and subprocess.run(
        ["unshare", "--user", "--map-root-user", "--mount", "true"],
        stderr=subprocess.DEVNULL).returncode == 0
