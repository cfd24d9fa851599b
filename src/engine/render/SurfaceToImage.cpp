/*
 * Converts the surface to RGBA32, whose bytes lie in R, G, B, A order on any machine, then copies
 * the pixels out.
 */
#include "engine/render/SurfaceToImage.h"

#include <SDL.h>

#include <cstring>

namespace engine {

Image ImageFromSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Row by row, since SDL may pad its rows.
    for (int y = 0; y < image.Height(); ++y) {
        std::memcpy(image.Row(y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    image.Pitch());
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
