#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

// Turns SVG art into pixels at the size it is shown at. It keeps nothing: the caller keeps what it
// draws (the renderer, as textures). Failures are logged once per call and give null.
class SvgRasterizer {
  public:
    struct Size {
        double width = 0;
        double height = 0;
    };

    // The picture stretched to fill width x height pixels.
    std::shared_ptr<const Image> Rasterize(const std::string& path, int width, int height);
    // The same for SVG text in memory (generated art).
    std::shared_ptr<const Image> RasterizeSource(std::string_view svg, int width, int height);

    // The size the document declares, in pixels at 96 dpi: its width and height, else its viewBox.
    std::optional<Size> NaturalSize(const std::string& path);
};

}  // namespace engine
