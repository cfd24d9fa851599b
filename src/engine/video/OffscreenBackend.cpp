/*
 * Draws UI frames into a 32-bit surface that SDL's software renderer writes to, and reads them
 * back as an image or a PNG. Open makes the surface, then the renderer on it, and hands both to
 * the backend, which owns them and frees them in the reverse order. Each Draw finishes its SDL
 * work, so Frame and SaveScreenshot can follow it directly.
 */
#include "engine/video/OffscreenBackend.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/video/FrameCapture.h"

namespace engine {

std::unique_ptr<VideoBackend> VideoBackend::OpenOffscreen(int width, int height) {
    return OffscreenBackend::Open(width, height);
}

std::unique_ptr<OffscreenBackend> OffscreenBackend::Open(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("OffscreenBackend: cannot draw on a " + std::to_string(width) + "x" +
                   std::to_string(height) + " screen");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* target = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!target) {
        Log::Error(std::string("OffscreenBackend: cannot make a software renderer: ") + SDL_GetError());
        // Reached with a null surface too, when the surface itself failed; SDL_FreeSurface ignores
        // null.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    if (World::exists()) Screen::SetSize(width, height);
    return std::unique_ptr<OffscreenBackend>(new OffscreenBackend(surface, target));
}

OffscreenBackend::OffscreenBackend(SDL_Surface* surface, SDL_Renderer* target)
    : surface_(surface),
      target_(target),
      renderer_(std::make_unique<Renderer>(target)),
      size_{surface->w, surface->h} {}

OffscreenBackend::~OffscreenBackend() {
    renderer_.reset();  // its textures belong to the SDL renderer
    SDL_DestroyRenderer(target_);
    SDL_FreeSurface(surface_);
}

void OffscreenBackend::Draw(const ui::DrawList& list) {
    renderer_->Draw(list);
    // SDL queues drawing commands, and nothing is presented here, so the flush is what puts them
    // in the surface.
    SDL_RenderFlush(target_);
}

bool OffscreenBackend::SaveScreenshot(const std::string& path) {
    return FrameCapture::SavePng(target_, path);
}

Image OffscreenBackend::Frame() const {
    return FrameCapture::Read(target_);
}

}  // namespace engine
