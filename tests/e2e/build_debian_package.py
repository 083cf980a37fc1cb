"""Builds the Debian package twice with dpkg-buildpackage, as two people would: each in a
folder of its own with another name and depth, the second at a clock 400 days later, in
another time zone and with another umask. test_debian_package compares the two and hands
the first to lintian; test_package installs it.

    build_debian_package.py SOURCE_DIR OUT_DIR

The source is the files under version control (and new ones not ignored), as they are in
the work tree. The package's own tests are left out (nocheck): the rest of the suite runs them.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from tapvale_e2e import faketime_library

# Each build's source tree under OUT_DIR; dpkg-buildpackage leaves its files beside it.
TREES = {"first": "first/tapvale", "second": "second/elsewhere/tapvale-source"}


def outputs(out, build, pattern):
    """The files of one build that match pattern (*.deb, *.changes), by name."""
    return {path.name: path for path in (out / TREES[build]).parent.glob(pattern)}


def surroundings():
    """Each build's umask and the variables that set its clock."""
    return {
        "first": (0o022, {"TZ": "UTC"}),
        "second": (0o002, {"TZ": "Asia/Shanghai", "LD_PRELOAD": faketime_library(),
                           "FAKETIME": "+400d"}),
    }


def source_files(source):
    listed = subprocess.run(
        ["git", "-C", str(source), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
        check=True, capture_output=True).stdout.decode().split("\0")
    # A file deleted in the work tree but not yet in git is left out, as it is gone.
    return [name for name in listed if name and os.path.lexists(source / name)]


def copy_tree(source, target, names):
    for name in names:
        (target / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(source / name, target / name, follow_symlinks=False)


def build(tree, env, umask, log):
    previous = os.umask(umask)
    try:
        with open(log, "w") as output:
            result = subprocess.run(["dpkg-buildpackage", "-us", "-uc", "-jauto"], cwd=tree,
                                    env=env, stdout=output, stderr=subprocess.STDOUT)
    finally:
        os.umask(previous)
    if result.returncode != 0:
        sys.stdout.write("".join(open(log).readlines()[-60:]))
        sys.exit(f"dpkg-buildpackage failed in {tree} (exit {result.returncode}); log: {log}")


def main():
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    shutil.rmtree(out, ignore_errors=True)
    names = source_files(source)
    home = Path(tempfile.mkdtemp(prefix="tapvale-deb-home-"))
    try:
        for name, (umask, clock) in surroundings().items():
            tree = out / TREES[name]
            copy_tree(source, tree, names)
            # A home of the build's own, so no dpkg or debhelper setting of the user's applies.
            env = {key: value for key, value in os.environ.items()
                   if not key.startswith(("DEB_", "DH_", "XDG_"))}
            env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                       DEB_BUILD_OPTIONS="nocheck", DEB_BUILD_PROFILES="nocheck")
            env.update(clock)
            started = time.monotonic()
            build(tree, env, umask, out / name / "build.log")
            print(f"{name} build: {tree} in {time.monotonic() - started:.1f} s")
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
