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
    prefix = wine_tapvale.WinePrefix(bench.env["DISPLAY"])
    server = subprocess.Popen(["wineserver", "--persistent", "--foreground"], env=prefix.env,
                              stderr=subprocess.DEVNULL)
    try:
        cmds = {"Tapvale.exe": ["wine", exe], "floor": ["wine", probe]}
        for cmd in cmds.values():
            StartupRun(bench.watch, cmd, prefix.env).run().stop()  # warm-up
        paint = {name: [] for name in cmds}
        rss = {name: [] for name in cmds}
        for n in range(rounds):
            for name in cmds if n % 2 == 0 else reversed(list(cmds)):
                run = StartupRun(bench.watch, cmds[name], prefix.env).run()
                paint[name].append(run.paint_s * 1000 if run.paint_s is not None else None)
                rss[name].append(procstat.rss_kb(run.proc.pid) / 1024)
                run.stop()
            print(f"Windows build: round {n + 1}/{rounds}", file=sys.stderr, flush=True)
    finally:
        server.terminate()
        server.wait()
        prefix.close()
    pairs = [(t, f) for t, f in zip(paint["Tapvale.exe"], paint["floor"]) if t and f]
    r = bench.report
    if not pairs:
        r.add("Windows build under Wine: start-up", "not seen", met=False)
        return
    ratios = [t / f for t, f in pairs]
    r.add(f"Windows build under Wine: start-up / minimal Win32 dialog's, median of "
          f"{len(ratios)} (spread)", spread(ratios), f"<= {STARTUP_VS_FLOOR}",
          median(ratios) <= STARTUP_VS_FLOOR)
    r.add("Windows build / minimal Win32 dialog: fully painted, median",
          f"{median([t for t, _ in pairs]):.1f} / {median([f for _, f in pairs]):.1f} ms")
    r.add("Windows build / minimal Win32 dialog: RSS after start-up, median",
          f"{median(rss['Tapvale.exe']):.1f} / {median(rss['floor']):.1f} MB")
