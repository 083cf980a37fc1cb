# SPDX-License-Identifier: GPL-3.0-or-later
"""The version block of the built Tapvale.exe: its fixed part, its one string table in
Chinese (PRC) and UTF-16, and the translation entry that names that table; and the manifest
that Windows reads before the program starts. Needs the Windows build (tools/setup-win);
skipped without it."""

import os
import struct
import sys
import unittest
import xml.etree.ElementTree as ElementTree

from version_block import version_block
from wine_tapvale import SKIPPED, TAPVALE_EXE

VERSION = os.environ.get("TAPVALE_VERSION", "")
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def manifest(path):
    """The application manifest in the file, parsed, or None."""
    data = path.read_bytes()
    start = data.find(b"<?xml")
    end = data.find(b"</assembly>", start)
    return None if start < 0 or end < 0 else ElementTree.fromstring(data[start:end + 11])


class VersionBlockTest(unittest.TestCase):
    def test_the_programs_version_block(self):
        block = version_block(TAPVALE_EXE)
        self.assertEqual(block.key, "VS_VERSION_INFO")
        fixed = struct.unpack("<13I", block.value)
        numbers = [int(n) for n in VERSION.split(".")]
        packed = ((numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3])
        # Signature, structure version, file and product version, flags mask and flags, OS
        # (VOS__WINDOWS32), type (VFT_APP), subtype and date.
        self.assertEqual(fixed, (0xFEEF04BD, 0x10000, *packed, *packed, 0x3F, 0, 0x4, 0x1, 0,
                                 0, 0))

        strings, translations = block.children
        self.assertEqual(strings.key, "StringFileInfo")
        self.assertEqual([table.key for table in strings.children], ["080404B0"])
        commas = VERSION.replace(".", ", ")
        self.assertEqual([(entry.key, entry.value) for entry in strings.children[0].children], [
            ("FileDescription", "Tapvale Microsoft 基础类应用程序"),
            ("FileVersion", commas),
            ("InternalName", "Tapvale"),
            ("OriginalFilename", "Tapvale.EXE"),
            ("ProductName", "Tapvale 应用程序"),
            ("ProductVersion", commas),
        ])
        self.assertEqual(translations.key, "VarFileInfo")
        [translation] = translations.children
        self.assertEqual((translation.key, struct.unpack("<HH", translation.value)),
                         ("Translation", (0x0804, 1200)))

    def test_the_manifest(self):
        # Density per monitor, with the older forms after it; the player's own rights; Windows
        # 10 and 11 among the versions it is made for.
        root = manifest(TAPVALE_EXE)
        self.assertIsNotNone(root)
        texts = {element.tag.split("}")[1]: (element.text, element.attrib)
                 for element in root.iter()}
        self.assertEqual(texts["dpiAwareness"][0], "PerMonitorV2, PerMonitor")
        self.assertEqual(texts["dpiAware"][0], "true/pm")
        self.assertEqual(texts["requestedExecutionLevel"][1]["level"], "asInvoker")
        self.assertIn(WINDOWS_10, [element.attrib.get("Id") for element in root.iter()])


if __name__ == "__main__":
    if not TAPVALE_EXE.is_file():
        print(f"SKIPPED: {TAPVALE_EXE} is not built (tools/setup-win builds it)")
        sys.exit(SKIPPED)
    unittest.main()
