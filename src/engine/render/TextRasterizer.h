#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"

namespace engine {

// Measures, wraps and draws text in one family, style and size. A character the family lacks is
// drawn with the first fallback font that has it (Hebrew and Arabic letters in Comic Neue, say).
// Fallback fonts are opened only when a character needs one: most texts never do, and the fallbacks
// together are larger than the fonts the game shows.
// When the chosen font cannot be opened everything measures 0 and nothing is drawn.
// The font library must outlive the rasterizer.
class TextRasterizer {
  public:
    TextRasterizer(FontLibrary& fonts, std::string_view family, FontStyle style, int pixelSize);

    bool HasFont() const { return primary_ != nullptr; }
    int Advance(char32_t codepoint) const;
    int LineHeight() const;
    int MeasureWidth(std::string_view visualText) const;

    // Logical lines no wider than maxWidth: breaks at '\n' and at spaces, and inside a word only
    // when the word alone is too wide. Reorder each line for drawing afterwards.
    std::vector<std::string> WrapLines(std::string_view logicalText, int maxWidth) const;

    // One line in visual order, glyphs on a common baseline over transparency.
    Image RenderLine(std::string_view visualText, Rgba8 color) const;
    // Rows from the top of RenderLine's image down to its baseline. Taller fallback fonts (Arabic)
    // push it down, so lines are aligned by their baselines, not by their tops.
    int Baseline(std::string_view visualText) const;

  private:
    struct Run {
        const Font* font;
        std::u32string text;
    };

    const Font* FontFor(char32_t codepoint) const;
    std::vector<Run> SplitByFont(std::u32string_view text) const;
    static int Baseline(const std::vector<Run>& runs);
    int Width(std::u32string_view visualText) const;
    int WordWidth(std::u32string_view logicalWord) const;
    void WrapParagraph(std::u32string_view paragraph, int maxWidth, std::vector<std::string>& lines) const;

    FontLibrary& fonts_;
    FontStyle style_;
    int pixelSize_;
    const Font* primary_;
    // The fallbacks opened so far: always the first of the library's fallback families, in order.
    mutable std::vector<const Font*> fallbacks_;
    mutable std::size_t familiesTried_ = 0;
};

}  // namespace engine
