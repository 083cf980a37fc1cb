"""A private X server and the processes started on it, shared by the end-to-end tests and the
benchmarks. Everything is stopped by the process id it was started with, never by name."""

import os
import select
import subprocess
import time

TIMEOUT = 10.0


class Xvfb:
    """Xvfb on a free display number, with no window manager and no other clients.

    `display` is its name for DISPLAY, such as ":3"."""

    def __init__(self, screen="1024x768x24", dpi=96, timeout=TIMEOUT):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-dpi", str(dpi),
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            self.display = ":" + _read_line(read_end, timeout)
        except BaseException:
            stop(self.proc)
            raise
        finally:
            os.close(read_end)

    def close(self):
        stop(self.proc)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def _read_line(fd, timeout):
    """The first line written to fd; Xvfb writes its display number there once it is ready."""
    data = b""
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], timeout)
        chunk = os.read(fd, 16) if ready else b""
        if not chunk:
            raise RuntimeError("Xvfb did not report a display")
        data += chunk
    return data.decode().strip()


def start(cmd, env, quiet=False, executable=None):
    """Starts cmd with no input; quiet drops its output, otherwise it goes where ours goes.
    An executable, when given, runs in place of cmd[0], which is then only the name it gets."""
    output = subprocess.DEVNULL if quiet else None
    return subprocess.Popen(cmd, executable=executable, env=env, stdin=subprocess.DEVNULL,
                            stdout=output, stderr=output)


def stop(proc, grace=5.0):
    """Ends a process started here, if it still runs: SIGTERM, then SIGKILL after grace seconds."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def wait_for(what, probe, timeout=TIMEOUT, interval=0.05):
    """Polls probe() until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


def exit_status(proc, timeout=TIMEOUT):
    """The status a process ends with within timeout seconds; a test failure if it goes on."""
    try:
        return proc.wait(timeout)
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end") from None
