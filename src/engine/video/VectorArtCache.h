#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgRasterizer.h"

namespace engine {

// Vector sprites rasterized at the size they are drawn at. A raster within a small tolerance of the
// drawn size is reused (scaled by the GPU), so a tweened scale does not rasterize every frame; once a
// size holds steady for a few frames it gets an exact raster of its own. Art that cannot be
// rasterized is tried once: the rasterizer's one error stands for every later frame.
class VectorArtCache {
  public:
    explicit VectorArtCache(SvgRasterizer& rasterizer) : rasterizer_(rasterizer) {}

    // The sprite's art at about width x height pixels; null when it cannot be drawn.
    std::shared_ptr<const Image> Get(const Sprite& sprite, int width, int height);
    // Forgets rasters that have not been drawn for a while.
    void EndFrame();
    // Forgets, now, every raster this frame did not draw.
    void ForgetUndrawn();

    // Rasters asked of the rasterizer (it may serve some from its own cache).
    long rasterizations() const { return rasterizations_; }

  private:
    struct Raster {
        int width;
        int height;
        std::shared_ptr<const Image> image;
        long lastUsed;
    };
    struct Art {
        bool failed = false;
        std::vector<Raster> rasters;
        // A drawn size that has no exact raster yet, and for how many draws it has held.
        int pendingWidth = 0;
        int pendingHeight = 0;
        int pendingDraws = 0;
    };

    static Raster* Closest(Art& art, int width, int height);
    bool Settled(Art& art, int width, int height);
    std::shared_ptr<const Image> Rasterize(const Sprite& sprite, int width, int height);

    SvgRasterizer& rasterizer_;
    // By file path, or by the SVG text for art made in memory.
    std::map<std::pair<std::string, std::string>, Art> art_;
    long frame_ = 0;
    long rasterizations_ = 0;
};

}  // namespace engine
