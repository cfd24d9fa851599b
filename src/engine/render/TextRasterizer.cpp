/*
 * Splits text into runs that share a font, then measures or draws it run by run. Wrapping takes
 * logical text and shapes each word just to measure it, while measuring and drawing a line expect
 * text already in visual order. Fallback fonts found on the way are remembered in mutable members,
 * so even const calls can change the object.
 */
#include "engine/render/TextRasterizer.h"

#include <algorithm>

#include "engine/render/TextShaper.h"
#include "engine/render/Unicode.h"

namespace engine {

// The primary font may be null, so the methods that use it check it first.
TextRasterizer::TextRasterizer(FontLibrary& fonts, std::string_view family, FontStyle style, int pixelSize)
    : fonts_(fonts), style_(style), pixelSize_(pixelSize), primary_(fonts.Get(family, style, pixelSize)) {}

int TextRasterizer::Advance(char32_t codepoint) const {
    const Font* font = FontFor(codepoint);
    return font ? font->Advance(codepoint) : 0;
}

int TextRasterizer::LineHeight() const {
    return primary_ ? primary_->LineSkip() : 0;
}

int TextRasterizer::MeasureWidth(std::string_view visualText) const {
    return Width(DecodeUtf8(visualText));
}

// Each '\n' ends a paragraph and every paragraph gives at least one line: "a\n" gives "a" and a
// blank line, and empty text gives one blank line.
std::vector<std::string> TextRasterizer::WrapLines(std::string_view logicalText, int maxWidth) const {
    const std::u32string text = DecodeUtf8(logicalText);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(U'\n', start);
        WrapParagraph(std::u32string_view(text).substr(start, end - start), maxWidth, lines);
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return lines;
}

Image TextRasterizer::RenderLine(std::string_view visualText, Rgba8 color) const {
    struct Placed {
        Image image;
        int x;
        int y;
    };
    const std::vector<Run> runs = SplitByFont(DecodeUtf8(visualText));
    const int baseline = Baseline(runs);
    std::vector<Placed> placed;
    int x = 0;
    int width = 0;
    int height = 0;
    for (const Run& run : runs) {
        const std::string utf8 = EncodeUtf8(run.text);
        // Pieces are lowered to the common baseline: with ascents 20 and 26 the baseline is 26, so
        // the first piece is drawn at y = 6.
        Placed piece{run.font->Render(utf8, color), x, baseline - run.font->Ascent()};
        // The image grows to the furthest edge of any piece, while x moves by the measured width,
        // as the two may differ.
        width = std::max(width, piece.x + piece.image.Width());
        height = std::max(height, piece.y + piece.image.Height());
        x += run.font->MeasureWidth(utf8);
        placed.push_back(std::move(piece));
    }
    Image line(width, height);
    for (const Placed& piece : placed) line.DrawOver(piece.image, piece.x, piece.y);
    return line;
}

int TextRasterizer::Baseline(std::string_view visualText) const {
    return Baseline(SplitByFont(DecodeUtf8(visualText)));
}

int TextRasterizer::Baseline(const std::vector<Run>& runs) {
    int baseline = 0;
    for (const Run& run : runs) baseline = std::max(baseline, run.font->Ascent());
    return baseline;
}

// Tries the primary font, then the fallbacks already open, and only then opens more, stopping at
// the first that has the character.
const Font* TextRasterizer::FontFor(char32_t codepoint) const {
    if (!primary_ || primary_->Provides(codepoint)) return primary_;
    for (const Font* fallback : fallbacks_) {
        if (fallback->Provides(codepoint)) return fallback;
    }
    const std::vector<std::string>& families = fonts_.FallbackFamilies();
    while (familiesTried_ < families.size()) {
        // The counter moves on even when the font cannot be opened, so a failed family is not
        // tried again for later characters.
        const Font* fallback = fonts_.Get(families[familiesTried_++], style_, pixelSize_);
        if (!fallback) continue;
        fallbacks_.push_back(fallback);
        if (fallback->Provides(codepoint)) return fallback;
    }
    return primary_;  // draws the missing-glyph box
}

// Neighbouring characters with the same font share a run. With no primary font there are no runs,
// so callers can use run.font without a null check.
std::vector<TextRasterizer::Run> TextRasterizer::SplitByFont(std::u32string_view text) const {
    std::vector<Run> runs;
    if (!primary_) return runs;
    for (char32_t codepoint : text) {
        const Font* font = FontFor(codepoint);
        if (runs.empty() || runs.back().font != font) runs.push_back({font, {}});
        runs.back().text.push_back(codepoint);
    }
    return runs;
}

int TextRasterizer::Width(std::u32string_view visualText) const {
    int width = 0;
    for (const Run& run : SplitByFont(visualText)) width += run.font->MeasureWidth(EncodeUtf8(run.text));
    return width;
}

// Joined Arabic letters are narrower than their isolated forms, so a word is measured as it is drawn.
int TextRasterizer::WordWidth(std::u32string_view logicalWord) const {
    return Width(TextShaper::ToVisual(logicalWord, TextDirection::Auto));
}

// Greedy filling: with maxWidth 100, a space of 5 and words of 40, 50 and 30, the first two make
// 95 and the third would make 130, so it starts a new line. The space at a break is dropped, and
// so are spaces at the start of a paragraph.
void TextRasterizer::WrapParagraph(std::u32string_view paragraph, int maxWidth,
                                   std::vector<std::string>& lines) const {
    const int spaceWidth = Advance(U' ');
    // The list already holds earlier paragraphs' lines, so its old length tells whether this one
    // has added any.
    const std::size_t linesBefore = lines.size();
    std::u32string line;
    int lineWidth = 0;
    bool lineStarted = false;
    auto finishLine = [&] {
        lines.push_back(EncodeUtf8(line));
        line.clear();
        lineWidth = 0;
        lineStarted = false;
    };
    // Piece by piece, each as long as fits (at least one character); the last piece stays open.
    auto breakWord = [&](std::u32string_view word) {
        for (char32_t codepoint : word) {
            const int advance = Advance(codepoint);
            // Checking lineStarted lets a first character through even if it is wider than
            // maxWidth, so no empty lines come out.
            if (lineStarted && lineWidth + advance > maxWidth) finishLine();
            line.push_back(codepoint);
            lineWidth += advance;
            lineStarted = true;
        }
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t end = paragraph.find(U' ', start);
        const std::u32string_view word = paragraph.substr(start, end - start);
        const int wordWidth = WordWidth(word);
        // Two spaces in a row give an empty word of width 0, which still adds its space here if
        // that fits.
        if (lineStarted && lineWidth + spaceWidth + wordWidth <= maxWidth) {
            line += U' ';
            line += word;
            lineWidth += spaceWidth + wordWidth;
        } else if (!word.empty()) {
            if (lineStarted) finishLine();
            if (wordWidth <= maxWidth) {
                line = word;
                lineWidth = wordWidth;
                lineStarted = true;
            } else {
                // The last piece stays in line, so the next word may follow it on the same line.
                breakWord(word);
            }
        }
        if (end == std::u32string_view::npos) break;
        start = end + 1;
    }
    if (lineStarted || lines.size() == linesBefore) finishLine();  // a blank paragraph is a blank line
}

}  // namespace engine
