/*
 * Breaks a text into lines, measures them and places them in a rectangle. Arrange, Measure and
 * BestFitSize share Break, which decodes the text, takes out the tags, gets the lines in drawing
 * order and measures them. Each VisualLine carries the index its characters had in the tag-free
 * text, because styles are stored by that index and reordering would otherwise lose them.
 * Positions are set only in Arrange; the other two need sizes alone.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/TextRasterizer.h"
#include "engine/render/TextShaper.h"
#include "engine/render/Unicode.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiFonts.h"

namespace engine::ui {

namespace {

constexpr int kUnlimitedWidth = 1 << 30;

struct BrokenLines {
    bool hasFont = false;
    float widestWord = 0;
    std::vector<TextLine> lines;  // positions not yet set
    std::vector<std::vector<TextLayout::Run>> runs;
    float lineHeight = 0;

    float width() const {
        float widest = 0;
        for (const TextLine& line : lines) widest = std::max(widest, line.width);
        return widest;
    }
    float height() const { return static_cast<float>(lines.size()) * lineHeight; }
};

// A line in drawing order, with the index in the text (tags taken out) of each of its characters.
struct VisualLine {
    std::u32string text;
    std::vector<std::size_t> source;
};

// When no separator is left, the end is cut to the text's size, and start becomes size + 1, which
// ends the loop. Words are shaped before measuring, since joined letters can differ in width from
// separate ones.
float WidestWord(std::u32string_view text, const TextRasterizer& font) {
    float widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(U" \n", start), text.size());
        const std::u32string visual =
            TextShaper::ToVisual(text.substr(start, end - start), TextDirection::Auto);
        widest = std::max(widest, static_cast<float>(font.MeasureWidth(EncodeUtf8(visual))));
        start = end + 1;
    }
    return widest;
}

// Drawn as given: broken only at '\n', Arabic letters already joined by whoever ordered the text.
std::vector<VisualLine> GivenLines(std::u32string_view text) {
    std::vector<VisualLine> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') {
            lines.emplace_back();
            continue;
        }
        lines.back().text.push_back(text[i]);
        lines.back().source.push_back(i);
    }
    return lines;
}

// Wrapped in reading order, then each line reordered. The wrap drops the spaces and line breaks it
// breaks at, so each wrapped line is found again in the text by walking forwards.
std::vector<VisualLine> ReorderedLines(std::u32string_view text, const TextRasterizer& font, int maxWidth) {
    std::vector<VisualLine> lines;
    std::size_t cursor = 0;
    for (const std::string& wrapped : font.WrapLines(EncodeUtf8(text), maxWidth)) {
        const std::u32string logical = DecodeUtf8(wrapped);
        std::vector<std::size_t> logicalSource;
        logicalSource.reserve(logical.size());
        // With "ab cd" wrapped into "ab" and "cd", the cursor stands at 2 after the first line;
        // 'c' then steps over the space and gets index 3.
        for (char32_t c : logical) {
            while (cursor < text.size() && text[cursor] != c) ++cursor;
            // The clamp keeps the index inside the text, and so inside the styles, should the walk
            // not find a character the wrap returned.
            logicalSource.push_back(std::min(cursor, text.empty() ? 0 : text.size() - 1));
            if (cursor < text.size()) ++cursor;
        }
        VisualLine line;
        std::vector<std::size_t> order;
        line.text = TextShaper::ParagraphToVisual(logical, TextDirection::Auto, &order);
        // `order` gives each drawn character's place in the reading-order line; logicalSource
        // turns that into an index in the whole text.
        for (std::size_t at : order) line.source.push_back(logicalSource[at]);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Tags add to the base style and cannot take from it: an italic tag in a Bold text gives
// BoldItalic.
FontStyle Combined(FontStyle base, const RichStyle& style) {
    const bool bold = style.bold || base == FontStyle::Bold || base == FontStyle::BoldItalic;
    const bool italic = style.italic || base == FontStyle::Italic || base == FontStyle::BoldItalic;
    if (bold && italic) return FontStyle::BoldItalic;
    if (bold) return FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Regular;
}

// The line cut where the style changes, each piece measured in its own face.
std::vector<TextLayout::Run> SplitIntoRuns(TextLine& line, const VisualLine& visual, const RichText& rich,
                                           const TextLayout::Settings& settings) {
    std::vector<TextLayout::Run> runs;
    float x = 0;
    int lineBaseline = 0;
    std::vector<int> baselines;
    std::size_t start = 0;
    while (start < visual.text.size()) {
        // Styles are looked up by source index, so one tagged stretch becomes several runs when
        // reordering pulls its characters apart.
        const RichStyle& style = rich.styles[visual.source[start]];
        std::size_t end = start + 1;
        while (end < visual.text.size() && rich.styles[visual.source[end]] == style) ++end;
        TextLayout::Run run;
        run.text = EncodeUtf8(std::u32string_view(visual.text).substr(start, end - start));
        run.style = Combined(settings.style, style);
        run.fontSize = style.size.value_or(settings.fontSize);
        run.color = style.color;
        run.x = x;
        const TextRasterizer face(UiFonts::library(), settings.fontFamily, run.style, run.fontSize);
        run.width = static_cast<float>(face.MeasureWidth(run.text));
        baselines.push_back(face.Baseline(run.text));
        // The largest baseline becomes the line's. With baselines of 12 and 20 the first run drops
        // by 8 and the second by 0, so both stand on the same line.
        lineBaseline = std::max(lineBaseline, baselines.back());
        x += run.width;
        runs.push_back(std::move(run));
        start = end;
    }
    for (std::size_t i = 0; i < runs.size(); ++i)
        runs[i].drop = static_cast<float>(lineBaseline - baselines[i]);
    line.width = x;
    return runs;
}

BrokenLines Break(std::string_view text, const TextLayout::Settings& settings, float wrapWidth,
                  bool measureWords = false) {
    BrokenLines out;
    if (settings.fontSize <= 0) return out;
    const TextRasterizer font(UiFonts::library(), settings.fontFamily, settings.style, settings.fontSize);
    out.hasFont = font.HasFont();
    if (!out.hasFont || text.empty()) return out;
    const std::u32string source = DecodeUtf8(text);
    RichText rich;
    // Without a '<' there can be no tag, so parsing is skipped. The other branch gives `styles`
    // the length of `plain`, since SplitIntoRuns indexes it by character.
    if (settings.richText && source.find(U'<') != std::u32string::npos) {
        rich = RichText::Parse(source);
    } else {
        rich.plain = source;
        rich.styles.assign(source.size(), RichStyle{});
    }
    const bool styled = !rich.IsPlain();
    // The small allowance keeps a width of 99.99998 from counting as 99.
    const int maxWidth =
        settings.wrap ? std::max(0, static_cast<int>(std::floor(wrapWidth + 1e-3f))) : kUnlimitedWidth;
    const std::vector<VisualLine> visual =
        settings.visualOrder ? GivenLines(rich.plain) : ReorderedLines(rich.plain, font, maxWidth);
    for (const VisualLine& line : visual) {
        TextLine laid;
        laid.text = EncodeUtf8(line.text);
        if (styled) {
            // `runs` gets an entry for each line or none at all, so its indices match those of
            // `lines`.
            out.runs.push_back(SplitIntoRuns(laid, line, rich, settings));
        } else {
            laid.width = static_cast<float>(font.MeasureWidth(laid.text));
        }
        out.lines.push_back(std::move(laid));
    }
    out.lineHeight = static_cast<float>(font.LineHeight()) * settings.lineSpacing;
    if (measureWords) out.widestWord = WidestWord(rich.plain, font);
    return out;
}

}  // namespace

TextLayout::Laid TextLayout::Arrange(std::string_view text, const Settings& settings, const Rect& rect) {
    Laid laid{{settings.fontFamily, settings.style, settings.fontSize, 0, {}}, {}};
    TextBlock& block = laid.block;
    BrokenLines lines = Break(text, settings, rect.width);
    block.lineHeight = lines.lineHeight;
    const float top =
        rect.y + rect.height - (rect.height - lines.height()) * AlignmentFromTop(settings.alignment);
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        TextLine& line = lines.lines[i];
        line.topLeft = {rect.x + (rect.width - line.width) * AlignmentX(settings.alignment),
                        top - static_cast<float>(i) * lines.lineHeight};
        block.lines.push_back(std::move(line));
    }
    laid.runs = std::move(lines.runs);
    return laid;
}

Vector2 TextLayout::Measure(std::string_view text, const Settings& settings, float wrapWidth) {
    const BrokenLines lines = Break(text, settings, wrapWidth);
    return {lines.width(), lines.height()};
}

int TextLayout::BestFitSize(std::string_view text, Settings settings, Vector2 box, int minSize, int maxSize) {
    // Break returns nothing at size 0, so the range starts at 1 or above. A maximum below the
    // minimum is raised to it: 10 and 5 become 10 to 10.
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    const float slack = 0.5f;  // measured widths are whole pixels, boxes need not be
    // A size at which a word would have to be broken does not count as fitting.
    auto fits = [&](int size) {
        settings.fontSize = size;
        const BrokenLines lines = Break(text, settings, box.x, true);
        // Without a font no size can be judged, so each counts as fitting and the first try, at
        // the maximum, is returned.
        return !lines.hasFont || (lines.width() <= box.x + slack && lines.widestWord <= box.x + slack &&
                                  lines.height() <= box.y + slack);
    };
    // Larger sizes fit less: search for the last size that fits.
    int low = minSize, high = maxSize;
    if (fits(high)) return high;
    while (low < high) {
        // Rounding up keeps the loop moving: with low 10 and high 11, mid is 11, while rounding
        // down would give 10 and could leave low there for good. For 10 to 40 with 22 the largest
        // that fits, it tries 25, 17, 21, 23 and 22.
        const int mid = low + (high - low + 1) / 2;
        if (fits(mid)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

}  // namespace engine::ui
