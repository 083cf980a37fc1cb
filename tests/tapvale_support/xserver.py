# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server and the processes started on it, shared by the end-to-end tests and the
benchmarks. Everything is stopped by the process id it was started with, never by name."""

import os
import select
import signal
import subprocess
import tempfile
import time

# How long a wait goes on before it fails. A wait ends as soon as what it waits for is
# there, so this costs only a failing test its time; a loaded two-core machine running
# two test runs at once takes this long over a step that takes a second alone.
TIMEOUT = 30.0


class Xvfb:
    """Xvfb on a free display number, with no window manager and no other clients. It listens
    on Linux's abstract socket only: the socket folder /tmp/.X11-unix, which the first X server
    on a machine makes, would stay behind, owned by whoever ran that server.

    `display` is its name for DISPLAY, such as ":3"."""

    def __init__(self, screen="1024x768x24", dpi=96, timeout=TIMEOUT):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-dpi", str(dpi),
             "-nolisten", "tcp", "-nolisten", "unix", "-noreset"],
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


# Where the programs a test starts keep their settings, caches, data and sockets, below HOME.
XDG_FOLDERS = {"XDG_CONFIG_HOME": ".config", "XDG_CACHE_HOME": ".cache",
               "XDG_DATA_HOME": ".local/share", "XDG_STATE_HOME": ".local/state",
               "XDG_RUNTIME_DIR": "runtime"}


def private_home(prefix):
    """A fresh folder, readable by us alone, to be HOME with its XDG folders inside: returns
    the folder and the variables that point there."""
    home = tempfile.mkdtemp(prefix=prefix)
    env = {"HOME": home}
    for name, folder in XDG_FOLDERS.items():
        env[name] = os.path.join(home, folder)
        os.makedirs(env[name], mode=0o700)
    return home, env


def start(cmd, env, quiet=False, executable=None):
    """Starts cmd with no input, in a process group of its own; quiet drops its output,
    otherwise it goes where ours goes. An executable, when given, runs in place of cmd[0],
    which is then only the name it gets."""
    output = subprocess.DEVNULL if quiet else None
    return subprocess.Popen(cmd, executable=executable, env=env, stdin=subprocess.DEVNULL,
                            stdout=output, stderr=output, process_group=0)


def stop(proc, grace=5.0):
    """Ends a process started here and what it started in its group (an input method's
    engines, say), so that none of them writes into a folder removed next: SIGTERM, then
    SIGKILL to whatever still runs after grace seconds."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if _signal_group(proc.pid, signal.SIGTERM):
        deadline = time.monotonic() + grace
        while _signal_group(proc.pid, 0):
            if time.monotonic() > deadline:
                _signal_group(proc.pid, signal.SIGKILL)
                break
            time.sleep(0.02)


def _signal_group(group, signum):
    """Sends the signal to the group that start() made for a process; False once it is empty."""
    try:
        os.killpg(group, signum)
        return True
    except ProcessLookupError:
        return False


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
