/*
 * Requests the template face by name and pixel size, and detects a substitute by comparing the
 * resolved family.
 */
#include "ui/template_font.h"

#include <QFontInfo>

QFont TemplateFont() {
    QFont font(QString::fromUtf8(TEMPLATE_FACE));
    font.setPixelSize(TEMPLATE_FONT_PIXELS);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

bool TemplateFontFound() {
    return QFontInfo(TemplateFont()).family() == QString::fromUtf8(TEMPLATE_FACE);
}
