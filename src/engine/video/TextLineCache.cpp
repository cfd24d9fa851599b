#include "engine/video/TextLineCache.h"

#include <iterator>

namespace engine {

namespace {

// Frames a line is kept without being drawn: long enough for a blinking or paged text.
constexpr long kKeepFrames = 120;
constexpr Rgba8 kWhite{255, 255, 255, 255};

}  // namespace

std::shared_ptr<const PictureTexture> TextLineCache::Get(const Key& key) {
    if (key.text.empty() || key.pixelSize <= 0) return nullptr;
    if (auto found = lines_.find(key); found != lines_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture;
    }
    const TextRasterizer& rasterizer = RasterizerFor(key);
    if (!rasterizer.HasFont()) return nullptr;
    ++renders_;
    const Image rendered = rasterizer.RenderLine(key.text, kWhite);
    auto texture = rendered.Empty() ? nullptr : PictureTexture::Upload(renderer_, rendered);
    lines_.emplace(key, Line{texture, frame_});
    return texture;
}

void TextLineCache::EndFrame() {
    for (auto& [key, line] : lines_) {
        if (line.lastUsed != frame_ && line.texture) undrawn_.Add(line.lastUsed, line.texture->Bytes());
    }
    // Old enough for the sweep that follows.
    undrawn_.Expire(frame_ - kKeepFrames - 1);
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        it = frame_ - it->second.lastUsed > kKeepFrames ? lines_.erase(it) : std::next(it);
    }
}

void TextLineCache::ForgetUndrawn() {
    std::erase_if(lines_, [this](const auto& entry) { return entry.second.lastUsed < frame_; });
}

// One rasterizer per face, kept even when its font is missing, so that the miss is reported once.
const TextRasterizer& TextLineCache::RasterizerFor(const Key& key) {
    auto& rasterizer = rasterizers_[Face{key.family, key.style, key.pixelSize}];
    if (!rasterizer)
        rasterizer = std::make_unique<TextRasterizer>(fonts_, key.family, key.style, key.pixelSize);
    return *rasterizer;
}

}  // namespace engine
