# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures Tapvale's start-up, key latency, clock accuracy, CPU and memory under a private
Xvfb, side by side with Klavaro, KTouch and TuxType, and prints each figure with its target.

    PYTHONPATH=tests tapbench.py --exe build-bench/Tapvale --res res [--quick] [--markdown FILE]

bench/run builds what it needs and runs it so; tools/ holds the X server and process helpers
that the end-to-end tests use too."""

import argparse
import datetime
import os
import platform
import shutil
import subprocess
import sys
import time

import chart
import clock
import font_sets
import latency
import memory
import page
import procstat
import programs
from report import Report, median, percentile
import scales
from startup import StartupRun
from tapvale_support import xserver
from tapvale_window import TapvaleWindow
import wine_startup
from xwatch import XWatch

SCREEN = "1280x1024x24"

# Targets. The floor is a bare Qt 6 dialog of the window's size whose button shows Chinese in
# Tapvale's template face, measured in the same run.
STARTUP_VS_SAME_FACE = 0.8
STARTUP_VS_KLAVARO = 0.4
KEY_P99_MS = 4.0
TICK_LATE_MS = 5.0
TICK_EARLY_MS = 1.0  # what the outside observation cannot tell apart from on time
DRIFT_MS_PER_MIN = 1.0
IDLE_CPU_PCT = 0.005  # prints as 0.00 %
RUN_CPU_PCT = 0.3
GROWTH_MB = 1.0

# Amounts of work: (full, quick).
STARTUP_ROUNDS = (20, 8)
PEER_STARTUP_ROUNDS = (5, 3)
KEYS = (1000, 1000)
IDLE_S = (30, 30)
CLOCK_MINUTES = 1
SUMMARY_RUNS = (5, 3)  # fresh programs, each a CLOCK_MINUTES run; the clock's run is one
FLOOR_ROUNDS = (10, 5)  # interleaved rounds against the floors at every scale, Wine, the page
MEMORY_S = (600, 60)
MEMORY_WARMUP_S = (30, 10)  # caches of glyphs and letter images fill in the first seconds


def log(text):
    print(text, file=sys.stderr, flush=True)


class Bench:
    def __init__(self, args, watch, env):
        self.exe = [args.exe]
        self.probe = [args.probe]
        self.same_face = [args.probe, programs.TEMPLATE_FACE]
        self.res = args.res
        self.args = args
        self.mode = 1 if args.quick else 0
        self.watch = watch
        self.env = env
        self.tapvale_env = programs.tapvale_environment(env)
        self.report = Report()
        # The same-run comparison for the chart: {panel: {program: value}}.
        self.figures = {}
        self.font_sets = [font_sets.machine()]
        if font_sets.available():
            helper = os.path.join(os.path.dirname(args.probe), "font_namespace")
            self.font_sets.append(font_sets.minimal(env["HOME"], helper))
        else:
            log("no user namespaces here: only the machine's font set")
        # Summary boxes of each font set: [(mapped, painted) in ms or None].
        self.summaries = {s.name: [] for s in self.font_sets}

    def amount(self, pair):
        return pair[self.mode]

    def open_tapvale(self, fonts=None):
        fonts = fonts or self.font_sets[0]
        run = StartupRun(self.watch, fonts.wrap(self.exe), fonts.environment(self.tapvale_env))
        run.run()
        if run.window is None:
            run.stop()
            raise RuntimeError("Tapvale mapped no main window")
        return run, TapvaleWindow(self.watch, run.window, self.res)

    # --- start-up -----------------------------------------------------------------------

    def startup(self):
        cmds = {"Tapvale": self.exe, "same face": self.same_face, "bare": self.probe,
                **programs.PEERS}
        envs = {name: self.tapvale_env if name == "Tapvale" else self.env for name in cmds}
        log("start-up: warm-up starts")
        for name, cmd in cmds.items():
            StartupRun(self.watch, cmd, envs[name]).run().stop()
        paint = {name: [] for name in cmds}
        mapped = {name: [] for name in cmds}
        rss = {name: [] for name in ("Tapvale", "same face", "bare")}
        pss = {name: [] for name in rss}
        rounds = self.amount(STARTUP_ROUNDS)
        for n in range(rounds):
            names = ["Tapvale", "Klavaro", "same face", "bare"]
            names = names if n % 2 == 0 else names[::-1]
            if n < self.amount(PEER_STARTUP_ROUNDS):
                names += ["KTouch", "TuxType"]
            for name in names:
                run = StartupRun(self.watch, cmds[name], envs[name]).run()
                if run.paint_s is not None:
                    paint[name].append(run.paint_s * 1000)
                    mapped[name].append(run.map_s * 1000)
                if name in rss:
                    rss[name].append(procstat.rss_kb(run.proc.pid) / 1024)
                    pss[name].append(procstat.pss_kb(run.proc.pid) / 1024)
                run.stop()
            log(f"start-up: round {n + 1}/{rounds}")
        tap, kla, same, bare = (median(paint[p]) for p in ("Tapvale", "Klavaro", "same face",
                                                            "bare"))
        peers = {p: f"{median(paint[p]):.0f} ms" for p in ("Klavaro", "KTouch")}
        peers["TuxType"] = f"{median(mapped['TuxType']):.0f} ms to map"
        r = self.report
        r.add(f"start-up to fully painted, median of {len(paint['Tapvale'])}", f"{tap:.1f} ms",
              f"<= {STARTUP_VS_SAME_FACE} x same-face bare dialog ({same:.1f} ms)",
              tap <= STARTUP_VS_SAME_FACE * same, peers)
        r.add("start-up to fully painted, fastest", f"{min(paint['Tapvale']):.1f} ms",
              peers={p: f"{min(paint[p]):.0f} ms" for p in ("Klavaro", "KTouch")})
        r.add("start-up to window mapped, median", f"{median(mapped['Tapvale']):.1f} ms",
              peers={p: f"{median(mapped[p]):.0f} ms" for p in programs.PEERS})
        r.add("start-up / same-face bare dialog's, same run", f"{tap / same:.2f}",
              f"<= {STARTUP_VS_SAME_FACE}", tap / same <= STARTUP_VS_SAME_FACE)
        r.add("start-up / bare Qt 6 dialog's (default face), same run", f"{tap / bare:.2f}")
        r.add("start-up / Klavaro's, same run", f"{tap / kla:.2f}", f"<= {STARTUP_VS_KLAVARO}",
              tap / kla <= STARTUP_VS_KLAVARO)
        for name, what in (("same face", "same-face bare dialog"),
                           ("bare", "bare Qt 6 dialog (default face)")):
            r.add(f"{what}: mapped / fully painted, median",
                  f"{median(mapped[name]):.1f} / {median(paint[name]):.1f} ms")
            r.add(f"{what}: fully painted, fastest", f"{min(paint[name]):.1f} ms")
            r.add(f"{what}: RSS / PSS after start-up, median",
                  f"{median(rss[name]):.1f} / {median(pss[name]):.1f} MB")
        self.startup_rss = median(rss["Tapvale"])
        self.startup_pss = median(pss["Tapvale"])
        self.same_face_rss = median(rss["same face"])
        startup = {name: median(paint[name]) for name in ("Tapvale", "Klavaro", "KTouch")}
        startup.update({chart.SAME_FACE: same, chart.BARE: bare,
                        "TuxType": median(mapped["TuxType"])})
        self.figures["startup"] = startup
        self.figures.setdefault("rss", {}).update(
            {chart.SAME_FACE: self.same_face_rss, chart.BARE: median(rss["bare"])})

    # --- idle, side by side -------------------------------------------------------------

    def idle(self):
        run, _ = self.open_tapvale()
        procs = {"Tapvale": run.proc}
        procs.update({name: xserver.start(cmd, self.env, quiet=True)
                      for name, cmd in programs.PEERS.items()})
        try:
            self.watch.quiet_until(time.monotonic() + programs.READY_S)
            seconds = self.amount(IDLE_S)
            log(f"idle: {seconds} s, all four programs open")
            first = {n: procstat.Sample(p.pid) for n, p in procs.items()}
            self.watch.quiet_until(time.monotonic() + seconds)
            use = {n: procstat.Usage(first[n], procstat.Sample(p.pid)) for n, p in procs.items()}
            rss = {n: procstat.rss_kb(p.pid) / 1024 for n, p in procs.items()}
            pss = {n: procstat.pss_kb(p.pid) / 1024 for n, p in procs.items()}
        finally:
            for p in procs.values():
                xserver.stop(p)
        self.figures["idle_cpu"] = {n: u.cpu_pct for n, u in use.items()}
        self.figures.setdefault("rss", {}).update(rss)
        r = self.report
        t = use["Tapvale"]
        peers = lambda fmt: {n: fmt(n) for n in programs.PEERS}  # noqa: E731
        r.add(f"CPU idle, {seconds} s (share of one core)", f"{t.cpu_pct:.3f} %",
              "0.00 %", t.cpu_pct < IDLE_CPU_PCT, peers(lambda n: f"{use[n].cpu_pct:.3f} %"))
        r.add("CPU idle from clock ticks", f"{t.ticks_pct:.2f} %",
              peers=peers(lambda n: f"{use[n].ticks_pct:.2f} %"))
        r.add(f"wake-ups idle ({t.wakeups} in {seconds} s)", f"{t.wakeups_per_s:.2f} /s", "0 /s",
              t.wakeups == 0, peers(lambda n: f"{use[n].wakeups_per_s:.1f} /s"))
        r.add("threads that ended while idle", f"{t.ended}",
              peers=peers(lambda n: f"{use[n].ended}"))
        lightest = min(rss[n] for n in programs.PEERS)
        # Measured here unless the start-up series ran, which takes it at the same moment
        # (just settled) as the peers' figures are not: theirs are after READY_S.
        after_start = getattr(self, "startup_rss", None)
        if after_start is not None:
            same = self.same_face_rss
            r.add("RSS after start-up, median of start-up runs", f"{after_start:.1f} MB",
                  f"< same-face bare dialog ({same:.1f} MB) and < lightest peer "
                  f"({lightest:.1f} MB)", after_start < same and after_start < lightest)
            r.add("PSS after start-up, median of start-up runs", f"{self.startup_pss:.1f} MB")
        r.add(f"RSS with the window open, after {seconds} s idle", f"{rss['Tapvale']:.1f} MB",
              "< lightest peer", rss["Tapvale"] < lightest,
              peers(lambda n: f"{rss[n]:.1f} MB"))
        r.add(f"PSS with the window open, after {seconds} s idle", f"{pss['Tapvale']:.1f} MB",
              peers=peers(lambda n: f"{pss[n]:.1f} MB"))

    # --- key latency --------------------------------------------------------------------

    def key_latency(self):
        run, tw = self.open_tapvale()
        try:
            tw.set_field("minutes", "60")
            tw.set_field("interval", "100000000")  # the letters stay at the top
            tw.click("start")
            self.watch.quiet_until(time.monotonic() + 0.5)
            keys = self.amount(KEYS)
            log(f"key latency: {keys} keys")
            res = latency.measure(tw, keys)
        finally:
            run.stop()
        ms = [s * 1000 for s in res.latencies]
        p99 = percentile(ms, 99)
        r = self.report
        r.add(f"key to tile repaint, median of {len(ms)}", f"{median(ms):.2f} ms")
        r.add("key to tile repaint, 99th percentile", f"{p99:.2f} ms", f"<= {KEY_P99_MS:.0f} ms",
              p99 <= KEY_P99_MS)
        r.add("key to tile repaint, worst", f"{max(ms):.2f} ms")
        r.add("keys whose redrawn tile showed the same letter (no repaint)", f"{res.unrepainted}")
        r.add("largest rectangle repainted after a key", f"{res.largest_repaint} px",
              "one tile: 576 px", res.largest_repaint <= 576)

    # --- clock and CPU while running ----------------------------------------------------

    def clock_and_cpu(self):
        run, tw = self.open_tapvale()
        pid = run.proc.pid
        marks = {}
        try:
            tw.set_field("minutes", str(CLOCK_MINUTES))
            log(f"clock: a {CLOCK_MINUTES}-minute run at the default fall interval")
            last = CLOCK_MINUTES * 60
            res = clock.watch_run(
                tw, CLOCK_MINUTES,
                on_started=lambda: marks.setdefault("a", procstat.Sample(pid)),
                on_tick=lambda n: n == last and marks.setdefault("b", procstat.Sample(pid)))
            if res.summary_window is not None:
                self.watch.focus(res.summary_window)
                self.watch.tap("Return")
        finally:
            run.stop()
        late = clock.lateness_ms(res)
        drift = clock.drift_ms_per_min(res)
        expected_end = CLOCK_MINUTES * 60 + 1
        r = self.report
        ticks_ok = len(late) == CLOCK_MINUTES * 60
        r.add("clock ticks seen", f"{len(late)}", f"{CLOCK_MINUTES * 60}", ticks_ok)
        if late:
            r.add("clock tick lateness, worst", f"{max(late):+.1f} ms",
                  f"<= {TICK_LATE_MS:.0f} ms", max(late) <= TICK_LATE_MS)
            r.add("clock tick lateness, earliest", f"{min(late):+.1f} ms",
                  f">= -{TICK_EARLY_MS:.0f} ms (not early)", min(late) >= -TICK_EARLY_MS)
            r.add("clock tick lateness, median", f"{median(late):+.1f} ms")
            r.add("clock drift over the run", f"{drift:+.2f} ms/min",
                  f"within +-{DRIFT_MS_PER_MIN:.0f} ms/min", abs(drift) <= DRIFT_MS_PER_MIN)
        self.add_summary(res, self.font_sets[0])
        if "a" in marks and "b" in marks:
            use = procstat.Usage(marks["a"], marks["b"])
            r.add(f"CPU running, {use.seconds:.0f} s at a 500 ms fall interval",
                  f"{use.cpu_pct:.3f} %", f"<= {RUN_CPU_PCT} %", use.cpu_pct <= RUN_CPU_PCT)
            r.add("wake-ups running", f"{use.wakeups_per_s:.1f} /s")

    # --- the summary box, each in a fresh program ------------------------------------

    def add_summary(self, res, fonts):
        """Keeps when the run's summary box was mapped and painted, against the tick that ended
        the run, in milliseconds."""
        end = CLOCK_MINUTES * 60 + 1
        if res.summary is not None and res.summary_painted is not None:
            self.summaries[fonts.name].append(((res.summary - end) * 1000,
                                               (res.summary_painted - end) * 1000))
        else:
            self.summaries[fonts.name].append(None)

    def summary(self):
        for fonts in self.font_sets:
            self.summary_on(fonts)

    def summary_on(self, fonts):
        boxes = self.summaries[fonts.name]
        while len(boxes) < self.amount(SUMMARY_RUNS):
            log(f"summary box, {fonts.name}: run {len(boxes) + 1}/{self.amount(SUMMARY_RUNS)}")
            run, tw = self.open_tapvale(fonts)
            try:
                tw.set_field("minutes", str(CLOCK_MINUTES))
                res = clock.watch_run(tw, CLOCK_MINUTES)
            finally:
                run.stop()
            self.add_summary(res, fonts)
        seen = [b for b in boxes if b is not None]
        end = CLOCK_MINUTES * 60 + 1
        r = self.report
        r.add(f"{fonts.name}: summary boxes seen", f"{len(seen)} of {len(boxes)}",
              f"{len(boxes)}", len(seen) == len(boxes))
        if seen:
            painted = median([p for _, p in seen])
            r.add(f"{fonts.name}: summary box painted against {end} s, median of {len(seen)}",
                  f"{painted:+.1f} ms", f"0 .. +{TICK_LATE_MS:.0f} ms",
                  -TICK_EARLY_MS <= painted <= TICK_LATE_MS)
            r.add(f"{fonts.name}: summary box mapped / painted, each run",
                  ", ".join(f"{m:+.1f}/{p:+.1f}" for m, p in seen) + " ms")

    # --- against the floors, at every scale, under Wine and in a browser ----------------

    def scales(self):
        scales.measure(self, self.font_sets, self.amount(FLOOR_ROUNDS))

    def windows(self):
        a = self.args
        if not (a.win_exe and a.win_probe and os.path.isfile(a.win_exe)
                and os.path.isfile(a.win_probe) and shutil.which("wine")):
            self.report.add("Windows build under Wine", "not measured: not built here", met=False)
            return
        wine_startup.measure(self, a.win_exe, a.win_probe, self.amount(FLOOR_ROUNDS))

    def page(self):
        if not (self.args.page and os.path.isdir(self.args.page)):
            self.report.add("page in a browser", "not measured: not built here", met=False)
            return
        folder = page.pathlib.Path(self.args.page)
        page.report(self.report, folder, page.against_floor(folder, self.amount(FLOOR_ROUNDS),
                                                           log))

    # --- memory over a long run ---------------------------------------------------------

    def memory(self):
        run, tw = self.open_tapvale()
        seconds, warmup = self.amount(MEMORY_S), self.amount(MEMORY_WARMUP_S)
        try:
            before = procstat.rss_kb(run.proc.pid)
            log(f"memory: a {seconds} s run at a 10 ms fall interval, typing")
            res = memory.run(tw, run.proc.pid, seconds)
        finally:
            run.stop()
        end = res.samples[-1][1]
        growth = (end - res.rss_at(warmup)) / 1024
        r = self.report
        r.add(f"RSS growth, {warmup} s to {seconds} s of a 10 ms run ({res.keys} keys)",
              f"{growth * 1024:+.0f} kB", f"< {GROWTH_MB:.0f} MB", growth < GROWTH_MB)
        r.add("RSS before that run / at its end", f"{before / 1024:.1f} / {end / 1024:.1f} MB")
        r.add("CPU during that run", f"{res.usage.cpu_pct:.1f} %")


def machine():
    model = "unknown CPU"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return (f"{datetime.date.today()}, {model}, {os.cpu_count()} cores, "
            f"Linux {platform.release()}, Xvfb, {fonts_installed()} fonts installed")


def fonts_installed():
    """The faces fontconfig knows on this machine: every other Qt program reads their caches at
    start-up, so the start-up and memory figures depend on it."""
    listing = subprocess.run(["fc-list"], capture_output=True, text=True, check=True).stdout
    return len(listing.splitlines())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--res", required=True)
    parser.add_argument("--probe", required=True, help="the bare Qt dialog")
    parser.add_argument("--quick", action="store_true", help="a 1-minute memory run")
    parser.add_argument("--markdown", help="also write the table to this file")
    parser.add_argument("--chart", help="also write start-up, memory and idle CPU against "
                        "the bare dialog and the peers to this SVG file")
    parser.add_argument("--win-exe", help="the Windows build's Tapvale.exe")
    parser.add_argument("--win-probe", help="the minimal Win32 dialog (bench/probe-win)")
    parser.add_argument("--page", help="the page as tools/web builds it")
    parser.add_argument("--only", nargs="*", help="run only these parts: startup scales "
                        "windows page idle key_latency clock_and_cpu summary memory")
    args = parser.parse_args()
    xvfb = xserver.Xvfb(SCREEN)
    env = programs.environment(xvfb.display)
    try:
        bench = Bench(args, XWatch(xvfb.display), env)
        parts = ["startup", "scales", "windows", "page", "idle", "key_latency",
                 "clock_and_cpu", "summary", "memory"]
        for part in args.only or parts:
            getattr(bench, part)()
    finally:
        xvfb.close()
        shutil.rmtree(env["HOME"], ignore_errors=True)
    head = f"Tapvale benchmark, {'quick' if args.quick else 'full'} mode: {machine()}"
    print(head)
    print(bench.report.text())
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write(head + "\n\n" + bench.report.markdown() + "\n")
    if args.chart:
        chart.write(args.chart, bench.figures,
                    ["Tapvale", chart.SAME_FACE, chart.BARE, *programs.PEERS], head)


if __name__ == "__main__":
    main()
