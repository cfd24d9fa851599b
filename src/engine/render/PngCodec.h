#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PictureDecoder.h"

namespace engine {

// Reads pictures in any format SDL_image knows (PNG above all) and writes PNG (straight RGBA).
// Failures are logged once with the path and give null or false.
class PngCodec {
  public:
    // Row y of a picture, straight RGBA bytes, valid until the next call; null when it cannot be had.
    using RowSource = std::function<const std::uint8_t*(int y)>;

    static std::shared_ptr<Image> LoadPng(const std::string& path);
    static std::shared_ptr<Image> LoadPngFromMemory(std::span<const std::uint8_t> bytes);
    // As that format only, whatever else the bytes might also pass for; null for Unknown.
    static std::shared_ptr<Image> LoadFromMemoryAs(std::span<const std::uint8_t> bytes, PictureFormat format);
    static bool SavePng(const std::string& path, const Image& image);
    // A picture asked for a row at a time, top to bottom, so that it need not be in memory whole.
    static bool SavePng(const std::string& path, int width, int height, const RowSource& rows);
    // The PNG file's bytes; empty (logged) when the picture cannot be encoded.
    static std::vector<std::uint8_t> EncodePng(const Image& image);
};

}  // namespace engine
