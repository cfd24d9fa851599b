/*
 * Stores and composites RGBA pixels in one contiguous byte vector. At and Set check bounds on each
 * access, while DrawOver clips its rectangle first and then blends pixel by pixel through Over.
 * BleedIntoTransparentEdges recolours invisible pixels in place.
 */
#include "engine/render/Image.h"

#include <algorithm>

namespace engine {

namespace {

// Porter-Duff "source over" on straight-alpha pixels.
Rgba8 Over(Rgba8 src, Rgba8 dst) {
    // These two exits also keep outAlpha above 0, so the division below has a nonzero divisor.
    if (src.a == 255 || dst.a == 0) return src;
    if (src.a == 0) return dst;
    // Weights and the resulting alpha in units of 1/(255*255).
    const int dstWeight = dst.a * (255 - src.a);
    // Source alpha 128 over opaque: dstWeight = 255 * 127 = 32385 and outAlpha = 32640 + 32385 =
    // 65025, which becomes alpha 255; red 255 over 0 gives 128.
    const int outAlpha = src.a * 255 + dstWeight;
    auto channel = [&](std::uint8_t s, std::uint8_t d) {
        return static_cast<std::uint8_t>((s * src.a * 255 + d * dstWeight + outAlpha / 2) / outAlpha);
    };
    return {channel(src.r, dst.r), channel(src.g, dst.g), channel(src.b, dst.b),
            static_cast<std::uint8_t>((outAlpha + 127) / 255)};
}

}  // namespace

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * height_ * 4, 0) {
    // A 5x0 request becomes 0x0, so both sizes are zero or neither is.
    if (width_ == 0 || height_ == 0) width_ = height_ = 0;
}

Rgba8 Image::At(int x, int y) const {
    if (!Contains(x, y)) return {};
    const std::uint8_t* p = Row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 pixel) {
    if (!Contains(x, y)) return;
    std::uint8_t* p = Row(y) + x * 4;
    p[0] = pixel.r;
    p[1] = pixel.g;
    p[2] = pixel.b;
    p[3] = pixel.a;
}

void Image::DrawOver(const Image& source, int x, int y) {
    const int top = std::max(y, 0);
    const int bottom = std::min(y + source.Height(), height_);
    const int left = std::max(x, 0);
    // A source 10 wide at x = -3 over a picture 8 wide covers columns 0 to 6, starting from source
    // column 3.
    const int right = std::min(x + source.Width(), width_);
    for (int row = top; row < bottom; ++row) {
        for (int col = left; col < right; ++col) {
            Set(col, row, Over(source.At(col - x, row - y), At(col, row)));
        }
    }
}

void Image::BleedIntoTransparentEdges() {
    constexpr int kNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = Row(y);
        for (int x = 0; x < width_; ++x) {
            std::uint8_t* pixel = row + x * 4;
            if (pixel[3] != 0) continue;
            unsigned sum[3] = {0, 0, 0};
            unsigned count = 0;
            for (const auto& offset : kNeighbours) {
                const int nx = x + offset[0], ny = y + offset[1];
                if (!Contains(nx, ny)) continue;
                const std::uint8_t* neighbour = Row(ny) + nx * 4;
                // Filled pixels keep alpha 0 and are skipped here, so colour spreads by one pixel
                // only and the visiting order does not matter.
                if (neighbour[3] == 0) continue;
                for (int c = 0; c < 3; ++c) sum[c] += neighbour[c];
                ++count;
            }
            if (count == 0) continue;
            // Adding count / 2 rounds to nearest: a sum of 301 from 2 neighbours gives 302 / 2 =
            // 151.
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
}

}  // namespace engine
