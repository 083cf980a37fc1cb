// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog templates as data: items placed in dialog units of the template font, and the
// conversion of those units to pixels.
#pragma once

#include "res/dialog_units.h"

#include <QRect>
#include <span>

enum class ItemKind {
    ImageButton, // flat push button showing only its image; never a default button
    Edit,        // bordered single-line field, scrolls horizontally
    Label,       // static text, one line
    WrappingLabel,
};

struct DialogItem {
    int id;
    ItemKind kind;
    const char* text; // UTF-8
    DluRect rect;
    constexpr bool TabStop() const {
        return kind == ItemKind::ImageButton || kind == ItemKind::Edit;
    }
};

struct DialogTemplate {
    DluRect rect; // client area
    const char* caption;
    std::span<const DialogItem> items; // creation and tab order
};

// A template rectangle in pixels.
QRect DluToPixels(const DluRect& rect);

// The main window IDD_PRACTICE.
extern const DialogTemplate PRACTICE_TEMPLATE;
