// SPDX-License-Identifier: GPL-3.0-or-later
// Whether an image file the generator wrote is the committed one.
#pragma once

#include <string>

// Anti-aliased drawing goes through code that Qt picks by processor, and its rounding may differ
// by one level, so each pixel channel may differ by one. Everything else is exact: a BMP's
// headers byte for byte, a PNG's size, pixel format and resolution, and every byte of an ICO,
// whose palette art has hard edges. Returns what differs, or nothing on a match.
std::string ArtMismatch(const std::string& generated, const std::string& committed);
