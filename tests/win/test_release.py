# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows release as a player gets it, under Wine: the installer run silently in a fresh
prefix (its files, the Start-menu shortcut that starts the game, the Add/Remove entry, and the
uninstaller that takes all of it away again), and the zip unpacked into a fresh folder; the
build's one version in the file names, the version blocks and the Add/Remove entry; the
source archive beside them. A running game and a second folder: what the installer and the
uninstaller refuse, and the status they end with. Needs the Windows build with its packages
(tools/setup-win --test); skipped without them."""

import os
import re
import struct
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path, PureWindowsPath

import wine_tapvale as wt
from version_block import file_version
from wine_tapvale import SOURCE_DIR, WIN_BUILD, WineTapvale

VERSION = os.environ.get("TAPVALE_VERSION", "")
INSTALLER = WIN_BUILD / f"Tapvale-{VERSION}-win-i686.exe"
ZIP = WIN_BUILD / f"Tapvale-{VERSION}-win-i686.zip"
SOURCE = WIN_BUILD / f"Tapvale-{VERSION}-source.zip"
PACKED = {"Tapvale.exe", "LICENSE.txt", "README.txt"}

INSTALL_DIR = r"C:\Program Files\Tapvale"
SHORTCUT = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tapvale.lnk"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tapvale"
CAPTION = "Molvane指法练习软件 E-mail:"
SETUP_TIMEOUT = 120


def shortcut_target(lnk):
    """The local path a shell link points at (the LinkInfo's LocalBasePath)."""
    data = lnk.read_bytes()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if not flags & 0x2:  # HasLinkInfo
        return None
    base = offset + struct.unpack_from("<I", data, offset + 16)[0]
    return data[base:data.index(b"\0", base)].decode("ascii")


def check_packed_texts(test, folder):
    """LICENSE.txt is the GPL and README.txt the players' README, both with Windows line ends."""
    licence = (folder / "LICENSE.txt").read_bytes()
    test.assertEqual(licence, (SOURCE_DIR / "LICENSE").read_bytes().replace(b"\n", b"\r\n"))
    readme = (folder / "README.txt").read_bytes()
    test.assertTrue(readme.startswith(b"\xef\xbb\xbf"))  # so that Notepad reads it as UTF-8
    test.assertNotIn(b"\n", readme.replace(b"\r\n", b""))
    text = readme.decode("utf-8-sig")
    for words in ("怎么玩", "How to play", f"Tapvale {VERSION}", "LICENSE.txt"):
        test.assertIn(words, text)


def unix_path(drive, path):
    """Where a path of the prefix's drive C: is."""
    return drive.joinpath(*PureWindowsPath(path).parts[1:])


def files_under(folder):
    """Every file and folder below folder, as paths relative to it."""
    return {p.relative_to(folder) for p in folder.rglob("*")}


class ReleaseTest(unittest.TestCase):
    def play_and_quit(self, wine, *command):
        """Starts the game with command, checks its window and ends it with Esc."""
        main = wine.launch(*command)
        self.assertTrue(main.text.startswith(CAPTION), main.text)
        wine.key("Escape")
        self.assertEqual(wine.exit_status(), 0)

    def test_the_installer_and_its_uninstaller(self):
        wine = self.enterContext(WineTapvale(command=None))
        prefix = wine.prefix
        drive = Path(prefix.env["WINEPREFIX"], "drive_c")

        def unix(path):
            return unix_path(drive, path)

        def registry_of_tapvale():
            """The keys of the whole registry that name Tapvale, with their values."""
            exported = Path(prefix.home, "registry.reg")
            prefix.run(["regedit", "/E", str(exported)], timeout=SETUP_TIMEOUT)
            keys = exported.read_bytes().decode("utf-16").split("\r\n\r\n")
            return [key for key in keys if "tapvale" in key.lower()]

        def outside_temp(files):
            temp = re.compile(r"users/[^/]+/Temp(/.*)?")
            return {f for f in files if not temp.fullmatch(f.as_posix())}

        self.assertEqual(file_version(INSTALLER), VERSION)
        files_before = outside_temp(files_under(drive))
        registry_before = registry_of_tapvale()

        prefix.run([str(INSTALLER), "/S"], timeout=SETUP_TIMEOUT)

        # The files in their folder and the one shortcut, and nothing else.
        installed = unix(INSTALL_DIR)
        self.assertEqual({f.name for f in installed.iterdir()}, PACKED | {"Uninstall.exe"})
        check_packed_texts(self, installed)
        self.assertEqual(outside_temp(files_under(drive)) - files_before,
                         {p.relative_to(drive) for p in [installed, *installed.iterdir(),
                                                         unix(SHORTCUT)]})
        self.assertEqual(shortcut_target(unix(SHORTCUT)), INSTALL_DIR + r"\Tapvale.exe")

        # Add/Remove Programs lists it with the build's version, the project as publisher, and
        # the uninstaller that is there.
        out = prefix.run(["reg", "query", UNINSTALL_KEY], capture_output=True).stdout
        entry = dict(re.findall(r"^\s+(\S+)\s+REG_\w+\s+(.*?)\s*$", out.decode(), re.M))
        self.assertEqual((entry["DisplayName"], entry["DisplayVersion"], entry["Publisher"]),
                         ("Tapvale", VERSION, "Tapvale"))
        uninstaller = entry["UninstallString"].strip('"')
        self.assertEqual(uninstaller, INSTALL_DIR + r"\Uninstall.exe")
        self.assertNotEqual(registry_of_tapvale(), registry_before)  # the entry is found

        # The Start-menu shortcut starts the game.
        self.play_and_quit(wine, "start", "/wait", SHORTCUT)

        # The uninstaller runs on from a copy of itself in the temporary folder: wait for the
        # prefix's last process, then no file, shortcut or registry entry of Tapvale is left.
        prefix.run([uninstaller, "/S"], timeout=SETUP_TIMEOUT)
        subprocess.run(["wineserver", "-w"], env=prefix.env, timeout=SETUP_TIMEOUT, check=True)
        self.assertEqual(outside_temp(files_under(drive)), files_before)
        self.assertEqual(registry_of_tapvale(), registry_before)

    def test_the_source_of_this_build(self):
        # Every file of the repository, under a folder named for the version, and the build's
        # own CMakeLists.txt as it is.
        tracked = subprocess.run(["git", "ls-files", "-z"], cwd=SOURCE_DIR, check=True,
                                 capture_output=True).stdout.decode().split("\0")
        top = f"Tapvale-{VERSION}/"
        with zipfile.ZipFile(SOURCE) as archive:
            names = {name for name in archive.namelist() if not name.endswith("/")}
            self.assertLessEqual({top + name for name in tracked if name}, names)
            self.assertEqual(archive.read(top + "CMakeLists.txt"),
                             (SOURCE_DIR / "CMakeLists.txt").read_bytes())

    def test_a_running_game_and_a_second_folder(self):
        wine = self.enterContext(WineTapvale(command=None))
        prefix = wine.prefix
        drive = Path(prefix.env["WINEPREFIX"], "drive_c")
        folder = r"C:\Games\Tapvale"
        installed = drive / "Games" / "Tapvale"

        def status(*command):
            return subprocess.run(["wine", *map(str, command)], env=prefix.env,
                                  stdin=subprocess.DEVNULL, timeout=SETUP_TIMEOUT).returncode

        def entry():
            out = prefix.run(["reg", "query", UNINSTALL_KEY], capture_output=True).stdout
            return dict(re.findall(r"^\s+(.+?)\s+REG_\w+\s+(.*?)\s*$", out.decode(), re.M))

        self.assertEqual(status(INSTALLER, "/S", "/D=" + folder), 0)
        self.assertEqual(entry()["InstallLocation"], folder)
        self.assertGreater(int(entry()["EstimatedSize"], 16), 0)
        # The language the silent run took, for the uninstaller: it asks no more.
        self.assertIn("Installer Language", entry())
        mark = b"a copy the player has"
        (installed / "README.txt").write_bytes(mark)
        kept = files_under(drive)

        # While the game runs from there, neither the installer nor the uninstaller (run in
        # place, so that its own status is seen) does anything, and both fail.
        main = wine.launch(installed / "Tapvale.exe")
        self.assertTrue(main.text.startswith(CAPTION))
        self.assertEqual(status(INSTALLER, "/S"), 2)
        self.assertEqual(status(installed / "Uninstall.exe", "/S", "_?=" + folder), 2)
        self.assertEqual(files_under(drive), kept)
        self.assertEqual((installed / "README.txt").read_bytes(), mark)
        self.assertEqual(entry()["InstallLocation"], folder)
        wine.key("Escape")
        self.assertEqual(wine.exit_status(), 0)

        # Another folder is refused while the first copy is installed; without one, the
        # installer updates that copy where it is.
        self.assertEqual(status(INSTALLER, "/S", r"/D=C:\Other\Tapvale"), 2)
        self.assertFalse((drive / "Other").exists())
        self.assertEqual(status(INSTALLER, "/S"), 0)
        check_packed_texts(self, installed)
        self.assertFalse(unix_path(drive, INSTALL_DIR).exists())
        self.assertEqual(entry()["InstallLocation"], folder)
        self.assertEqual(shortcut_target(unix_path(drive, SHORTCUT)), folder + r"\Tapvale.exe")

    def test_the_zip_unpacked_anywhere(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="tapvale-zip-")))
        with zipfile.ZipFile(ZIP) as archive:
            self.assertEqual(set(archive.namelist()), PACKED)
            archive.extractall(folder)
        check_packed_texts(self, folder)
        # README.txt names the source archive that lies beside the zip, in both languages.
        readme = (folder / "README.txt").read_text(encoding="utf-8-sig")
        self.assertEqual(readme.count(SOURCE.name), 2)
        self.assertEqual(file_version(folder / "Tapvale.exe"), VERSION)
        wine = self.enterContext(WineTapvale(command=None))
        self.play_and_quit(wine, folder / "Tapvale.exe")


if __name__ == "__main__":
    wt.skip_unless_ready(INSTALLER, ZIP, SOURCE, wt.WINDOW_LIST_EXE)
    unittest.main()
