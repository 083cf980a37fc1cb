# SPDX-License-Identifier: GPL-3.0-or-later
"""CPU time, wake-ups and resident and proportional memory of a process, read from /proc.

CPU time comes from each thread's schedstat (nanoseconds on a CPU), which resolves far finer
than the clock ticks of /proc/<pid>/stat; wake-ups are the threads' voluntary context
switches (a thread gives up the CPU to wait, then is woken), summed over all threads."""

import os
import time


def _threads(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return []


def _thread_counts(pid, tid):
    """(nanoseconds on a CPU, voluntary context switches) of one thread, or None once it
    has ended."""
    try:
        with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
            cpu = int(f.read().split()[0])
        with open(f"/proc/{pid}/task/{tid}/status") as f:
            for line in f:
                if line.startswith("voluntary_ctxt_switches:"):
                    return cpu, int(line.split()[1])
    except (FileNotFoundError, ProcessLookupError):
        pass
    return None


def stat_ticks(pid):
    """utime + stime of the whole process in clock ticks, from /proc/<pid>/stat; unlike the
    threads' own counts it keeps the time of threads that have ended."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def pss_kb(pid):
    """The proportional set: each shared page counted as the share this process has of it."""
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0


class Sample:
    def __init__(self, pid):
        self.t = time.monotonic()
        self.ticks = stat_ticks(pid)
        self.threads = {}
        for tid in _threads(pid):
            counts = _thread_counts(pid, tid)
            if counts is not None:
                self.threads[tid] = counts


class Usage:
    """Between two samples: CPU share of one core in percent (from the threads' own counts,
    and from clock ticks), wake-ups per second, and threads that ended in between. A thread
    that ends had to wake up to do so: it counts as one wake-up, and its CPU time after the
    first sample is only in the clock-tick figure."""

    def __init__(self, a, b):
        span = b.t - a.t
        cpu = wake = 0
        for tid, (cpu_b, wake_b) in b.threads.items():
            cpu_a, wake_a = a.threads.get(tid, (0, 0))
            cpu += cpu_b - cpu_a
            wake += wake_b - wake_a
        self.ended = len(set(a.threads) - set(b.threads))
        wake += self.ended
        self.seconds = span
        self.cpu_pct = 100.0 * cpu / 1e9 / span
        self.ticks_pct = 100.0 * (b.ticks - a.ticks) / os.sysconf("SC_CLK_TCK") / span
        self.wakeups_per_s = wake / span
        self.wakeups = wake
