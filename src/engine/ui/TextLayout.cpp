#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/TextRasterizer.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/UiFonts.h"

namespace engine::ui {

namespace {

constexpr int kUnlimitedWidth = 1 << 30;

struct BrokenLines {
    bool hasFont = false;
    float widestWord = 0;
    std::vector<std::string> visual;
    std::vector<float> widths;
    float lineHeight = 0;

    float width() const { return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end()); }
    float height() const { return static_cast<float>(visual.size()) * lineHeight; }
};

float WidestWord(std::string_view text, const TextRasterizer& font) {
    float widest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string visual = TextShaper::ToVisual(text.substr(start, end - start), TextDirection::Auto);
        widest = std::max(widest, static_cast<float>(font.MeasureWidth(visual)));
        start = end + 1;
    }
    return widest;
}

BrokenLines Break(std::string_view text, const TextLayout::Settings& settings, float wrapWidth,
                  bool measureWords = false) {
    BrokenLines out;
    if (settings.fontSize <= 0) return out;
    const TextRasterizer font(UiFonts::library(), settings.fontFamily, settings.style, settings.fontSize);
    out.hasFont = font.HasFont();
    if (!out.hasFont || text.empty()) return out;
    // The small allowance keeps a width of 99.99998 from counting as 99.
    const int maxWidth =
        settings.wrap ? std::max(0, static_cast<int>(std::floor(wrapWidth + 1e-3f))) : kUnlimitedWidth;
    for (const std::string& logical : font.WrapLines(text, maxWidth)) {
        std::string visual = TextShaper::ToVisual(logical, TextDirection::Auto);
        out.widths.push_back(static_cast<float>(font.MeasureWidth(visual)));
        out.visual.push_back(std::move(visual));
    }
    out.lineHeight = static_cast<float>(font.LineHeight()) * settings.lineSpacing;
    if (measureWords) out.widestWord = WidestWord(text, font);
    return out;
}

}  // namespace

TextBlock TextLayout::Arrange(std::string_view text, const Settings& settings, const Rect& rect) {
    TextBlock block{settings.fontFamily, settings.style, settings.fontSize, 0, {}};
    BrokenLines lines = Break(text, settings, rect.width);
    block.lineHeight = lines.lineHeight;
    const float top =
        rect.y + rect.height - (rect.height - lines.height()) * AlignmentFromTop(settings.alignment);
    for (size_t i = 0; i < lines.visual.size(); ++i) {
        const float x = rect.x + (rect.width - lines.widths[i]) * AlignmentX(settings.alignment);
        const float y = top - static_cast<float>(i) * lines.lineHeight;
        block.lines.push_back({std::move(lines.visual[i]), {x, y}, lines.widths[i]});
    }
    return block;
}

Vector2 TextLayout::Measure(std::string_view text, const Settings& settings, float wrapWidth) {
    const BrokenLines lines = Break(text, settings, wrapWidth);
    return {lines.width(), lines.height()};
}

int TextLayout::BestFitSize(std::string_view text, Settings settings, Vector2 box, int minSize, int maxSize) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    const float slack = 0.5f;  // measured widths are whole pixels, boxes need not be
    // A size at which a word would have to be broken does not count as fitting.
    auto fits = [&](int size) {
        settings.fontSize = size;
        const BrokenLines lines = Break(text, settings, box.x, true);
        return !lines.hasFont || (lines.width() <= box.x + slack && lines.widestWord <= box.x + slack &&
                                  lines.height() <= box.y + slack);
    };
    // Larger sizes fit less: search for the last size that fits.
    int low = minSize, high = maxSize;
    if (fits(high)) return high;
    while (low < high) {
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
