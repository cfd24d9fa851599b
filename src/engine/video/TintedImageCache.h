#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/Image.h"

namespace engine {

// Copies of pictures with a colour and alpha multiplied in. SDL's software blitters are several times
// slower when they modulate than when they only blend, so a software renderer draws these copies
// instead. A copy is kept only while it is drawn every frame: a fade makes a new one each frame.
class TintedImageCache {
  public:
    std::shared_ptr<const Image> Get(const std::shared_ptr<const Image>& image, Rgba8 tint);
    // Drops the copies that were not drawn since the previous call.
    void EndFrame();

    std::size_t size() const { return copies_.size(); }

  private:
    struct Copy {
        std::weak_ptr<const Image> source;
        std::shared_ptr<const Image> tinted;
        bool drawn = true;
    };
    using Key = std::pair<const Image*, std::uint32_t>;

    std::map<Key, Copy> copies_;
};

}  // namespace engine
