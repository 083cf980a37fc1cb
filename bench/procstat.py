"""CPU time, wake-ups and resident memory of a process, read from /proc.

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


def cpu_ns(pid):
    total = 0
    for tid in _threads(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # thread ended between listing and reading
    return total


def stat_ticks(pid):
    """utime + stime of the whole process in clock ticks, from /proc/<pid>/stat."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wakeups(pid):
    total = 0
    for tid in _threads(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Sample:
    def __init__(self, pid):
        self.t = time.monotonic()
        self.cpu = cpu_ns(pid)
        self.ticks = stat_ticks(pid)
        self.wake = wakeups(pid)


class Usage:
    """CPU share of one core (percent), the same from clock ticks, and wake-ups per second
    between two samples."""

    def __init__(self, a, b):
        span = b.t - a.t
        self.seconds = span
        self.cpu_pct = 100.0 * (b.cpu - a.cpu) / 1e9 / span
        self.ticks_pct = 100.0 * (b.ticks - a.ticks) / os.sysconf("SC_CLK_TCK") / span
        self.wakeups_per_s = (b.wake - a.wake) / span


def measure(pid, seconds):
    a = Sample(pid)
    time.sleep(seconds)
    return Usage(a, Sample(pid))
