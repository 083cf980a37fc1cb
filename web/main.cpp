// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script calls: the window opens, its buttons and dialog keys give commands,
// and its timers and keys reach the game. Everything runs on the page's one thread.
#include "res/resource_ids.h"
#include "web/practice_dlg.h"

#include <emscripten.h>
#include <memory>

namespace {

std::unique_ptr<CPracticeDlg> s_window;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tapvale_open() {
    s_window.reset();
    s_window = std::make_unique<CPracticeDlg>();
}

// 开始 and 取消 go to the game; 退出, Esc, Enter outside the buttons and the close box close
// the window.
EMSCRIPTEN_KEEPALIVE void tapvale_command(int id) {
    if (!s_window) {
        return;
    }
    if (id == IDC_START) {
        s_window->Run().OnStart();
    } else if (id == IDC_STOP) {
        s_window->Run().OnStop();
    } else {
        s_window.reset();
    }
}

// The one call that may wait on the player: the clock's last tick shows the summary.
EMSCRIPTEN_KEEPALIVE void tapvale_timer(int id) {
    if (s_window) {
        s_window->Run().OnTimer(id);
    }
}

// Every key press the window sees; it counts during a run.
EMSCRIPTEN_KEEPALIVE void tapvale_key(int keyCode) {
    if (s_window && s_window->Run().State().running) {
        s_window->Run().OnKeyDown(keyCode);
    }
}

} // extern "C"
