#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <vector>

#include "engine/media/VideoHeader.h"

namespace engine {

class Image;

// Reads the frames of one video file (see VideoHeader) one at a time, so that only the frame on
// show needs to be in memory.
class VideoReader {
  public:
    // Reads the header and the index. Null, with one logged error, when the file is missing or is
    // not a whole video.
    static std::unique_ptr<VideoReader> Open(const std::filesystem::path& file);
    ~VideoReader();

    const VideoHeader& header() const { return header_; }
    // Null, with one logged error, when the frame's data is damaged or the index is out of range.
    std::shared_ptr<Image> DecodeFrame(int index);

  private:
    struct FrameEntry {
        std::uint32_t offset;
        std::uint32_t size;
    };

    VideoReader(std::filesystem::path file, std::unique_ptr<std::ifstream> in, VideoHeader header,
                std::vector<FrameEntry> index);
    bool LooksLikeAFrame(const std::vector<std::uint8_t>& bytes) const;

    std::filesystem::path file_;
    std::unique_ptr<std::ifstream> in_;
    VideoHeader header_;
    std::vector<FrameEntry> index_;
};

}  // namespace engine
