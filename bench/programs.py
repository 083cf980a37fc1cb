# SPDX-License-Identifier: GPL-3.0-or-later
"""The programs measured: Tapvale and the typing tutors a Linux user would install instead."""

import os
import tempfile

# Command lines of the peers, as Debian installs them. TuxType runs in a window like the others
# and without sound, as the machine has no sound device.
PEERS = {
    "Klavaro": ["klavaro"],
    "KTouch": ["ktouch"],
    "TuxType": ["/usr/games/tuxtype", "--window", "--nosound"],
}

# TuxType plays an intro of about three seconds before its menu; the others are done sooner.
READY_S = 6.0


# The machine's fonts and font configuration, with a font cache of the benchmark's own first in
# line: the first start writes it, and a system cache that another process has just rewritten
# (a program under libfaketime stamps it with its fake time, so the next program scans all
# fonts again) costs no later start 400 ms.
FONTS_CONF = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>{cache}</cachedir>
  <include>/etc/fonts/fonts.conf</include>
</fontconfig>
"""


# The template face of Tapvale's ordinary screens, for the bare dialog of the same face.
TEMPLATE_FACE = "AR PL UMing CN"


def environment(display):
    """One fresh home for all programs, so no settings of the machine's user leak in; it is
    kept for the whole benchmark, so only the warm-up start is a first start."""
    home = tempfile.mkdtemp(prefix="tapvale-bench-")
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    fonts_conf = os.path.join(home, "fonts.conf")
    with open(fonts_conf, "w") as f:
        f.write(FONTS_CONF.format(cache=os.path.join(home, "fontconfig-cache")))
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "DISPLAY": display,
        "LANG": "C.UTF-8",
        "QT_QPA_PLATFORM": "xcb",
        "FONTCONFIG_FILE": fonts_conf,
    }
    return env



def tapvale_environment(env):
    """Tapvale makes a font database of its own faces, with their folders' caches; named a
    fontconfig configuration, it takes that instead, as a user's choice."""
    return {k: v for k, v in env.items() if k != "FONTCONFIG_FILE"}
