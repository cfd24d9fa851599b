// The video file reader of the card previews: the header, the index and the first frames.
#include <algorithm>

#include "FuzzSupport.h"
#include "engine/media/VideoReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = farmfuzz::WriteScratchFile("clip.fvid", data, size);
    auto reader = engine::VideoReader::Open(file);
    if (!reader) return 0;
    const int frames = std::min(reader->header().frameCount, 3);
    for (int i = -1; i <= frames; ++i) reader->DecodeFrame(i);
    return 0;
}
