// The program's own frame lines in whole device pixels: one pixel on an ordinary screen, as
// many as fit into one pixel on a denser one, so no line gets a half-tone edge.
#pragma once

#include <QtGlobal>

int FrameLinePixels(qreal devicePixelRatio);
