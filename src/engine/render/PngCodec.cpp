/*
 * Reads images through SDL_image and writes PNGs through libpng. The load methods make an SDL
 * stream, get a surface from it and hand that to Decode, which logs failures and converts the rest
 * to an Image. Saving and in-memory encoding both go through Encode, which pulls rows one at a
 * time and sends them to a file or a byte vector. A libpng error leaves its message in the
 * caller's PngFailure and jumps back into Encode, and the caller logs it.
 */
#include "engine/render/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/render/SurfaceToImage.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// Takes over the surface and frees it after converting; null stands for a load that failed
// earlier. `what` only describes the source in log lines.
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

// Lives in the frame of Encode's caller, so the text survives the long jump.
struct PngFailure {
    char message[256] = "";
};

// libpng requires an error handler not to return, so this one jumps to the setjmp in Encode. Text
// beyond 255 characters is cut.
void OnPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) {}

void AppendToBuffer(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + size);
}

void FlushNothing(png_structp) {}

// Into the file, or else into the buffer. libpng reports errors by a long jump back here, so nothing
// in this frame has a destructor.
bool Encode(int width, int height, const PngCodec::RowSource& rows, std::FILE* file,
            std::vector<std::uint8_t>* buffer, PngFailure& failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, IgnorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // info is null when either allocation failed; the destroy call accepts a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(failure.message, sizeof failure.message, "out of memory");
        return false;
    }
    // An error raised below returns here a second time with a nonzero value. png and info are not
    // changed between setjmp and the jump, so their values are still defined for the cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    if (file) {
        png_init_io(png, file);
    } else {
        png_set_write_fn(png, buffer, AppendToBuffer, FlushNothing);
    }
    // 8-bit RGBA matches Image's rows of 4 bytes a pixel, so they pass unconverted.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rows(y);
        // png_error does not return: it jumps to the cleanup above, and the caller gets this
        // message.
        if (!row) png_error(png, "a row of the picture could not be read");
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The returned source refers to the image, which has to outlive it.
PngCodec::RowSource RowsOf(const Image& image) {
    return [&image](int y) { return image.Row(y); };
}

}  // namespace

std::shared_ptr<Image> PngCodec::LoadPng(const std::string& path) {
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    // The 1 makes IMG_Load_RW close the stream. It picks the format from the content, so the file
    // need not be a PNG.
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
        // The format loaders leave the stream open, unlike IMG_Load_RW with its 1.
        SDL_RWclose(stream);
    }
    return Decode(surface, "from memory (" + std::to_string(bytes.size()) + " bytes)");
}

bool PngCodec::SavePng(const std::string& path, const Image& image) {
    return SavePng(path, image.Width(), image.Height(), RowsOf(image));
}

bool PngCodec::SavePng(const std::string& path, int width, int height, const RowSource& rows) {
    // Checked before opening, because "wb" would empty an existing file.
    if (width <= 0 || height <= 0) {
        Log::Error("PngCodec: cannot save an empty image to '" + path + "'");
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        Log::Error("PngCodec: cannot save image to '" + path + "': " + std::strerror(errno));
        return false;
    }
    PngFailure failure;
    const bool encoded = Encode(width, height, rows, file, nullptr, failure);
    // Closing flushes buffered bytes, so a full disk may show only here. The file counts as saved
    // when both steps succeed, and is removed otherwise.
    const bool closed = std::fclose(file) == 0;
    if (encoded && closed) return true;
    Log::Error("PngCodec: cannot save image to '" + path +
               "': " + (encoded ? std::string(std::strerror(errno)) : failure.message));
    std::remove(path.c_str());
    return false;
}

std::vector<std::uint8_t> PngCodec::EncodePng(const Image& image) {
    std::vector<std::uint8_t> bytes;
    if (image.Empty()) {
        Log::Error("PngCodec: cannot encode an empty image");
        return bytes;
    }
    PngFailure failure;
    if (!Encode(image.Width(), image.Height(), RowsOf(image), nullptr, &bytes, failure)) {
        Log::Error(std::string("PngCodec: cannot encode an image: ") + failure.message);
        // Drops the bytes written before the error, so an empty result means failure.
        bytes.clear();
    }
    return bytes;
}

}  // namespace engine
