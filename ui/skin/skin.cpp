#include "ui/skin/skin.h"

#include "res/palette_qt.h"
#include "ui/dialog/template_font.h"

#include <QApplication>
#include <QColor>

namespace {

// Greens of the artwork: %1 the panel's pale interior, %2 to %4 the buttons' olive frame and
// gradient, %5 the caption bar's ink.
constexpr char SKIN_STYLE[] = R"(
QDialog, QMessageBox {
    background: %1;
}
QLabel {
    background: transparent;
    color: #1f3312;
}
QLineEdit {
    background: #ffffff;
    color: #000000;
    border: 1px solid transparent; /* the field draws its frame (ui/dialog/direct_edit.h) */
    padding: 0px 1px;
    selection-background-color: %2;
    selection-color: #ffffff;
}
QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4);
    border: 1px solid %2;
    border-radius: 2px;
    color: #1f3312;
    min-width: 64px;
    padding: 3px 10px;
}
QPushButton#templateButton {
    min-width: 0px;
    padding: 0px;
}
QPushButton:hover {
    border-color: #6f9a2a;
}
QPushButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %4, stop:1 #e4f0cf);
}
QPushButton:focus {
    border-color: #3f6a14;
}
QPushButton:default {
    border: 2px solid #3f6a14;
}
#frameEdge {
    background: #6f9a2a;
}
#caption {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c9e39a, stop:1 #8fb84a);
    border-bottom: 1px solid #6f9a2a;
}
#captionText {
    color: %5;
}
#caption QToolButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4);
    border: 1px solid #6f9a2a;
    border-radius: 3px;
}
#caption QToolButton:hover {
    background: %3;
}
#caption QToolButton#captionClose:hover {
    background: #e8a27c;
}
QMenu {
    background: #f7fbf2;
    border: 1px solid #7d9c48;
    color: #1f3312;
}
QMenu::item {
    padding: 3px 24px 3px 20px;
    height: 12px;
}
QMenu::item:selected {
    background: #cfe5a0;
}
QMenu::separator {
    height: 1px;
    background: %4;
    margin: 3px 6px;
}
)";

QString Hex(PaletteColour c) {
    return ToQColor(c).name();
}

} // namespace

void SkinH_Attach() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    const QString style = QString::fromUtf8(SKIN_STYLE)
                              .arg(Hex(PANEL_INTERIOR), Hex(BUTTON_FRAME), Hex(BUTTON_TOP),
                                   Hex(BUTTON_BOTTOM), Hex(CAPTION_BAR_INK));
    if (app && app->styleSheet() != style) {
        app->setStyleSheet(style);
        // The menus and every box in the window's face.
        app->setFont(TemplateFont());
    }
}
