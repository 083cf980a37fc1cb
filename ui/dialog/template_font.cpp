// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog/template_font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace {

// A Chinese face's ideographic em box reaches 0.12 em below the baseline.
constexpr qreal IDEOGRAPHIC_ASCENT = 0.88;

bool Dense(qreal devicePixelRatio) {
    return devicePixelRatio > 1;
}

} // namespace

QFont TemplateFont(qreal devicePixelRatio) {
    QFont font;
    if (Dense(devicePixelRatio)) {
        // The Song face stays behind it for any character the Hei face lacks.
        font.setFamilies(
            {QString::fromUtf8(DENSE_TEMPLATE_FACE), QString::fromUtf8(TEMPLATE_FACE)});
        font.setStyleStrategy(QFont::PreferAntialias);
        font.setHintingPreference(QFont::PreferVerticalHinting);
    } else {
        font.setFamilies({QString::fromUtf8(TEMPLATE_FACE)});
        font.setStyleStrategy(QFont::NoAntialias);
    }
    font.setPixelSize(TEMPLATE_FONT_PIXELS);
    return font;
}

QFont TemplateFont() {
    return TemplateFont(qGuiApp ? qGuiApp->devicePixelRatio() : 1);
}

QString TemplateFace() {
    return TemplateFont().families().constFirst();
}

bool TemplateFontFound() {
    return QFontInfo(TemplateFont()).family() == TemplateFace();
}

qreal TemplateBaseline(const QFont& font) {
    const QFontMetricsF metrics(font);
    // The strike's ascent and descent fill the cell; an outline face's line is taller.
    return metrics.height() <= TEMPLATE_FONT_PIXELS ? metrics.ascent()
                                                    : TEMPLATE_FONT_PIXELS * IDEOGRAPHIC_ASCENT;
}
