#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/SurfaceToImage.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

std::shared_ptr<Image> Decode(SDL_RWops* stream, const std::string& what) {
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        Log::Error("PngCodec: cannot read image " + what + ": " + SDL_GetError());
        return nullptr;
    }
    auto image = std::make_shared<Image>(ImageFromSurface(surface));
    SDL_FreeSurface(surface);
    if (image->Empty()) {
        Log::Error("PngCodec: cannot convert image " + what + ": " + SDL_GetError());
        return nullptr;
    }
    return image;
}

}  // namespace

std::shared_ptr<Image> PngCodec::LoadPng(const std::string& path) {
    return Decode(SDL_RWFromFile(path.c_str(), "rb"), "'" + path + "'");
}

std::shared_ptr<Image> PngCodec::LoadPngFromMemory(std::span<const std::uint8_t> bytes) {
    return Decode(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                  "from memory (" + std::to_string(bytes.size()) + " bytes)");
}

bool PngCodec::SavePng(const std::string& path, const Image& image) {
    if (image.Empty()) {
        Log::Error("PngCodec: cannot save an empty image to '" + path + "'");
        return false;
    }
    // SDL only reads through the pointer when saving; the cast does not let it write.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(),
                                           image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("PngCodec: cannot save image to '" + path + "': " + SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
