// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/session_bus.h"

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// D-Bus's launcher of a bus for the display, and where Debian's D-Bus looks for it first.
constexpr char LAUNCHER[] = "dbus-launch";
constexpr char LAUNCHER_FOLDER[] = "/usr/bin";
// The user's bus socket in the runtime folder.
constexpr char USER_BUS[] = "/bus";
// A socket path that cannot exist, under a file.
constexpr char NO_BUS[] = "unix:path=/dev/null/no-session-bus";

bool IsSocket(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

SessionBusPlaces SystemSessionBusPlaces() {
    SessionBusPlaces places{
        std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"), {LAUNCHER_FOLDER}};
    // As a program is looked up without PATH, when it is not set.
    const char* search = std::getenv("PATH");
    const std::string path = search ? search : "/bin:/usr/bin";
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        places.launcherFolders.push_back(end > start ? path.substr(start, end - start) : ".");
        start = end + 1;
    }
    return places;
}

bool SessionBusUnreachable(const SessionBusPlaces& places) {
    if (places.address || (places.runtime && IsSocket(std::string(places.runtime) + USER_BUS)))
        return false;
    for (const std::string& folder : places.launcherFolders) {
        if (access((folder + '/' + LAUNCHER).c_str(), X_OK) == 0)
            return false;
    }
    return true;
}

void SkipUnreachableSessionBus() {
    if (SessionBusUnreachable(SystemSessionBusPlaces()))
        setenv("DBUS_SESSION_BUS_ADDRESS", NO_BUS, 0);
}
