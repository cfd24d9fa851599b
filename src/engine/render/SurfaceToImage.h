#pragma once

#include "engine/render/Image.h"

struct SDL_Surface;

namespace engine {

// Copies any SDL surface into straight-alpha RGBA; an empty image if SDL cannot convert it.
Image ImageFromSurface(SDL_Surface* surface);

}  // namespace engine
