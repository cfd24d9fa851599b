#pragma once

#include <cstdint>

namespace engine {

// Our video file (".fvid"): the frames of a short clip as PNG pictures in one file, with an index
// so that any frame can be read on its own. Every number is an unsigned 32-bit little-endian integer.
//
//   offset  size              field
//   0       4                 "FVID"
//   4       4                 version: 1
//   8       4                 width in pixels (1 to 4096)
//   12      4                 height in pixels (1 to 4096)
//   16      4                 frame rate in thousandths of a frame per second (10 fps: 10000)
//   20      4                 frame count (1 to 100000)
//   24      8 x frame count   the index: each frame's offset from the start of the file, and its size
//   ...                       the frames: PNG pictures of exactly width x height pixels
//
// Frame k is on show from k / fps seconds into the clip; the clip lasts frame count / fps seconds.
struct VideoHeader {
    int width = 0;
    int height = 0;
    std::uint32_t milliFps = 0;
    int frameCount = 0;

    double fps() const { return milliFps / 1000.0; }
    double duration() const { return milliFps == 0 ? 0 : frameCount / fps(); }

    static constexpr char kMagic[4] = {'F', 'V', 'I', 'D'};
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::uint32_t kSize = 24;  // the header before the index
    static constexpr std::uint32_t kMaxSide = 4096;
    static constexpr std::uint32_t kMaxFrames = 100000;
    static constexpr std::uint32_t kMaxMilliFps = 1000 * 1000;
};

}  // namespace engine
