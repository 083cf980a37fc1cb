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


def environment(display):
    """One fresh home for all programs, so no settings of the machine's user leak in; it is
    kept for the whole benchmark, so only the warm-up start is a first start."""
    home = tempfile.mkdtemp(prefix="tapvale-bench-")
    runtime = os.path.join(home, "run")
    os.mkdir(runtime, 0o700)
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "DISPLAY": display,
        "LANG": "C.UTF-8",
        "QT_QPA_PLATFORM": "xcb",
    }
    return env

