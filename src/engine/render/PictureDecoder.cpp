#include "engine/render/PictureDecoder.h"

#include <algorithm>

#include "engine/render/PngCodec.h"

namespace engine {

namespace {

int BigEndian16(std::span<const std::uint8_t> b, std::size_t at) {
    return (b[at] << 8) | b[at + 1];
}

long long BigEndian32(std::span<const std::uint8_t> b, std::size_t at) {
    return (static_cast<long long>(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

PictureHeader PngHeader(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, then the IHDR chunk: length, type, width, height.
    if (b.size() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) return {};
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return {};
    const long long width = BigEndian32(b, 16), height = BigEndian32(b, 20);
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return {};
    return {PictureFormat::Png, static_cast<int>(width), static_cast<int>(height)};
}

// The PNG reader, as SDL_image drives it, reads on past the end of the bytes as if there were more,
// so a chunk that claims more bytes than there are keeps it inflating for many seconds: every chunk
// up to the end chunk must lie within the bytes.
bool PngChunksFit(std::span<const std::uint8_t> b) {
    std::size_t at = 8;
    while (at + 12 <= b.size()) {
        const long long length = BigEndian32(b, at);
        if (length > static_cast<long long>(b.size() - at - 12)) return false;
        if (b[at + 4] == 'I' && b[at + 5] == 'E' && b[at + 6] == 'N' && b[at + 7] == 'D') return true;
        at += 12 + static_cast<std::size_t>(length);
    }
    return false;
}

// Walks the markers up to the first start-of-frame, which holds the size.
PictureHeader JpegHeader(std::span<const std::uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return {};
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return {};
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        const int length = BigEndian16(b, at + 2);
        if (length < 2) return {};
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > b.size()) return {};
            const int height = BigEndian16(b, at + 5), width = BigEndian16(b, at + 7);
            if (width == 0 || height == 0) return {};
            return {PictureFormat::Jpeg, width, height};
        }
        at += 2 + static_cast<std::size_t>(length);
    }
    return {};
}

}  // namespace

PictureHeader ReadPictureHeader(std::span<const std::uint8_t> bytes) {
    if (const PictureHeader png = PngHeader(bytes); png.format != PictureFormat::Unknown) return png;
    return JpegHeader(bytes);
}

std::shared_ptr<Image> DecodePicture(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                                     std::string& error) {
    if (bytes.size() > limits.maxBytes) {
        error = "the picture has " + std::to_string(bytes.size()) + " bytes, more than " +
                std::to_string(limits.maxBytes);
        return nullptr;
    }
    const PictureHeader header = ReadPictureHeader(bytes);
    if (header.format == PictureFormat::Unknown) {
        error = "the bytes are neither a PNG nor a JPEG";
        return nullptr;
    }
    if (header.width > limits.maxWidth || header.height > limits.maxHeight) {
        error = "the picture is " + std::to_string(header.width) + "x" + std::to_string(header.height) +
                ", larger than " + std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
        return nullptr;
    }
    if (header.format == PictureFormat::Png && !PngChunksFit(bytes)) {
        error = "the picture's chunks run past its end";
        return nullptr;
    }
    auto image = PngCodec::LoadFromMemoryAs(bytes, header.format);
    if (!image || image->Empty()) {
        error = "the picture does not decode";
        return nullptr;
    }
    // A decoder that disagrees with the header it was given is not trusted either.
    if (image->Width() != header.width || image->Height() != header.height) {
        error = "the picture decodes to another size than its header says";
        return nullptr;
    }
    return image;
}

}  // namespace engine
