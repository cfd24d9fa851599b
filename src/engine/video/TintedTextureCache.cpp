#include "engine/video/TintedTextureCache.h"

#include <iterator>

namespace engine {

namespace {

std::uint32_t Pack(Rgba8 c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

}  // namespace

std::shared_ptr<const PictureTexture> TintedTextureCache::Get(
    const std::shared_ptr<const PictureTexture>& texture, Rgba8 tint) {
    if (!texture) return nullptr;
    Copy& copy = copies_[{texture.get(), Pack(tint)}];
    // A new slot, or one left by a dropped texture whose address came back. A copy that failed is not
    // tried again while it is asked for.
    if (copy.source.expired()) copy = {texture, texture->Tinted(tint)};
    copy.drawn = true;
    return copy.tinted;
}

void TintedTextureCache::EndFrame() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (!it->second.drawn) {
            it = copies_.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
}

}  // namespace engine
