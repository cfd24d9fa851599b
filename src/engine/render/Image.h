#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Rgba8.h"

namespace engine {

// A picture in memory: straight-alpha RGBA, 4 bytes a pixel, rows top to bottom without padding.
class Image {
  public:
    Image() = default;
    // A fully transparent picture; negative sizes count as 0.
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    int Pitch() const { return width_ * 4; }

    // Outside the picture reads as transparent and writes are ignored.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 pixel);

    // Gives fully transparent pixels next to visible ones the average colour of those neighbours (alpha
    // stays 0), so that smooth scaling and turning do not blend a dark fringe into the edges.
    void BleedIntoTransparentEdges();

    // Composites `source` over this picture with its top-left corner at (x, y), clipped to the bounds.
    void DrawOver(const Image& source, int x, int y);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::uint8_t* Row(int y) { return bytes_.data() + static_cast<std::size_t>(y) * Pitch(); }
    const std::uint8_t* Row(int y) const { return bytes_.data() + static_cast<std::size_t>(y) * Pitch(); }

  private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
