// Downloaded bytes: a picture comes out only of a PNG or JPEG header within the limits, at the size
// the header gives, and what the cache writes of it reads back the same. Tight limits, which the
// inputs can reach, are tried beside the real ones: what passes them passes the real ones too.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/PngCodec.h"

using engine::PictureLimits;

namespace {

bool Within(const engine::Image& image, std::size_t bytes, const engine::PictureHeader& header,
            const PictureLimits& limits) {
    return header.format != engine::PictureFormat::Unknown && bytes <= limits.maxBytes &&
           image.Width() <= limits.maxWidth && image.Height() <= limits.maxHeight &&
           image.Width() == header.width && image.Height() == header.height &&
           image.Bytes().size() == static_cast<std::size_t>(image.Width()) * image.Height() * 4;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const engine::PictureHeader header = engine::ReadPictureHeader(bytes);
    const PictureLimits real;
    const PictureLimits tight{.maxBytes = 4096, .maxWidth = 40, .maxHeight = 24};
    std::string error;
    const auto picture = engine::DecodePicture(bytes, real, error);
    if (!picture) {
        if (error.empty()) std::abort();
    } else if (!Within(*picture, size, header, real)) {
        std::abort();
    }
    error.clear();
    const auto small = engine::DecodePicture(bytes, tight, error);
    if (!small) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!picture || !Within(*small, size, header, tight)) std::abort();

    const std::vector<std::uint8_t> written = engine::PngCodec::EncodePng(*small);
    const auto reread = engine::DecodePicture(written, real, error);
    if (!reread || reread->Width() != small->Width() || reread->Height() != small->Height() ||
        reread->Bytes() != small->Bytes())
        std::abort();
    return 0;
}
