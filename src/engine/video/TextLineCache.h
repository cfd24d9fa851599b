#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRasterizer.h"
#include "engine/video/PictureTexture.h"
#include "engine/video/UndrawnBudget.h"

struct SDL_Renderer;

namespace engine {

// Rendered lines of text, kept as textures while they are drawn. Glyphs are white so that one texture
// serves every colour (and every frame of a colour tween): the colour is applied when drawing. Lines not
// drawn for a while go, and sooner when those waiting would take more than a budget.
class TextLineCache {
  public:
    struct Key {
        std::string text;  // visual order
        std::string family;
        FontStyle style = FontStyle::Regular;
        int pixelSize = 0;

        auto operator<=>(const Key&) const = default;
    };

    TextLineCache(FontLibrary& fonts, SDL_Renderer* renderer) : fonts_(fonts), renderer_(renderer) {}

    // Null for empty text, for a font that cannot be opened (which the font library reports once) and
    // for a line that cannot be uploaded (reported once while it is drawn).
    std::shared_ptr<const PictureTexture> Get(const Key& key);
    // Forgets lines that have not been drawn for a while.
    void EndFrame();
    // Forgets, now, every line this frame did not draw.
    void ForgetUndrawn();

    long renders() const { return renders_; }

  private:
    struct Face {
        std::string family;
        FontStyle style;
        int pixelSize;

        auto operator<=>(const Face&) const = default;
    };
    struct Line {
        std::shared_ptr<const PictureTexture> texture;
        long lastUsed;
    };

    const TextRasterizer& RasterizerFor(const Key& key);

    FontLibrary& fonts_;
    SDL_Renderer* renderer_;
    std::map<Face, std::unique_ptr<TextRasterizer>> rasterizers_;
    std::map<Key, Line> lines_;
    // A tweened text size leaves a line at every size it passed.
    UndrawnBudget undrawn_{std::size_t{8} << 20};
    long frame_ = 0;
    long renders_ = 0;
};

}  // namespace engine
