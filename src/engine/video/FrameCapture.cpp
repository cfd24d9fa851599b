/*
 * Reads the renderer's pixels back as RGBA, either whole into an Image or band by band into a PNG.
 * Both ways ask for the output size first and stop if there is none. SavePng lends the encoder a
 * callback that fetches rows on demand, so the drawn frame has to stay in the renderer, not yet
 * presented, until it returns.
 */
#include "engine/video/FrameCapture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/PngCodec.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

namespace engine {

namespace {

// Rows read from the renderer at once while a frame is saved.
constexpr int kBandRows = 32;

bool OutputSize(SDL_Renderer* renderer, int& width, int& height) {
    if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0 && width > 0 && height > 0) return true;
    Log::Error(std::string("FrameCapture: the renderer has no output: ") + SDL_GetError());
    return false;
}

}  // namespace

Image FrameCapture::Read(SDL_Renderer* renderer) {
    int width = 0;
    int height = 0;
    if (!OutputSize(renderer, width, height)) return {};
    Image frame(width, height);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame.Row(0), frame.Pitch()) != 0) {
        Log::Error(std::string("FrameCapture: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return frame;
}

// A band of rows at a time: the frame is not copied whole beside the renderer's own.
bool FrameCapture::SavePng(SDL_Renderer* renderer, const std::string& path) {
    int width = 0;
    int height = 0;
    if (!OutputSize(renderer, width, height)) return false;
    const int pitch = width * 4;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(pitch) * std::min(kBandRows, height));
    int bandTop = 0;
    int bandRows = 0;
    // A row outside the band loads the band that starts at it: asked for from the top down, a
    // height of 100 is read as 32, 32, 32 and 4 rows. A returned pointer holds only until the next
    // load overwrites the buffer.
    const auto rows = [&](int y) -> const std::uint8_t* {
        if (y < bandTop || y >= bandTop + bandRows) {
            bandTop = y;
            bandRows = std::min(kBandRows, height - y);
            const SDL_Rect rect{0, y, width, bandRows};
            if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, band.data(), pitch) != 0) {
                Log::Error(std::string("FrameCapture: cannot read the frame: ") + SDL_GetError());
                // Marks the band as empty, so that a later request reads again instead of getting
                // stale pixels.
                bandRows = 0;
                return nullptr;
            }
        }
        return band.data() + static_cast<std::size_t>(y - bandTop) * pitch;
    };
    if (!PngCodec::SavePng(path, width, height, rows)) return false;
    Trace::Emit("screenshot", Json::Object({{"file", path}}));
    return true;
}

}  // namespace engine
