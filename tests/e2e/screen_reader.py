# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader, with what it says read from its debug log, which records every
utterance as Orca hands it to speech. No synthesizer runs: speech-dispatcher is told not to
start, so that Orca's speech goes nowhere but the log, at once and in order."""

import os
import re
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests"))
from tapvale_support import xserver  # noqa: E402

# Orca asks speech-dispatcher to start itself; in the test's HOME it declines.
SPEECHD_CONF = "DisableAutoSpawn\n"
# Orca's own launcher, run with two changes: its debug log is written line by line, as Orca
# speaks, not when a block fills; and it starts beside the readers of other tests, which run
# on other accessibility buses, where it would refuse to start beside any Orca of this user.
LAUNCHER = """
import functools, sys
sys.argv[0] = "/usr/bin/orca"
launcher = {"__name__": "orca_launcher", "__file__": sys.argv[0]}
with open(sys.argv[0]) as f:
    exec(compile(f.read(), sys.argv[0], "exec"), launcher)
launcher["open"] = functools.partial(open, buffering=1)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
"""
# An utterance in the debug log: the text, then maybe a voice's name, then the voice's
# settings, alone or in a list.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\[?\{'", re.S)
TIMEOUT = 2 * xserver.TIMEOUT


def missing():
    """What of the screen reader's packages is not installed."""
    return [name for name in ("orca",) if not shutil.which(name)]


class ScreenReader:
    """Orca in the session of env (HOME and XDG folders of the test's own); start() returns
    once Orca speaks, stop() ends it by process id."""

    def __init__(self, env):
        self.env = env
        self.home = env["HOME"]
        self.log = os.path.join(self.home, "orca-debug.log")
        self.processes = []

    def start(self):
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        self.processes.append(xserver.start(
            ["/usr/bin/python3", "-c", LAUNCHER, "--debug-file", self.log], self.env, quiet=True))
        self.wait_said("Screen reader on.")
        return self

    def stop(self):
        for process in reversed(self.processes):
            xserver.stop(process)

    def said(self):
        """Every utterance so far, oldest first."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return UTTERANCE.findall(f.read())
        except FileNotFoundError:
            return []

    def mark(self):
        """Where the utterances to come begin, for wait_said."""
        return len(self.said())

    def wait_said(self, expected, since=0, timeout=TIMEOUT):
        """Waits for an utterance after since that is expected (a string, or a predicate on
        the utterance); returns the index after it, to wait from next."""
        matches = expected if callable(expected) else lambda said: said == expected

        def found():
            said = self.said()
            return next((i + 1 for i in range(since, len(said)) if matches(said[i])), None)

        try:
            return xserver.wait_for(f"Orca to say {expected!r}", found, timeout, interval=0.1)
        except Exception as error:
            raise AssertionError(f"{error}; Orca said: {self.said()[since:]!r}") from None
