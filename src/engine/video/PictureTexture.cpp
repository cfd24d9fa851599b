/*
 * Turns images into SDL textures of one pixel format, and makes colour-multiplied copies of them.
 * Upload creates a texture, fills it with converted pixels and notes whether it has any
 * translucency; the wrapper then owns the texture and destroys it with its last shared pointer.
 * Software renderers get streaming textures, which can be locked, and Tinted depends on that: it
 * reads the source's pixels through a lock. The textures must go before the SDL renderer they were
 * made for.
 */
#include "engine/video/PictureTexture.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/Log.h"

namespace engine {

namespace {

// What renderers and SDL's fast software blitters work in; converting once at upload is far cheaper
// than converting on every draw.
constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_ARGB8888;

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Alpha is the fourth byte of each RGBA pixel; one value below 255 settles it.
bool IsOpaque(const Image& image) {
    const auto& bytes = image.Bytes();
    for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    return true;
}

// A software texture is a surface in memory that is written in place; a GPU's gets a converted copy
// (a streaming texture would make SDL keep the pixels in memory for good).
bool Fill(SDL_Texture* texture, const Image& image, bool software) {
    if (software) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
        const bool converted =
            SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Bytes().data(),
                              image.Pitch(), kFormat, pixels, pitch) == 0;
        SDL_UnlockTexture(texture);
        return converted;
    }
    // Both formats take four bytes a pixel, so the converted copy has the image's size and pitch.
    std::vector<std::uint8_t> pixels(image.Bytes().size());
    return SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Bytes().data(),
                             image.Pitch(), kFormat, pixels.data(), image.Pitch()) == 0 &&
           SDL_UpdateTexture(texture, nullptr, pixels.data(), image.Pitch()) == 0;
}

SDL_Texture* Make(SDL_Renderer* renderer, int width, int height, bool software) {
    SDL_Texture* texture = SDL_CreateTexture(
        renderer, kFormat, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// The pixels of a software texture, as 32-bit words in kFormat, while it is locked.
struct Locked {
    // Stays null when the lock failed or there was nothing to lock, so the destructor unlocks just
    // what was locked.
    SDL_Texture* texture = nullptr;
    std::uint8_t* pixels = nullptr;
    int pitch = 0;

    explicit Locked(SDL_Texture* lockable) {
        void* locked = nullptr;
        if (lockable && SDL_LockTexture(lockable, nullptr, &locked, &pitch) == 0) {
            texture = lockable;
            pixels = static_cast<std::uint8_t*>(locked);
        }
    }
    ~Locked() {
        if (texture) SDL_UnlockTexture(texture);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    // The pitch counts bytes and may exceed four times the width, so rows are found in bytes
    // before the cast to words.
    std::uint32_t* Row(int y) const {
        return reinterpret_cast<std::uint32_t*>(pixels + std::size_t(y) * pitch);
    }
};

// Multiplies two channels where 255 stands for one, rounded to the nearest: 200 by 100 gives
// (20000 + 127) / 255 = 78, and a factor of 255 leaves the value as it was.
std::uint32_t Times(std::uint32_t value, std::uint32_t factor) {
    return (value * factor + 127) / 255;
}

}  // namespace

std::shared_ptr<const PictureTexture> PictureTexture::Upload(SDL_Renderer* renderer, const Image& image) {
    const bool software = IsSoftware(renderer);
    SDL_Texture* texture = image.Empty() ? nullptr : Make(renderer, image.Width(), image.Height(), software);
    // Until the wrapper is made the texture is owned here, so a failed fill has to destroy it
    // below.
    if (texture && Fill(texture, image, software)) {
        return std::shared_ptr<const PictureTexture>(
            new PictureTexture(renderer, texture, image.Width(), image.Height(), IsOpaque(image)));
    }
    Log::Error("Renderer: cannot upload a " + std::to_string(image.Width()) + "x" +
               std::to_string(image.Height()) + " picture: " + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
}

PictureTexture::PictureTexture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height,
                               bool opaque)
    : renderer_(renderer), texture_(texture), width_(width), height_(height), opaque_(opaque) {}

PictureTexture::~PictureTexture() {
    SDL_DestroyTexture(texture_);
}

std::shared_ptr<const PictureTexture> PictureTexture::Tinted(Rgba8 tint) const {
    // Made as a streaming texture, since SDL locks no other kind.
    SDL_Texture* copy = Make(renderer_, width_, height_, true);
    bool opaque = true;
    bool tinted = false;
    {
        // A software texture's lock hands out its surface's pixels, the picture itself.
        const Locked from(texture_);
        // Not locked unless the source was. Both locks end with this block, before the copy is
        // handed on or destroyed.
        const Locked to(from.pixels ? copy : nullptr);
        if (to.pixels) {
            for (int y = 0; y < height_; ++y) {
                const std::uint32_t* source = from.Row(y);
                std::uint32_t* target = to.Row(y);
                for (int x = 0; x < width_; ++x) {
                    const std::uint32_t p = source[x];
                    const std::uint32_t alpha = Times(p >> 24, tint.a);
                    // Judged on the tinted pixels, so an alpha of 128 makes the copy of an opaque
                    // picture one that must be blended.
                    opaque = opaque && alpha == 255;
                    target[x] = alpha << 24 | Times(p >> 16 & 0xff, tint.r) << 16 |
                                Times(p >> 8 & 0xff, tint.g) << 8 | Times(p & 0xff, tint.b);
                }
            }
            tinted = true;
        }
    }
    if (tinted)
        return std::shared_ptr<const PictureTexture>(
            new PictureTexture(renderer_, copy, width_, height_, opaque));
    Log::Error("Renderer: cannot tint a " + std::to_string(width_) + "x" + std::to_string(height_) +
               " picture: " + SDL_GetError());
    if (copy) SDL_DestroyTexture(copy);
    return nullptr;
}

}  // namespace engine
