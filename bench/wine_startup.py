# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows build's start-up under Wine against a minimal Win32 program that shows the same
main window template (bench/probe-win), in interleaved rounds on the same X server, in one Wine
prefix whose server stays up for the whole series, so neither side pays for Wine's own start."""

import subprocess
import sys

import procstat
from report import median
from scales import spread
from startup import StartupRun
import wine_tapvale

STARTUP_VS_FLOOR = 1.15


def measure(bench, exe, probe, rounds):
    for fonts in bench.font_sets:
        measure_on(bench, fonts, exe, probe, rounds)


def measure_on(bench, fonts, exe, probe, rounds):
    """On one font set, in a prefix of its own, whose font cache Wine fills for that set."""
    prefix = wine_tapvale.WinePrefix(bench.env["DISPLAY"])
    env = fonts.environment(prefix.env)
    server = subprocess.Popen(["wineserver", "--persistent", "--foreground"], env=env,
                              stderr=subprocess.DEVNULL)
    wrapper_ms = fonts.wrapper_cost_ms()
    try:
        cmds = {"Tapvale.exe": fonts.wrap(["wine", exe]), "floor": fonts.wrap(["wine", probe])}
        for cmd in cmds.values():
            StartupRun(bench.watch, cmd, env).run().stop()  # warm-up
        paint = {name: [] for name in cmds}
        rss = {name: [] for name in cmds}
        for n in range(rounds):
            for name in cmds if n % 2 == 0 else reversed(list(cmds)):
                run = StartupRun(bench.watch, cmds[name], env).run()
                seen = run.paint_s is not None
                paint[name].append(run.paint_s * 1000 - wrapper_ms if seen else None)
                rss[name].append(procstat.rss_kb(run.proc.pid) / 1024)
                run.stop()
            print(f"Windows build, {fonts.name}: round {n + 1}/{rounds}", file=sys.stderr,
                  flush=True)
    finally:
        server.terminate()
        server.wait()
        prefix.close()
    pairs = [(t, f) for t, f in zip(paint["Tapvale.exe"], paint["floor"]) if t and f]
    r = bench.report
    what = f"{fonts.name}: Windows build under Wine"
    if not pairs:
        r.add(f"{what}: start-up", "not seen", met=False)
        return
    ratios = [t / f for t, f in pairs]
    r.add(f"{what}: start-up / minimal Win32 dialog's, median of {len(ratios)} (spread)",
          spread(ratios), f"<= {STARTUP_VS_FLOOR}", median(ratios) <= STARTUP_VS_FLOOR)
    r.add(f"{what} / minimal Win32 dialog: fully painted, median",
          f"{median([t for t, _ in pairs]):.1f} / {median([f for _, f in pairs]):.1f} ms")
    r.add(f"{what} / minimal Win32 dialog: RSS after start-up, median",
          f"{median(rss['Tapvale.exe']):.1f} / {median(rss['floor']):.1f} MB")
