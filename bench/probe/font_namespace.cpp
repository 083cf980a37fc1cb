// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program in a mount namespace of its own where /usr/share/fonts is another folder, with
// some of the machine's font files bound onto their places in it, and fontconfig's system cache
// folder another too: the benchmark's minimal font set, with no package removed.
//   font_namespace FOLDER CACHE_FOLDER FONT_FILE ... -- PROGRAM [ARG ...]
// Each FONT_FILE (under /usr/share/fonts) is bound onto its placeholder in FOLDER first. One
// process that execs the program, so the program keeps its pid and pays no shell's start.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr std::string_view FONT_ROOT = "/usr/share/fonts";

bool Write(const char* path, const std::string& text) {
    FILE* file = std::fopen(path, "w");
    if (!file)
        return false;
    const bool ok = std::fputs(text.c_str(), file) >= 0;
    return std::fclose(file) == 0 && ok;
}

bool Bind(const std::string& from, const std::string& onto, unsigned long flags = 0) {
    if (mount(from.c_str(), onto.c_str(), nullptr, MS_BIND | flags, nullptr) == 0)
        return true;
    std::fprintf(stderr, "font_namespace: %s onto %s: %s\n", from.c_str(), onto.c_str(),
                 std::strerror(errno));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: font_namespace FOLDER CACHE_FOLDER FONT_FILE ... -- PROGRAM\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string cache = argv[2];
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    // In a user namespace of its own, as the same user, which may make mounts in its mount
    // namespace until it execs the program.
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !Write("/proc/self/setgroups", "deny") ||
        !Write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1\n") ||
        !Write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1\n")) {
        std::perror("font_namespace: namespaces");
        return 1;
    }
    int arg = 3;
    for (; arg < argc && std::string_view(argv[arg]) != "--"; ++arg) {
        const std::string_view file = argv[arg];
        if (!file.starts_with(FONT_ROOT) ||
            !Bind(argv[arg], folder + std::string(file.substr(FONT_ROOT.size()))))
            return 1;
    }
    if (arg + 1 >= argc || !Bind(folder, std::string(FONT_ROOT), MS_REC) ||
        !Bind(cache, "/var/cache/fontconfig"))
        return 1;
    execvp(argv[arg + 1], argv + arg + 1);
    std::perror("font_namespace: exec");
    return 127;
}
