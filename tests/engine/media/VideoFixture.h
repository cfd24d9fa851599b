#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/VideoWriter.h"
#include "engine/render/Image.h"

namespace mediatest {

// Frame k of a test clip is one flat colour, told apart by its red.
inline engine::Rgba8 ColourOf(int frame) {
    return {static_cast<std::uint8_t>(20 + 40 * frame), 200, 90, 255};
}

inline engine::Image FlatImage(int width, int height, engine::Rgba8 colour) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.Set(x, y, colour);
    return image;
}

// An 8 x 6 clip of `frames` flat frames.
inline bool WriteClip(const std::filesystem::path& file, double fps, int frames) {
    engine::VideoWriter writer(fps);
    for (int k = 0; k < frames; ++k) writer.AddFrame(FlatImage(8, 6, ColourOf(k)));
    return writer.Save(file);
}

inline std::vector<char> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Where the file's index puts frame k.
inline std::uint32_t FrameOffset(const std::vector<char>& bytes, int frame) {
    const auto at = static_cast<std::size_t>(24 + 8 * frame);
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

}  // namespace mediatest
