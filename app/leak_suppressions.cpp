// SPDX-License-Identifier: GPL-3.0-or-later
// Built into the sanitizer build only. When the X server goes away, Qt ends the program with
// exit() from inside its event loop: what the libraries below hold for Qt's font database and
// its accessibility bus is then never released, and the leak check would report it. Only
// leaks allocated inside these libraries are let pass; the program's own still count.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
