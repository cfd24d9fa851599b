/*
 * Compresses each added image to PNG at once and keeps only those bytes, then lays them out as one
 * file: a header, an index with one offset and size pair per frame, and the PNG data back to back
 * in the same order. AddFrame rejects a bad frame without touching the ones already held. Save
 * changes no member, so it can be called again after more frames are added. A bad frame rate is
 * noted by the constructor but reported only by Save.
 */
#include "engine/media/VideoWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/media/VideoHeader.h"
#include "engine/render/Image.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

// An SDL stream that appends to a byte vector, for the PNG encoder to write into.
struct ByteSink {
    static SDL_RWops* Open(std::vector<std::uint8_t>& bytes) {
        SDL_RWops* stream = SDL_AllocRW();
        if (!stream) return nullptr;
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &bytes;
        stream->size = [](SDL_RWops* s) { return static_cast<Sint64>(Of(s).size()); };
        // Writes only ever append, so the one place to be is the end.
        stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
            // A zero offset from the current position or the end is how SDL asks for the position,
            // so it gets the size instead of an error.
            if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("a byte sink cannot seek");
            return static_cast<Sint64>(Of(s).size());
        };
        stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) {
            const auto* from = static_cast<const std::uint8_t*>(data);
            Of(s).insert(Of(s).end(), from, from + size * count);
            // SDL expects the number of items written, not the number of bytes.
            return count;
        };
        // Frees only the stream; the vector belongs to whoever called Open and must outlive the
        // stream.
        stream->close = [](SDL_RWops* s) {
            SDL_FreeRW(s);
            return 0;
        };
        return stream;
    }
    static std::vector<std::uint8_t>& Of(SDL_RWops* stream) {
        return *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    }
};

std::vector<std::uint8_t> EncodePng(const Image& image) {
    std::vector<std::uint8_t> bytes;
    // SDL only reads through the pointer when saving; the cast does not let it write.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(),
                                           image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* sink = surface ? ByteSink::Open(bytes) : nullptr;
    // The final 1 makes SDL_image close the sink. Clearing drops half-written output, so an empty
    // vector is the one sign of failure that AddFrame has to test.
    if (!sink || IMG_SavePNG_RW(surface, sink, 1) != 0) bytes.clear();
    SDL_FreeSurface(surface);
    return bytes;
}

// Least significant byte first on every platform: 0x01020304 is appended as 04 03 02 01.
void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

// The rate is kept in thousandths, so 29.97 becomes 29970. Zero marks a rate that Save must
// refuse; NaN ends up there too, because it fails both comparisons.
VideoWriter::VideoWriter(double fps)
    : milliFps_(fps > 0 && fps * 1000 <= VideoHeader::kMaxMilliFps
                    ? static_cast<std::uint32_t>(std::lround(fps * 1000))
                    : 0) {}

bool VideoWriter::AddFrame(const Image& frame) {
    if (frame.Empty() || frame.Width() > static_cast<int>(VideoHeader::kMaxSide) ||
        frame.Height() > static_cast<int>(VideoHeader::kMaxSide)) {
        Log::Error("VideoWriter: a frame must be 1 to 4096 pixels a side, not [" +
                   std::to_string(frame.Width()) + "x" + std::to_string(frame.Height()) + "]");
        return false;
    }
    if (!frames_.empty() && (frame.Width() != width_ || frame.Height() != height_)) {
        Log::Error("VideoWriter: frame [" + std::to_string(frames_.size()) + "] is " +
                   std::to_string(frame.Width()) + "x" + std::to_string(frame.Height()) + ", not " +
                   std::to_string(width_) + "x" + std::to_string(height_));
        return false;
    }
    std::vector<std::uint8_t> png = EncodePng(frame);
    if (png.empty()) {
        Log::Error(std::string("VideoWriter: cannot encode a frame: ") + SDL_GetError());
        return false;
    }
    // The size is stored only after encoding has worked, so a first frame that fails does not fix
    // the size for later ones.
    width_ = frame.Width();
    height_ = frame.Height();
    frames_.push_back(std::move(png));
    return true;
}

bool VideoWriter::Save(const std::filesystem::path& file) const {
    if (frames_.empty() || milliFps_ == 0) {
        Log::Error("VideoWriter: [" + file.string() + "] needs at least one frame and a frame rate above 0");
        return false;
    }
    std::vector<std::uint8_t> head(VideoHeader::kMagic, VideoHeader::kMagic + sizeof VideoHeader::kMagic);
    AppendLittleEndian(head, VideoHeader::kVersion);
    AppendLittleEndian(head, static_cast<std::uint32_t>(width_));
    AppendLittleEndian(head, static_cast<std::uint32_t>(height_));
    AppendLittleEndian(head, milliFps_);
    AppendLittleEndian(head, static_cast<std::uint32_t>(frames_.size()));
    // Offsets count from the start of the file, so the first frame lies behind the header and 8
    // index bytes per frame. With frames of 100 and 50 bytes they are kSize + 16 and kSize + 116.
    // This holds only while kSize equals the magic plus the five 4-byte fields appended above.
    std::uint64_t offset = VideoHeader::kSize + 8 * frames_.size();
    for (const auto& frame : frames_) {
        // The sum is done in 64 bits, so it cannot wrap before it is compared with what a 32-bit
        // index field can hold.
        if (offset + frame.size() > UINT32_MAX) {
            Log::Error("VideoWriter: [" + file.string() + "] would be larger than 4 GB");
            return false;
        }
        AppendLittleEndian(head, static_cast<std::uint32_t>(offset));
        AppendLittleEndian(head, static_cast<std::uint32_t>(frame.size()));
        offset += frame.size();
    }

    // Written next to the target, so that the rename stays within one directory and the old file
    // is untouched until then.
    std::filesystem::path partial = file;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
        for (const auto& frame : frames_) {
            out.write(reinterpret_cast<const char*>(frame.data()),
                      static_cast<std::streamsize>(frame.size()));
        }
        // Flushing brings out late write errors before the test. That single test also covers a
        // failed open, since writes to a failed stream do nothing. The end of the block closes the
        // file ahead of the rename.
        out.flush();
        if (!out) {
            Log::Error("VideoWriter: cannot write [" + file.string() + "]");
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    if (error) {
        Log::Error("VideoWriter: cannot write [" + file.string() + "]: " + error.message());
        // The message has to be logged first, because this call overwrites error.
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace engine
