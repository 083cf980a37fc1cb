/*
 * Rounds the pixel ratio down to a line width, at least one.
 */
#include "ui/frame_line.h"

#include <algorithm>
#include <cmath>

int FrameLinePixels(qreal devicePixelRatio) {
    return std::max(1, int(std::floor(devicePixelRatio)));
}
