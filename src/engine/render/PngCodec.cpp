#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/SurfaceToImage.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

std::shared_ptr<Image> Decode(SDL_Surface* surface, const std::string& what) {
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

// A stream that writes into a growing buffer, for an encoder that only knows streams.
SDL_RWops* GrowingBuffer(std::vector<std::uint8_t>& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->hidden.unknown.data1 = &out;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& buffer = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size * count);
        return count;
    };
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return self->size(self); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

SDL_Surface* SurfaceOver(const Image& image) {
    // SDL only reads through the pointer when saving; the cast does not let it write.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(),
                                              image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

std::shared_ptr<Image> PngCodec::LoadPng(const std::string& path) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    return Decode(stream ? IMG_Load_RW(stream, 1) : nullptr, "'" + path + "'");
}

std::shared_ptr<Image> PngCodec::LoadPngFromMemory(std::span<const std::uint8_t> bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Decode(stream ? IMG_Load_RW(stream, 1) : nullptr,
                  "from memory (" + std::to_string(bytes.size()) + " bytes)");
}

std::shared_ptr<Image> PngCodec::LoadFromMemoryAs(std::span<const std::uint8_t> bytes, PictureFormat format) {
    if (format == PictureFormat::Unknown) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The format's own loader: IMG_Load_RW would go on to any other format the bytes pass for.
    SDL_Surface* surface = nullptr;
    if (stream) {
        surface = format == PictureFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
        SDL_RWclose(stream);
    }
    return Decode(surface, "from memory (" + std::to_string(bytes.size()) + " bytes)");
}

bool PngCodec::SavePng(const std::string& path, const Image& image) {
    if (image.Empty()) {
        Log::Error("PngCodec: cannot save an empty image to '" + path + "'");
        return false;
    }
    SDL_Surface* surface = SurfaceOver(image);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Error("PngCodec: cannot save image to '" + path + "': " + SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

std::vector<std::uint8_t> PngCodec::EncodePng(const Image& image) {
    std::vector<std::uint8_t> bytes;
    if (image.Empty()) {
        Log::Error("PngCodec: cannot encode an empty image");
        return bytes;
    }
    SDL_Surface* surface = SurfaceOver(image);
    SDL_RWops* stream = surface ? GrowingBuffer(bytes) : nullptr;
    if (!stream || IMG_SavePNG_RW(surface, stream, 1) != 0) {
        Log::Error(std::string("PngCodec: cannot encode an image: ") + SDL_GetError());
        bytes.clear();
    }
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace engine
