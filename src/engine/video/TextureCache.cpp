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

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), software_(IsSoftware(renderer)) {}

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
        found = entries_.emplace(image.get(), Entry{image, Upload(*image), frame_}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.uploaded;
}

void TextureCache::Touch(const Image* image) {
    if (const auto found = entries_.find(image); found != entries_.end()) found->second.lastUsed = frame_;
}

void TextureCache::DropUnused() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired() || frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.uploaded.texture) SDL_DestroyTexture(it->second.uploaded.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// A software texture is a picture in memory that can be written in place; a GPU's gets a converted
// copy, since SDL keeps a streaming texture's pixels in memory for good.
bool TextureCache::Fill(SDL_Texture* texture, const Image& image) const {
    if (software_) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
        const bool converted =
            SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Bytes().data(),
                              image.Pitch(), kFormat, pixels, pitch) == 0;
        SDL_UnlockTexture(texture);
        return converted;
    }
    std::vector<std::uint8_t> pixels(image.Bytes().size());
    return SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Bytes().data(),
                             image.Pitch(), kFormat, pixels.data(), image.Pitch()) == 0 &&
           SDL_UpdateTexture(texture, nullptr, pixels.data(), image.Pitch()) == 0;
}

TextureCache::Uploaded TextureCache::Upload(const Image& image) {
    ++uploads_;
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, kFormat, software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, image.Width(),
        image.Height());
    if (texture && Fill(texture, image)) {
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
