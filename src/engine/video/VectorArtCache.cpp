#include "engine/video/VectorArtCache.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// Bigger pictures are drawn from a raster of this size, scaled up.
constexpr int kMaxSide = 4096;
// How far the drawn size may stray from a raster before a new one is made.
constexpr double kToleranceFraction = 0.1;
constexpr int kTolerancePixels = 3;
// Draws at one size before it gets an exact raster.
constexpr int kSettleDraws = 8;
// Frames a raster is kept without being drawn.
constexpr long kKeepFrames = 120;
// A drawn size this close to a raster's is drawn from it: edges snapped to whole pixels make a
// sliding picture's size flicker by one.
constexpr int kSameSizePixels = 1;

bool SameSize(int drawn, int rastered) {
    return std::abs(drawn - rastered) <= kSameSizePixels;
}

bool Near(int drawn, int rastered) {
    const double tolerance = std::max<double>(kTolerancePixels, kToleranceFraction * rastered);
    return std::abs(drawn - rastered) <= tolerance;
}

}  // namespace

std::shared_ptr<const PictureTexture> VectorArtCache::Get(const Sprite& sprite, int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    Art& art = art_[{sprite.svgPath, sprite.svgPath.empty() ? sprite.svgSource : std::string()}];
    if (art.failed) return nullptr;

    Raster* raster = Closest(art, width, height);
    const bool exact = raster && SameSize(width, raster->width) && SameSize(height, raster->height);
    if (!exact && (!raster || Settled(art, width, height))) {
        auto texture = Rasterize(sprite, width, height);
        if (!texture) {
            art.failed = true;
            art.rasters.clear();
            return nullptr;
        }
        art.rasters.push_back({width, height, std::move(texture), frame_});
        art.pendingDraws = 0;
        raster = &art.rasters.back();
    }
    raster->lastUsed = frame_;
    return raster->texture;
}

void VectorArtCache::EndFrame() {
    ForgetBeyondBudget();
    ++frame_;
    for (auto it = art_.begin(); it != art_.end();) {
        auto& rasters = it->second.rasters;
        std::erase_if(rasters, [this](const Raster& r) { return frame_ - r.lastUsed > kKeepFrames; });
        it = rasters.empty() && !it->second.failed ? art_.erase(it) : std::next(it);
    }
}

void VectorArtCache::ForgetUndrawn() {
    for (auto it = art_.begin(); it != art_.end();) {
        std::erase_if(it->second.rasters, [this](const Raster& r) { return r.lastUsed < frame_; });
        it = it->second.rasters.empty() && !it->second.failed ? art_.erase(it) : std::next(it);
    }
}

void VectorArtCache::ForgetBeyondBudget() {
    for (auto& [key, art] : art_) {
        for (Raster& raster : art.rasters) {
            if (raster.lastUsed != frame_) undrawn_.Add(raster.lastUsed, raster.texture->Bytes());
        }
    }
    // Old enough for the sweep that follows.
    undrawn_.Expire(frame_ - kKeepFrames - 1);
}

VectorArtCache::Raster* VectorArtCache::Closest(Art& art, int width, int height) {
    Raster* best = nullptr;
    int bestDistance = 0;
    for (Raster& raster : art.rasters) {
        if (!Near(width, raster.width) || !Near(height, raster.height)) continue;
        const int distance = std::abs(width - raster.width) + std::abs(height - raster.height);
        if (!best || distance < bestDistance) {
            best = &raster;
            bestDistance = distance;
        }
    }
    return best;
}

bool VectorArtCache::Settled(Art& art, int width, int height) {
    if (art.pendingWidth == width && art.pendingHeight == height) {
        ++art.pendingDraws;
    } else {
        art.pendingWidth = width;
        art.pendingHeight = height;
        art.pendingDraws = 1;
    }
    return art.pendingDraws >= kSettleDraws;
}

std::size_t VectorArtCache::size() const {
    std::size_t textures = 0;
    for (const auto& [key, art] : art_) textures += art.rasters.size();
    return textures;
}

std::shared_ptr<const PictureTexture> VectorArtCache::Rasterize(const Sprite& sprite, int width, int height) {
    ++rasterizations_;
    const auto raster = sprite.svgPath.empty() ? rasterizer_.RasterizeSource(sprite.svgSource, width, height)
                                               : rasterizer_.Rasterize(sprite.svgPath, width, height);
    return raster ? PictureTexture::Upload(renderer_, *raster) : nullptr;
}

}  // namespace engine
