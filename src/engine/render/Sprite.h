#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

// A picture the game shows. Vector art is kept as SVG and rasterized at the size it is drawn at;
// bitmaps (PNG files, generated frames, downloads) are kept as pixels.
struct Sprite {
    std::string name;
    std::string svgPath;                 // an SVG file, or
    std::string svgSource;               // SVG text in memory, or
    std::shared_ptr<const Image> image;  // pixels
    Vector2 size;                        // natural size in reference pixels
    Vector2 pivot{0.5f, 0.5f};
    // Nine-patch slicing, in the picture's pixels from each edge: the corners keep their size, the
    // edges stretch one way and the middle both. Only bitmaps are sliced.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        constexpr bool operator==(const Border&) const = default;
    };
    Border border;
    // How many of the picture's pixels make 100 reference pixels when sliced: a larger value
    // draws the corners smaller.
    float pixelsPerUnit = 100;

    bool isVector() const { return !svgPath.empty() || !svgSource.empty(); }
    bool isSliceable() const { return image && border != Border{} && pixelsPerUnit > 0; }
};

}  // namespace engine
