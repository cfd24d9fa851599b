#include "engine/video/TextureCache.h"

namespace engine {

std::shared_ptr<const PictureTexture> TextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!image || image->Empty()) return nullptr;
    auto found = entries_.find(image.get());
    // A dropped picture's address may come back for a new one: its old texture shows the old pixels.
    if (found != entries_.end() && found->second.image.expired()) {
        entries_.erase(found);
        found = entries_.end();
    }
    if (found == entries_.end()) {
        ++uploads_;
        found = entries_.emplace(image.get(), Entry{image, PictureTexture::Upload(renderer_, *image), frame_})
                    .first;
    }
    found->second.lastUsed = frame_;
    return found->second.texture;
}

void TextureCache::DropUnused() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& entry) {
        return entry.second.image.expired() || frame_ - entry.second.lastUsed > kKeepFrames;
    });
}

}  // namespace engine
