#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A picture uploaded to an SDL renderer, and the one copy of its pixels the renderer keeps: the raster
// it came from may go once it is uploaded. On SDL's software renderer the texture is a surface in
// memory, which tinted copies are made from.
class PictureTexture {
  public:
    // Null, logged, when SDL cannot make the texture.
    static std::shared_ptr<const PictureTexture> Upload(SDL_Renderer* renderer, const Image& image);
    ~PictureTexture();
    PictureTexture(const PictureTexture&) = delete;
    PictureTexture& operator=(const PictureTexture&) = delete;

    // A copy with a colour and alpha multiplied in, for SDL's software renderer only (its blitters are
    // several times slower when they modulate). Null, logged, when SDL cannot make it.
    std::shared_ptr<const PictureTexture> Tinted(Rgba8 tint) const;

    SDL_Texture* texture() const { return texture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // No translucent pixel: may be copied without blending.
    bool opaque() const { return opaque_; }
    // Memory its pixels take.
    std::size_t Bytes() const {
        return std::size_t{4} * static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }

  private:
    PictureTexture(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height, bool opaque);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    int width_;
    int height_;
    bool opaque_;
};

}  // namespace engine
