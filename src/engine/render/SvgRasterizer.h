#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/Image.h"

namespace engine {

// Turns SVG art into pixels at the size it is shown at. Pictures loaded from files are cached by
// path and pixel size, so a picture shown twice at one size is rasterized once; the cache holds at
// most its budget of pixels and forgets the least recently used first.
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

    // A full-screen backdrop at 1920 x 1080 is 8 MiB: room for two, and the small art of a scene.
    static constexpr std::size_t kDefaultBudgetBytes = 24u << 20;

    // Drops every cached picture; the counters keep counting.
    void Clear();
    // Forgets the least recently used pictures until the cache holds at most this many bytes.
    void SetBudget(std::size_t bytes);
    std::size_t cachedBytes() const { return bytes_; }
    std::size_t cachedPictures() const { return cache_.size(); }
    long CacheHits() const { return hits_; }
    long CacheMisses() const { return misses_; }

  private:
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        std::shared_ptr<const Image> image;
        std::list<Key>::iterator use;
    };

    void Keep(const Key& key, std::shared_ptr<const Image> image);
    void Trim();

    std::map<Key, Entry> cache_;
    // Most recently used first.
    std::list<Key> uses_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = kDefaultBudgetBytes;
    long hits_ = 0;
    long misses_ = 0;
};

}  // namespace engine
