#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// Rendered lines of text, kept while they are drawn. Glyphs are white so that one image serves every
// colour (and every frame of a colour tween): the colour is applied when drawing.
class TextLineCache {
  public:
    struct Key {
        std::string text;  // visual order
        std::string family;
        FontStyle style = FontStyle::Regular;
        int pixelSize = 0;

        auto operator<=>(const Key&) const = default;
    };

    explicit TextLineCache(FontLibrary& fonts) : fonts_(fonts) {}

    // Null for empty text and for a font that cannot be opened (which the font library reports once).
    std::shared_ptr<const Image> Get(const Key& key);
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
        std::shared_ptr<const Image> image;
        long lastUsed;
    };

    const TextRasterizer& RasterizerFor(const Key& key);

    FontLibrary& fonts_;
    std::map<Face, std::unique_ptr<TextRasterizer>> rasterizers_;
    std::map<Key, Line> lines_;
    long frame_ = 0;
    long renders_ = 0;
};

}  // namespace engine
