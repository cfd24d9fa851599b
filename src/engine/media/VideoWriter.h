#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

class Image;

// Collects frames, each kept as a compressed PNG, and saves them as one video file (see VideoHeader).
class VideoWriter {
  public:
    explicit VideoWriter(double fps);

    // The first frame sets the video's size; a frame of another size, or one that cannot be
    // encoded, is logged and left out.
    bool AddFrame(const Image& frame);
    int frameCount() const { return static_cast<int>(frames_.size()); }

    // Replaces the file whole (a crash leaves the old one). False, logged, without frames, with a
    // frame rate out of range, or when the file can't be written.
    bool Save(const std::filesystem::path& file) const;

  private:
    std::uint32_t milliFps_;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::vector<std::uint8_t>> frames_;
};

}  // namespace engine
