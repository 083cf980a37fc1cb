// Qt ends the process with an abort and a core dump when its window system plugin cannot
// reach a display. While the QApplication is made, this holds Qt's messages back; if the
// display cannot be opened, one line naming it goes to stderr and the program ends with
// status 1. Once the display is open, the held messages are passed on as they came.
#pragma once

class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    // The display is open: the usual message handler again, with the held messages.
    void Opened();
};
