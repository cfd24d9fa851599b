#include "engine/video/TextureCache.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/services/Log.h"

namespace engine {

namespace {

// What renderers and SDL's fast software blitters work in; converting once at upload is far cheaper
// than converting on every draw.
constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_ARGB8888;

bool IsOpaque(const Image& image) {
    const auto& bytes = image.Bytes();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.uploaded.texture) SDL_DestroyTexture(entry.uploaded.texture);
    }
}

TextureCache::Uploaded TextureCache::Get(const std::shared_ptr<const Image>& image) {
    if (!image || image->Empty()) return {};
    auto found = entries_.find(image.get());
    // A dropped picture's address may come back for a new one: its old texture shows the old pixels.
    if (found != entries_.end() && found->second.image.expired()) {
        if (found->second.uploaded.texture) SDL_DestroyTexture(found->second.uploaded.texture);
        entries_.erase(found);
        found = entries_.end();
    }
    if (found == entries_.end()) {
        found = entries_.emplace(image.get(), Entry{image, Upload(*image)}).first;
    }
    return found->second.uploaded;
}

void TextureCache::DropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            if (it->second.uploaded.texture) SDL_DestroyTexture(it->second.uploaded.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TextureCache::Uploaded TextureCache::Upload(const Image& image) {
    ++uploads_;
    std::vector<std::uint8_t> pixels(image.Bytes().size());
    const bool converted =
        SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Bytes().data(),
                          image.Pitch(), kFormat, pixels.data(), image.Pitch()) == 0;
    SDL_Texture* texture = converted ? SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC,
                                                         image.Width(), image.Height())
                                     : nullptr;
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels.data(), image.Pitch()) == 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return {texture, IsOpaque(image)};
    }
    Log::Error("Renderer: cannot upload a " + std::to_string(image.Width()) + "x" +
               std::to_string(image.Height()) + " picture: " + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return {};
}

}  // namespace engine
