// SPDX-License-Identifier: GPL-3.0-or-later
// Qt ends the process with an abort and a core dump when its platform plugin cannot start: no
// display to reach, a platform that is not there, a frame buffer or DRM device that cannot be
// opened. While the QApplication is made, this holds Qt's messages back; if the platform
// fails, or starts without a screen, one line naming it and Qt's reason goes to stderr and
// the program ends with status 1. Once a screen is there, the held messages are passed on as
// they came.
#pragma once

class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    // The QApplication is made: without a screen the program ends here; otherwise the usual
    // message handler again, with the held messages.
    void Opened();
};
