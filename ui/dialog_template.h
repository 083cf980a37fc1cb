// Dialog templates as data: items placed in dialog units of the template font, and the
// conversion of those units to pixels.
#pragma once

#include <QRect>
#include <span>

// Dialog base units of the 9-point template face at 96 dots per inch: 6 x 12 pixels, so
// one dialog unit is 1.5 pixels across and down.
constexpr int DLU_BASE_X = 6;
constexpr int DLU_BASE_Y = 12;

struct DluRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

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

// Each value converted on its own: base units / 4 across, / 8 down, halves away from zero.
int DluToPixelsX(int dlu);
int DluToPixelsY(int dlu);
QRect DluToPixels(const DluRect& rect);

// The main window IDD_PRACTICE.
extern const DialogTemplate PRACTICE_TEMPLATE;
