// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own frame lines in whole device pixels: one pixel on an ordinary screen, as
// many as fit into one pixel on a denser one, so no line gets a half-tone edge.
#pragma once

#include <QRectF>
#include <array>

int FrameLinePixels(qreal devicePixelRatio);

// The four sides of a frame just inside rect, each a strip of FrameLinePixels: a strip as wide
// as whole device pixels covers exactly that many wherever the widget stands.
std::array<QRectF, 4> FrameStrips(const QRectF& rect, qreal devicePixelRatio);
