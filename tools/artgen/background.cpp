// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/background.h"

#include "tools/artgen/art_style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

namespace {

// xorshift32: the landscape is the same on every run and every platform's C library.
class Random {
public:
    // The seed must not be zero: the shifts and xors turn zero into zero, so the state would never
    // move and uniform() would return low each time.
    explicit Random(std::uint32_t seed) : m_state(seed) {}
    // Each call steps the shared state once, so adding, dropping or moving a call changes whatever
    // is drawn after it.
    qreal uniform(qreal low, qreal high) {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return low + (high - low) * (m_state / 4294967296.0);
    }

private:
    std::uint32_t m_state;
};

constexpr int W = art::BACKGROUND_WIDTH;
constexpr int H = art::BACKGROUND_HEIGHT;

void DrawSky(QPainter& p) {
    // The gradient ends at MEADOW_TOP; below that its last colour continues, which fills the dips
    // of the meadow's wavy edge.
    QLinearGradient sky(0, 0, 0, art::MEADOW_TOP);
    sky.setColorAt(0, QColor(176, 220, 160));
    sky.setColorAt(0.45, QColor(206, 236, 194));
    sky.setColorAt(1, QColor(230, 245, 220));
    p.fillRect(0, 0, W, H, sky);
}

// A soft puff of cloud: opaque in the middle, fading to nothing at its rim.
void DrawPuff(QPainter& p, QPointF centre, qreal radius, qreal squash, const QColor& colour) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, colour);
    glow.setColorAt(0.55, QColor(colour.red(), colour.green(), colour.blue(), 236));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.save();
    // Read upwards: the centre moves to the origin, the height shrinks, and the centre moves back,
    // so the puff flattens in place. The gradient is squashed with the ellipse and still reaches
    // zero at its rim.
    p.translate(centre);
    p.scale(1, squash);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// A white puff over a faint grey-green one a little lower, which gives the cloud its belly.
void DrawShadedPuff(QPainter& p, QPointF centre, qreal radius, qreal squash) {
    // The squash flattens the puffs but not the offset. With radius 50 and squash 0.62 the grey
    // one ends 11 + 48 * 0.62 = 40.8 below the centre and the white one 31, so about 10 pixels of
    // grey show.
    DrawPuff(p, centre + QPointF(0, radius * 0.22), radius * 0.96, squash, QColor(218, 234, 212));
    DrawPuff(p, centre, radius, squash, Qt::white);
}

void DrawClouds(QPainter& p, Random& random) {
    for (qreal x = -20; x < W + 40; x += random.uniform(50, 80))
        DrawShadedPuff(p, {x, random.uniform(-6, 26)}, random.uniform(34, 58), 0.62);
    for (qreal y = 20; y < art::CLOUD_COLUMN_BRIGHT; y += random.uniform(36, 56))
        DrawShadedPuff(p, {random.uniform(680, 760), y}, random.uniform(60, 90), 0.8);
    // Down from the middle the cloud right of the panel is nearly white: the controls stand here.
    for (qreal y = art::CLOUD_COLUMN_BRIGHT; y < art::MEADOW_TOP + 10; y += 24)
        DrawPuff(p, {random.uniform(700, 716), y}, random.uniform(110, 124), 0.9, Qt::white);
}

QPainterPath MeadowShape() {
    QPainterPath path;
    path.moveTo(0, H);
    // The width, 771, is a multiple of 3, so the last sample falls exactly on the right edge;
    // otherwise the line to the corner would slant. The waves stay within 4 of 507, thus between
    // 503 and 511.
    for (int x = 0; x <= W; x += 3) {
        const qreal y =
            art::MEADOW_TOP + 2 + 2.5 * std::sin(x / 71.0) + 1.5 * std::sin(x / 23.0 + 1);
        path.lineTo(x, y);
    }
    path.lineTo(W, H);
    path.closeSubpath();
    return path;
}

void DrawMeadow(QPainter& p) {
    QLinearGradient grass(0, art::MEADOW_TOP - 5, 0, H);
    grass.setColorAt(0, QColor(150, 208, 92));
    grass.setColorAt(1, QColor(86, 160, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(grass);
    p.drawPath(MeadowShape());
}

// A tapering, slightly bent blade standing on (x, base).
void DrawBlade(QPainter& p, qreal x, qreal base, qreal height, qreal bend, const QColor& colour) {
    // Both sides curve to the shared tip at x + bend. Only the brush is set here; the caller must
    // have turned the pen off.
    QPainterPath blade;
    blade.moveTo(x - 1.4, base);
    blade.quadTo(x - 0.6 + bend * 0.3, base - height * 0.6, x + bend, base - height);
    blade.quadTo(x + 0.6 + bend * 0.3, base - height * 0.6, x + 1.4, base);
    blade.closeSubpath();
    p.setBrush(colour);
    p.drawPath(blade);
}

void DrawGrass(QPainter& p, Random& random) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 420; ++i) {
        // The square root pushes values up: a draw of 0.25 gives 0.5, so about a quarter of the
        // blades stand in the left half of the strip and three quarters in the right.
        const qreal x = 430 + (W + 4 - 430) * std::sqrt(random.uniform(0, 1)); // thicker rightwards
        const qreal base = random.uniform(art::MEADOW_TOP + 8, H + 4);
        const qreal lift = (x - 430) / (W - 430); // blades grow taller towards the corner
        const qreal height = random.uniform(6, 14 + 16 * lift);
        const int shade = int(random.uniform(0, 60));
        DrawBlade(p, x, base, height, random.uniform(-5, 5),
                  QColor(60 + shade, 136 + shade, 40 + shade / 2));
    }
}

void DrawLeaves(QPainter& p, Random& random) {
    for (int i = 0; i < 46; ++i) {
        const QPointF at(random.uniform(4, 230), random.uniform(art::MEADOW_TOP + 4, H - 2));
        const qreal length = random.uniform(6, 12);
        p.save();
        p.translate(at);
        p.rotate(random.uniform(-70, 70));
        QPainterPath leaf;
        leaf.moveTo(-length / 2, 0);
        // A quadratic curve rises to half the height of its control point: a leaf 10 long bulges
        // 1.8 to each side.
        leaf.quadTo(0, -length * 0.36, length / 2, 0);
        leaf.quadTo(0, length * 0.36, -length / 2, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(178, 228, 128));
        p.drawPath(leaf);
        p.setPen(QPen(QColor(120, 184, 80), 0.8));
        p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2 - 1, 0));
        p.restore();
    }
}

void DrawPanel(QPainter& p) {
    const QRect frame = art::PANEL_FRAME;
    // Rings outside the frame, fainter the further out.
    constexpr int SHADOW_ALPHA[] = {70, 46, 28, 15, 7};
    for (int d = int(std::size(SHADOW_ALPHA)); d >= 1; --d) {
        const QColor shadow(40, 64, 36, SHADOW_ALPHA[d - 1]);
        const QRect ring = frame.adjusted(-d, -d, d, d);
        p.fillRect(ring.left(), ring.top(), ring.width(), 1, shadow);
        p.fillRect(ring.left(), ring.bottom(), ring.width(), 1, shadow);
        // The sides leave out the corner pixels, which the top and bottom strips already cover;
        // the translucent shadow would be blended twice there.
        p.fillRect(ring.left(), ring.top() + 1, 1, ring.height() - 2, shadow);
        p.fillRect(ring.right(), ring.top() + 1, 1, ring.height() - 2, shadow);
    }
    p.fillRect(frame, art::PANEL_FRAME_COLOUR);
    p.fillRect(frame.adjusted(1, 1, -1, -1), ToQColor(PANEL_INTERIOR));
}

} // namespace

QImage DrawBackground(int scale) {
    QImage image(W * scale, H * scale, QImage::Format_RGB32);
    // Seeded afresh on each call and used in unscaled coordinates, so both densities get the same
    // puffs, leaves and blades.
    Random random(art::LANDSCAPE_SEED);
    QPainter p(&image);
    // The same drawing on a finer grid; the panel's whole-pixel fills stay whole pixels.
    if (scale != 1)
        p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSky(p);
    DrawClouds(p, random);
    DrawMeadow(p);
    DrawLeaves(p, random);
    DrawGrass(p, random);
    p.setRenderHint(QPainter::Antialiasing, false);
    DrawPanel(p);
    p.fillRect(0, 0, W, 1, art::TOP_LINE);
    // Drawn after the top line, so the corner pixel takes this colour. The + 1 includes row
    // LEFT_LINE_BOTTOM itself.
    p.fillRect(0, 0, 1, art::LEFT_LINE_BOTTOM + 1, art::LEFT_LINE);
    return image;
}
