/*
 * Multiplies a tint into a picture's pixels once and hands out that copy for as long as each frame
 * asks for it. Get files copies under the picture's address and the packed tint and marks them
 * drawn; EndFrame, due once a frame, erases the unmarked and clears the other marks.
 */
#include "engine/video/TintedImageCache.h"

#include <iterator>

namespace engine {

namespace {

// One byte per channel, so different tints never share a key.
std::uint32_t Pack(Rgba8 c) {
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

std::shared_ptr<const Image> Tinted(const Image& source, Rgba8 tint) {
    auto tinted = std::make_shared<Image>(source.Width(), source.Height());
    auto times = [](std::uint8_t value, std::uint8_t factor) {
        // Adding 127 rounds to nearest: 3 times 128 is 384, and 511 / 255 gives 2, where plain
        // division would give 1.
        return static_cast<std::uint8_t>((value * factor + 127) / 255);
    };
    const std::size_t bytes = source.Bytes().size();
    const std::uint8_t* from = source.Bytes().data();
    std::uint8_t* to = tinted->Row(0);
    for (std::size_t i = 0; i < bytes; i += 4) {
        to[i] = times(from[i], tint.r);
        to[i + 1] = times(from[i + 1], tint.g);
        to[i + 2] = times(from[i + 2], tint.b);
        to[i + 3] = times(from[i + 3], tint.a);
    }
    return tinted;
}

}  // namespace

std::shared_ptr<const Image> TintedImageCache::Get(const std::shared_ptr<const Image>& image, Rgba8 tint) {
    if (!image || image->Empty()) return nullptr;
    Copy& copy = copies_[{image.get(), Pack(tint)}];
    // A new slot, or one left by a dropped picture whose address came back.
    if (!copy.tinted || copy.source.expired()) {
        copy = {image, Tinted(*image, tint)};
    }
    copy.drawn = true;
    return copy.tinted;
}

void TintedImageCache::EndFrame() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (!it->second.drawn) {
            it = copies_.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
}

}  // namespace engine
