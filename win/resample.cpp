// SPDX-License-Identifier: GPL-3.0-or-later
#include "win/resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Eight bits each, with the top byte averaged like the others.
constexpr int CHANNELS = 4;

// One destination pixel's share of a run of source pixels along one direction.
struct Span {
    // The source index that weights[0] belongs to; the rest follow on without a gap.
    int first = 0;
    std::vector<double> weights;
};

// The source pixels each of count destination pixels covers, with weights adding up to one.
std::vector<Span> Spans(int sourceCount, int count) {
    std::vector<Span> spans(static_cast<std::size_t>(count));
    // From 3 pixels to 2 the step is 1.5: the first takes pixel 0 at 2/3 and pixel 1 at 1/3, the
    // second pixel 1 at 1/3 and pixel 2 at 2/3.
    const double step = static_cast<double>(sourceCount) / count;
    for (int i = 0; i < count; ++i) {
        const double begin = i * step;
        // Keeps a rounding error from reaching past the last source pixel.
        const double end = std::min((i + 1) * step, static_cast<double>(sourceCount));
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(std::floor(begin));
        // An end exactly on a boundary leaves out the next pixel: 3.0 gives last = 2. The maximum
        // keeps at least one pixel in the span.
        const int last = std::max(span.first, static_cast<int>(std::ceil(end)) - 1);
        for (int j = span.first; j <= last; ++j) {
            const double covered = std::min(end, j + 1.0) - std::max(begin, static_cast<double>(j));
            span.weights.push_back(covered / (end - begin));
        }
    }
    return spans;
}

// Channel 0 is the lowest byte, blue.
double Channel(std::uint32_t pixel, int channel) {
    return static_cast<double>((pixel >> (8 * channel)) & 0xFF);
}

} // namespace

// Works in two passes, so a pixel costs its columns plus its rows, not their product. The source
// must hold width * height pixels; a size of zero or less on either side gives an empty picture.
Pixels ResampleByArea(const Pixels& source, int width, int height) {
    Pixels result{width, height, {}};
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0) {
        result.width = result.height = 0;
        return result;
    }
    const std::vector<Span> columns = Spans(source.width, width);
    const std::vector<Span> rows = Spans(source.height, height);
    // Across first, into one row of channel sums per source row; then down.
    const std::size_t across = static_cast<std::size_t>(width) * CHANNELS;
    // Starts at zero, as the sums are added into it. Keeping doubles means rounding happens just
    // once, at the end.
    std::vector<double> narrowed(across * static_cast<std::size_t>(source.height));
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* in = &source.data[static_cast<std::size_t>(y) * source.width];
        double* out = &narrowed[static_cast<std::size_t>(y) * across];
        for (int x = 0; x < width; ++x) {
            const Span& span = columns[static_cast<std::size_t>(x)];
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint32_t pixel = in[span.first + static_cast<int>(k)];
                for (int c = 0; c < CHANNELS; ++c) {
                    out[x * CHANNELS + c] += span.weights[k] * Channel(pixel, c);
                }
            }
        }
    }
    result.data.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const Span& span = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            for (int c = 0; c < CHANNELS; ++c) {
                double sum = 0;
                for (std::size_t k = 0; k < span.weights.size(); ++k) {
                    const std::size_t row = static_cast<std::size_t>(span.first) + k;
                    // Goes down one column of the narrowed rows, weighting each by its share of
                    // the height.
                    sum += span.weights[k] * narrowed[row * across + x * CHANNELS + c];
                }
                // Rounds to the nearest value, 254.6 to 255; the clamp keeps a channel from
                // spilling into the next one's bits.
                const auto value =
                    static_cast<std::uint32_t>(std::lround(std::clamp(sum, 0.0, 255.0)));
                pixel |= value << (8 * c);
            }
            result.data[static_cast<std::size_t>(y) * width + x] = pixel;
        }
    }
    return result;
}
