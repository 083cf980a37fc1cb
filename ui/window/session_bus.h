// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's session bus, which Qt's accessibility bridge asks for at the first widget,
// while the window waits. Without an address or the user's bus socket, D-Bus tries to start a
// bus for the display with its launcher program; where no launcher is installed, that is a
// process started for nothing on every start. The bus is then named as one that is not there,
// so D-Bus gives up at once, as it would have after the launch. Wherever a bus can be reached
// or started, nothing changes.
#pragma once

#include <string>
#include <vector>

// Where D-Bus looks for the session bus, from the environment and the system.
struct SessionBusPlaces {
    const char* address; // DBUS_SESSION_BUS_ADDRESS, or null
    const char* runtime; // XDG_RUNTIME_DIR, which holds the user's bus socket, or null
    std::vector<std::string> launcherFolders; // D-Bus's own folder, then PATH's
};

SessionBusPlaces SystemSessionBusPlaces();

// Whether no session bus can be reached or started from these places.
bool SessionBusUnreachable(const SessionBusPlaces& places);

// Names the unreachable bus, before the QApplication; the environment is left alone otherwise.
void SkipUnreachableSessionBus();
