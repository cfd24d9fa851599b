/*
 * Resampling works per axis: the overlap of new pixels with old ones is computed once for columns
 * and once for rows, and each output pixel multiplies the two weights to get the covered area.
 * Colours are summed in proportion to alpha, then divided by it again, so transparent pixels don't
 * tint their neighbours.
 */
#include "FrameScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace videorec {

namespace {

struct Tap {
    int index;
    double weight;
};

// For each new pixel along one axis, the old pixels it covers and how much of each.
std::vector<std::vector<Tap>> TapsAlong(int newSize, double start, double step, int oldSize) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(newSize));
    for (int i = 0; i < newSize; ++i) {
        const double low = start + i * step, high = low + step;
        // With start 0 and step 1.5, new pixel 1 spans 1.5 to 3 and takes 0.5 of old pixel 1 and
        // all of old pixel 2.
        for (int old = static_cast<int>(std::floor(low)); old < high; ++old) {
            const double weight = std::min(high, old + 1.0) - std::max(low, static_cast<double>(old));
            if (weight > 1e-9)
                taps[static_cast<std::size_t>(i)].push_back({std::clamp(old, 0, oldSize - 1), weight});
        }
    }
    return taps;
}

std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

engine::Image ScaleToCover(const engine::Image& source, int width, int height) {
    engine::Image result(width, height);
    // Returning here keeps zero sizes out of the divisions and the index clamp below.
    if (source.Empty() || result.Empty()) return result;
    // Old pixels per new pixel, the same on both axes; the smaller one is filled exactly.
    const double step =
        std::min(static_cast<double>(source.Width()) / width, static_cast<double>(source.Height()) / height);
    // Scaling 1920x1080 to 480x480 gives step 2.25, so columns start at (1920 - 1080) / 2 = 420
    // and rows at 0.
    const auto columns = TapsAlong(width, (source.Width() - width * step) / 2, step, source.Width());
    const auto rows = TapsAlong(height, (source.Height() - height * step) / 2, step, source.Height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double red = 0, green = 0, blue = 0, alpha = 0, area = 0;
            for (const Tap& row : rows[static_cast<std::size_t>(y)]) {
                for (const Tap& column : columns[static_cast<std::size_t>(x)]) {
                    const engine::Rgba8 pixel = source.At(column.index, row.index);
                    const double weight = row.weight * column.weight;
                    const double opacity = weight * pixel.a;
                    red += opacity * pixel.r;
                    green += opacity * pixel.g;
                    blue += opacity * pixel.b;
                    alpha += opacity;
                    area += weight;
                }
            }
            // Nothing visible is covered, and dividing by alpha would fail.
            if (alpha <= 0) continue;
            result.Set(
                x, y,
                {ToByte(red / alpha), ToByte(green / alpha), ToByte(blue / alpha), ToByte(alpha / area)});
        }
    }
    return result;
}

}  // namespace videorec
