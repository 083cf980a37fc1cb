# SPDX-License-Identifier: GPL-3.0-or-later
"""The Qt main window's layout, as the program itself computes it."""

import functools
import os
import subprocess


@functools.cache
def window_layout():
    """Where the Qt main window puts its client area and its template's items, as
    tests/ui/window_layout prints them: the client area's size, and the items as (id, (x, y,
    width, height)) in template order. The window tests check these against the pixels the
    template gives; the tests of the program and of the Windows build take them from here."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.pop("QT_SCALE_FACTOR", None)
    out = subprocess.run([os.environ["TAPVALE_QT_LAYOUT"]], env=env, capture_output=True,
                         text=True, check=True, timeout=60).stdout
    rows = [tuple(map(int, line.split("\t"))) for line in out.splitlines()]
    return rows[0][3:], [(id, tuple(rect)) for id, *rect in rows[1:]]
