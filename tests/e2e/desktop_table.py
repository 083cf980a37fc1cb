# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktops the windows are tested on, each a test of its own: the CTest name and the
test class of test_desktops. A class named for its desktop in desktops.py or
session_desktops.py, plus "Test", is made from the desktop where test_desktops does not write
it itself; tests/e2e/CMakeLists.txt reads this table for its tests e2e.desktop_NAME.

    python3 desktop_table.py    # NAME;CLASS;NAME;CLASS... for CMake
"""

DESKTOPS = [
    ("bare", "BareXTest"),
    ("openbox", "OpenboxTest"),
    ("xfwm4", "Xfwm4Test"),
    ("fluxbox", "FluxboxTest"),
    ("kwin_x11", "KwinX11Test"),
    ("i3", "I3Test"),
    ("herbstluftwm", "HerbstluftwmTest"),
    ("awesome", "AwesomeTest"),
    ("sway", "SwayTest"),
    ("mutter", "MutterTest"),
    ("kwin", "KWinTest"),
    ("scaled", "ScaledScreensTest"),  # the scaled screens and two monitors, on openbox and kwin
]

if __name__ == "__main__":
    print(";".join(part for row in DESKTOPS for part in row), end="")
