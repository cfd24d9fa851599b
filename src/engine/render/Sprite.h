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

    bool isVector() const { return !svgPath.empty() || !svgSource.empty(); }
};

}  // namespace engine
