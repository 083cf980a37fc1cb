# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless Firefox ESR driven through its own Marionette protocol, for the page's tests
where Debian has no geckodriver: length-prefixed JSON messages on a local socket,
[0, id, command, parameters] out and [1, id, error, result] back."""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

FIREFOX = "firefox-esr"
START_S = 60.0
# A profile that talks to no server but the page's and opens Marionette on a free port,
# which it writes into the profile as MarionetteActivePort.
PREFERENCES = {
    "marionette.port": 0,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.update.enabled": False,
    "extensions.update.enabled": False,
    "intl.locale.requested": "zh-CN",
}


def available():
    return shutil.which(FIREFOX) is not None


class Firefox:
    def __init__(self, env=None):
        self.home = tempfile.mkdtemp(prefix="tapvale-firefox-")
        profile = os.path.join(self.home, "profile")
        os.mkdir(profile)
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in PREFERENCES.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        environment = {**os.environ, "HOME": self.home, "XDG_CONFIG_HOME": f"{self.home}/config",
                       "XDG_CACHE_HOME": f"{self.home}/cache", "MOZ_HEADLESS": "1", **(env or {})}
        self.process = subprocess.Popen(
            [shutil.which(FIREFOX), "--headless", "--marionette", "--no-remote", "--profile", profile],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.socket = self._connect(os.path.join(profile, "MarionetteActivePort"))
        self._receive()  # the server's greeting
        self.command("WebDriver:NewSession", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})

    def _connect(self, port_file):
        deadline = time.monotonic() + START_S
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"{FIREFOX} ended with status {self.process.returncode}")
            try:
                with open(port_file) as written:
                    port = int(written.read().strip())
                return socket.create_connection(("127.0.0.1", port), timeout=START_S)
            except (OSError, ValueError):
                time.sleep(0.1)
        raise TimeoutError(f"{FIREFOX} opened no Marionette port")

    def _read(self, size):
        data = self.socket.recv(size)
        if not data:
            raise ConnectionError(f"{FIREFOX} closed Marionette")
        return data

    def _receive(self):
        length = b""
        while not length.endswith(b":"):
            length += self._read(1)
        size = int(length[:-1])
        data = b""
        while len(data) < size:
            data += self._read(size - len(data))
        return json.loads(data)

    def command(self, name, parameters=None):
        self.next_id += 1
        message = json.dumps([0, self.next_id, name, parameters or {}]).encode()
        self.socket.sendall(str(len(message)).encode() + b":" + message)
        _, _, error, result = self._receive()
        if error:
            raise RuntimeError(f"{name}: {error}")
        return result

    def get(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def execute_script(self, script, *args):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})["value"]

    def quit(self):
        try:
            self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
        except (OSError, RuntimeError):
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.socket.close()
        shutil.rmtree(self.home, ignore_errors=True)
