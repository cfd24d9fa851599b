#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Bytes from outside the program (a download, a cache file) become a picture only when they are a
// PNG or a JPEG no larger than the limits, read from the header before anything is decoded, so a
// small file cannot ask for gigabytes of pixels.
struct PictureLimits {
    std::size_t maxBytes = 8u << 20;
    int maxWidth = 4096;
    int maxHeight = 4096;
};

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
};

// The format and size the header claims; Unknown when it is neither format or has no readable size.
PictureHeader ReadPictureHeader(std::span<const std::uint8_t> bytes);

// Null with the reason in `error` when the bytes break a limit or do not decode.
std::shared_ptr<Image> DecodePicture(std::span<const std::uint8_t> bytes, const PictureLimits& limits,
                                     std::string& error);

}  // namespace engine
