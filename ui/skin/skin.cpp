// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skin/skin.h"

#include "res/palette_qt.h"
#include "res/skin_metrics.h"
#include "ui/dialog/template_font.h"

#include <QApplication>
#include <QColor>

namespace {

// @NAME@ stands for the palette's colour or the skin's size in pixels of that name, and
// @TEMPLATE_FONT_PIXELS@ for the face's size, a menu row's text line.
constexpr char SKIN_STYLE[] = R"(
QDialog, QMessageBox {
    background: @PANEL_INTERIOR@;
}
QLabel {
    background: transparent;
    color: @LABEL_INK@;
}
QLineEdit {
    background: @FIELD_GROUND@;
    color: @FIELD_INK@;
    border: 1px solid transparent; /* the field draws its frame (ui/dialog/direct_edit.h) */
    padding: 0px 1px;
    selection-background-color: @BUTTON_FRAME@;
    selection-color: @SELECTION_INK@;
}
QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @BUTTON_TOP@, stop:1 @BUTTON_BOTTOM@);
    border: 1px solid @BUTTON_FRAME@;
    border-radius: 2px;
    color: @LABEL_INK@;
    min-width: @PUSH_BUTTON_MIN_WIDTH@px;
    padding: @PUSH_BUTTON_PADDING_Y@px @PUSH_BUTTON_PADDING_X@px;
}
QPushButton#templateButton {
    min-width: 0px;
    padding: 0px;
}
QPushButton:hover {
    border-color: @FRAME_EDGE@;
}
QPushButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @BUTTON_BOTTOM@, stop:1 @BUTTON_PRESSED_BOTTOM@);
}
QPushButton:focus {
    border-color: @FIELD_FRAME_FOCUS@;
}
QPushButton:default {
    border: 2px solid @FIELD_FRAME_FOCUS@;
}
#frameEdge {
    background: @FRAME_EDGE@;
}
#caption {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @CAPTION_BAR_TOP@, stop:1 @CAPTION_BAR_BOTTOM@);
    border-bottom: 1px solid @FRAME_EDGE@;
}
#captionText {
    color: @CAPTION_BAR_INK@;
}
#caption QToolButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 @BUTTON_TOP@, stop:1 @BUTTON_BOTTOM@);
    border: 1px solid @FRAME_EDGE@;
    border-radius: 3px;
}
#caption QToolButton:hover {
    background: @BUTTON_TOP@;
}
#caption QToolButton#captionClose:hover {
    background: @CLOSE_BOX_HOT@;
}
QMenu {
    background: @MENU_GROUND@;
    border: 1px solid @FIELD_FRAME@;
    color: @LABEL_INK@;
}
QMenu::item {
    padding: @MENU_ROW_PADDING_Y@px @MENU_ROW_PADDING_RIGHT@px @MENU_ROW_PADDING_Y@px @MENU_ROW_PADDING_LEFT@px;
    height: @TEMPLATE_FONT_PIXELS@px;
}
QMenu::item:selected {
    background: @MENU_SELECTED@;
}
QMenu::separator {
    height: 1px;
    background: @BUTTON_BOTTOM@;
    margin: @MENU_SEPARATOR_MARGIN_Y@px @MENU_SEPARATOR_MARGIN_X@px;
}
)";

// Each entry of the two lists expands to one replace over the whole sheet. The closing @ is part
// of the search text, so @FIELD_FRAME@ does not match inside @FIELD_FRAME_FOCUS@. A placeholder
// with no entry in the lists would stay in the sheet as it is, so a new one needs its entry too.
QString SkinStyle() {
    QString style = QString::fromUtf8(SKIN_STYLE);
// The # operator makes the search text from the entry's name, while ToQColor reads the constant of
// that name; the three channel parameters go unused. QColor::name() writes the colour as #rrggbb.
#define REPLACE_COLOUR(colour, red, green, blue)                                                   \
    style.replace(QStringLiteral("@" #colour "@"), ToQColor(colour).name());
// The number comes from the named constant, not from the pixels parameter.
#define REPLACE_SIZE(name, pixels)                                                                 \
    style.replace(QStringLiteral("@" #name "@"), QString::number(name));
    // The 0 in the last call merely fills that unused parameter: a constant of 12 still yields
    // "height: 12px".
    PALETTE_COLOURS(REPLACE_COLOUR)
    SKIN_SIZES(REPLACE_SIZE)
    REPLACE_SIZE(TEMPLATE_FONT_PIXELS, 0)
#undef REPLACE_COLOUR
#undef REPLACE_SIZE
    return style;
}

} // namespace

// Needs the QApplication to exist already: without one the cast gives null and nothing is styled.
void SkinH_Attach() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    const QString style = SkinStyle();
    // Setting a style sheet makes Qt restyle every widget, so an equal sheet is not set again. The
    // test is on the text itself, not on a flag: had another sheet replaced the skin, a call would
    // put the skin and the font back.
    if (app && app->styleSheet() != style) {
        app->setStyleSheet(style);
        // The menus and every box in the window's face.
        app->setFont(TemplateFont());
    }
}
