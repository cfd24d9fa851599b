#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/Image.h"

namespace engine {

// Turns SVG art into pixels at the size it is shown at. Pictures loaded from files are cached by
// path and pixel size, so a picture shown twice at one size is rasterized once.
// Failures are logged once per call and give null. Not thread-safe.
class SvgRasterizer {
  public:
    struct Size {
        double width = 0;
        double height = 0;
    };

    // The picture stretched to fill width x height pixels.
    std::shared_ptr<const Image> Rasterize(const std::string& path, int width, int height);
    // The same for SVG text in memory (generated art); not cached.
    std::shared_ptr<const Image> RasterizeSource(std::string_view svg, int width, int height);

    // The size the document declares, in pixels at 96 dpi: its width and height, else its viewBox.
    std::optional<Size> NaturalSize(const std::string& path);

    // Drops every cached picture; the counters keep counting.
    void Clear() { cache_.clear(); }
    long CacheHits() const { return hits_; }
    long CacheMisses() const { return misses_; }

  private:
    using Key = std::tuple<std::string, int, int>;

    std::map<Key, std::shared_ptr<const Image>> cache_;
    long hits_ = 0;
    long misses_ = 0;
};

}  // namespace engine
