#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/Rgba8.h"
#include "engine/video/PictureTexture.h"

namespace engine {

// Copies of textures with a colour and alpha multiplied in, for SDL's software renderer, whose
// blitters are several times slower when they modulate than when they only blend. A copy is kept only
// while it is drawn every frame: a fade makes a new one each frame.
class TintedTextureCache {
  public:
    // Null, logged once, when the copy cannot be made.
    std::shared_ptr<const PictureTexture> Get(const std::shared_ptr<const PictureTexture>& texture,
                                              Rgba8 tint);
    // Drops the copies that were not drawn since the previous call.
    void EndFrame();

    std::size_t size() const { return copies_.size(); }

  private:
    struct Copy {
        std::weak_ptr<const PictureTexture> source;
        std::shared_ptr<const PictureTexture> tinted;
        bool drawn = true;
    };
    using Key = std::pair<const PictureTexture*, std::uint32_t>;

    std::map<Key, Copy> copies_;
};

}  // namespace engine
