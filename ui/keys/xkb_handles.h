// SPDX-License-Identifier: GPL-3.0-or-later
// Owners of libxkbcommon's reference-counted context and keymap: each gives its reference
// back when it goes.
#pragma once

#include <memory>
#include <xkbcommon/xkbcommon.h>

struct XkbContextUnref {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct XkbKeymapUnref {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};

using XkbContext = std::unique_ptr<xkb_context, XkbContextUnref>;
using XkbKeymap = std::unique_ptr<xkb_keymap, XkbKeymapUnref>;
