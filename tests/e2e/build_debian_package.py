# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Debian package twice with dpkg-buildpackage, as two people would. The first
build makes the source package and the binary packages from the work tree; the second
unpacks that source package into a folder of another name and depth and builds the binary
packages from it at a clock 400 days later, in another time zone and with another umask, so
it also shows that the source package holds all the build needs. test_debian_package
compares the two and hands the first to lintian; test_package installs it.

    build_debian_package.py SOURCE_DIR OUT_DIR

The work tree's files are those under version control and the new ones git does not ignore,
as they are now. The package's own tests are left out (nocheck): the rest of the suite runs them.
"""

import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

from tapvale_e2e import faketime_library

# Each build's source tree under OUT_DIR; dpkg-buildpackage leaves its files beside it.
TREES = {"first": "first/tapvale", "second": "second/elsewhere/tapvale-source"}


def outputs(out, build, pattern):
    """The files of one build that match pattern (*.deb, *.changes), by name."""
    return {path.name: path for path in (out / TREES[build]).parent.glob(pattern)}


def copy_work_tree(source, target):
    listed = subprocess.run(
        ["git", "-C", str(source), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        check=True, capture_output=True).stdout.decode().split("\0")
    # A file deleted in the work tree but not yet in git is left out, as it is gone.
    for name in (n for n in listed if n and os.path.lexists(source / n)):
        (target / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source / name, target / name, follow_symlinks=False)


def run(command, cwd, env, log):
    with open(log, "a") as output:
        result = subprocess.run(command, cwd=cwd, env=env, stdout=output,
                                stderr=subprocess.STDOUT)
    if result.returncode != 0:
        sys.stdout.write("".join(open(log).readlines()[-60:]))
        sys.exit(f"{command[0]} failed in {cwd} (exit {result.returncode}); log: {log}")


def main():
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    shutil.rmtree(out, ignore_errors=True)
    first, second = out / TREES["first"], out / TREES["second"]
    copy_work_tree(source, first)
    second.parent.mkdir(parents=True)
    # The test's session has a HOME of its own; no dpkg or debhelper option of the user's applies.
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("DEB_", "DH_"))}
    env.update(TZ="UTC", DEB_BUILD_OPTIONS="nocheck", DEB_BUILD_PROFILES="nocheck")
    later = dict(env, TZ="Asia/Shanghai", LD_PRELOAD=faketime_library(), FAKETIME="+400d")

    started = time.monotonic()
    os.umask(0o022)
    run(["dpkg-buildpackage", "-us", "-uc", "-jauto"], first, env, out / "first/build.log")
    print(f"first build, source and binary packages: {time.monotonic() - started:.1f} s")

    started = time.monotonic()
    os.umask(0o002)
    [dsc] = outputs(out, "first", "*.dsc").values()
    log = out / "second/build.log"
    run(["dpkg-source", "-x", str(dsc), str(second)], out, later, log)
    run(["dpkg-buildpackage", "-us", "-uc", "-b", "-jauto"], second, later, log)
    print(f"second build, from the source package: {time.monotonic() - started:.1f} s")
    # The packages and the logs stay; the trees and their build folders are not needed.
    shutil.rmtree(first)
    shutil.rmtree(second)


if __name__ == "__main__":
    main()
