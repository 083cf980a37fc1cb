// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/button_face.h"

#include "res/palette_qt.h"

namespace button_face {

// Blends in floating point rather than whole 8-bit steps; t is not clamped here, and the result is
// opaque because no alpha is passed on.
QColor Mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor Gradient(qreal t) {
    return Mix(ToQColor(BUTTON_TOP), ToQColor(BUTTON_BOTTOM), t);
}

} // namespace button_face
