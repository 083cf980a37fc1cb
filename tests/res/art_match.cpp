// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/res/art_match.h"

#include "tests/res/art_reader.h"

#include <QImage>
#include <cstdlib>

namespace {

// Compares two image files by the kind the committed name ends in and describes the first
// difference, or returns empty text for a match. BMP and PNG pixels may each be off by this much
// per channel, while headers, dimensions and files of other kinds must agree exactly.
constexpr int RENDERING_SLACK = 1;

bool Near(int a, int b) {
    return std::abs(a - b) <= RENDERING_SLACK;
}

std::string BmpMismatch(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // The file header takes 14 bytes, and the pixel offset read next lies inside it.
    if (a.size() != b.size() || a.size() < 14)
        return "file sizes differ";
    const std::size_t pixels = Le32(b, 10);
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Everything before the pixel offset is compared exactly, that offset included, so both
        // files place their pixels alike.
        if (i < pixels ? a[i] != b[i] : !Near(a[i], b[i]))
            return (i < pixels ? "header byte " : "pixel byte ") + std::to_string(i) + " differs";
    }
    return {};
}

std::string PngMismatch(const std::string& generated, const std::string& committed) {
    const QImage a(QString::fromStdString(generated), "png");
    const QImage b(QString::fromStdString(committed), "png");
    if (a.isNull() || b.isNull())
        return "not a PNG";
    // Has to come before the pixel loop, which uses the first image's dimensions to read both.
    if (a.size() != b.size() || a.format() != b.format())
        return "size or pixel format differs";
    if (a.dotsPerMeterX() != b.dotsPerMeterX() || a.dotsPerMeterY() != b.dotsPerMeterY())
        return "resolution differs";
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (!Near(qRed(p), qRed(q)) || !Near(qGreen(p), qGreen(q)) ||
                !Near(qBlue(p), qBlue(q)) || !Near(qAlpha(p), qAlpha(q)))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        }
    }
    return {};
}

bool EndsWith(const std::string& name, const std::string& suffix) {
    // The length test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix.
    return name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

std::string ArtMismatch(const std::string& generated, const std::string& committed) {
    if (EndsWith(committed, ".png"))
        return PngMismatch(generated, committed);
    const std::vector<std::uint8_t> a = ReadBytes(generated);
    const std::vector<std::uint8_t> b = ReadBytes(committed);
    if (EndsWith(committed, ".bmp"))
        return BmpMismatch(a, b);
    return a == b ? std::string() : "bytes differ";
}
