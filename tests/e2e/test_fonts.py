# SPDX-License-Identifier: GPL-3.0-or-later
"""The font database of the program's own faces: the program reads the caches of their folders
only, and paints its window to the same pixels as with the machine's full font database."""

import unittest

from Xlib import X

from tapvale_e2e import Tapvale

# Where the template faces' packages put them.
FACE_FOLDERS = ("/usr/share/fonts/truetype/arphic/", "/usr/share/fonts/opentype/noto/")
FULL_DATABASE = {"FONTCONFIG_FILE": "/etc/fonts/fonts.conf"}


class PlacedTapvale(Tapvale):
    """Finds the window anew for every screenshot: a large window may still be moved to its
    place after it is first mapped."""

    def shot(self):
        self._locate_client_area()
        return super().shot()


class DenseScreenTapvale(PlacedTapvale):
    SCREEN = "2048x1536x24"


def mapped_files(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return {line.split()[-1] for line in maps if line.split()[-1].startswith("/")}


def window_pixels(app):
    x, y, width, height = app.geometry(app.window)
    return app.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data


class FaceDatabaseTest(unittest.TestCase):
    def test_only_the_faces_folders_are_read(self):
        with Tapvale() as app:
            files = mapped_files(app.app.pid)
            fonts = [f for f in files if "/fonts/" in f and "cache" not in f]
            caches = [f for f in files if "fontconfig" in f and ".cache-" in f]
        self.assertTrue(fonts)
        for font in fonts:
            self.assertTrue(font.startswith(FACE_FOLDERS), font)
        # One cache for each folder; the full database has one for every font folder.
        self.assertLessEqual(len(caches), len(FACE_FOLDERS), caches)

    def test_same_pixels_as_with_the_full_font_database(self):
        for scale, server in [("1", PlacedTapvale), ("1.5", DenseScreenTapvale),
                              ("2", DenseScreenTapvale)]:
            with self.subTest(scale=scale):
                shots = []
                for extra in ({}, FULL_DATABASE):
                    with server(env={"QT_SCALE_FACTOR": scale, **extra}) as app:
                        shots.append(window_pixels(app))
                self.assertEqual(len(shots[0]), len(shots[1]))
                self.assertTrue(shots[0] == shots[1], f"the window differs at {scale}x")


if __name__ == "__main__":
    unittest.main()
