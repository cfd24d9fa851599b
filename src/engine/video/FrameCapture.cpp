#include "engine/video/FrameCapture.h"

#include <SDL.h>

#include "engine/render/PngCodec.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

namespace engine {

Image FrameCapture::Read(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Error(std::string("FrameCapture: the renderer has no output: ") + SDL_GetError());
        return {};
    }
    Image frame(width, height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.Row(0), frame.Pitch()) != 0) {
        Log::Error(std::string("FrameCapture: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return frame;
}

bool FrameCapture::SavePng(SDL_Renderer* renderer, const std::string& path) {
    const Image frame = Read(renderer);
    if (frame.Empty() || !PngCodec::SavePng(path, frame)) return false;
    Trace::Emit("screenshot", Json::Object({{"file", path}}));
    return true;
}

}  // namespace engine
