#pragma once

#include <string>

#include "engine/render/Image.h"

struct SDL_Renderer;

namespace engine {

// Reads back what a renderer has drawn.
class FrameCapture {
  public:
    // The renderer's whole output; empty, logged, when SDL cannot read it.
    static Image Read(SDL_Renderer* renderer);
    // Writes it as a PNG and notes it in the trace; false, logged, on failure.
    static bool SavePng(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace engine
