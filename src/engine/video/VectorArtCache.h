#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/video/PictureTexture.h"
#include "engine/video/UndrawnBudget.h"

struct SDL_Renderer;

namespace engine {

// Vector sprites rasterized at the size they are drawn at and kept as textures only: each raster goes
// once it is uploaded. A texture within a small tolerance of the drawn size is reused (scaled when
// drawn), so a tweened scale does not rasterize every frame; once a size holds steady for a few frames
// it gets an exact texture of its own. Art that cannot be rasterized or uploaded is tried once: the
// one error stands for every later frame. Textures not drawn for a while go, and sooner when those
// waiting would take more than a budget.
class VectorArtCache {
  public:
    VectorArtCache(SvgRasterizer& rasterizer, SDL_Renderer* renderer)
        : rasterizer_(rasterizer), renderer_(renderer) {}

    // The sprite's art at about width x height pixels; null when it cannot be drawn.
    std::shared_ptr<const PictureTexture> Get(const Sprite& sprite, int width, int height);
    // Forgets rasters that have not been drawn for a while.
    void EndFrame();
    // Forgets, now, every raster this frame did not draw.
    void ForgetUndrawn();

    long rasterizations() const { return rasterizations_; }
    // Textures held, over all art.
    std::size_t size() const;

  private:
    struct Raster {
        int width;
        int height;
        std::shared_ptr<const PictureTexture> texture;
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
    void ForgetBeyondBudget();
    bool Settled(Art& art, int width, int height);
    std::shared_ptr<const PictureTexture> Rasterize(const Sprite& sprite, int width, int height);

    SvgRasterizer& rasterizer_;
    SDL_Renderer* renderer_;
    // By file path, or by the SVG text for art made in memory.
    std::map<std::pair<std::string, std::string>, Art> art_;
    UndrawnBudget undrawn_{std::size_t{16} << 20};
    long frame_ = 0;
    long rasterizations_ = 0;
};

}  // namespace engine
