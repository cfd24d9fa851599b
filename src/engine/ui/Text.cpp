/*
 * Turns a text and its settings into placed lines and draw items, working them out again only when
 * something they depend on has changed. layout() fills laid_, from which AppendDrawItems builds
 * its items, while the two preferred sizes keep caches of their own and do not go through
 * layout(). The caches are mutable and filled from const methods, so the first call after a change
 * does the work.
 */
#include "engine/ui/Text.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

TextLayout::Settings Text::settings(bool wrap) const {
    return {font, fontStyle, fontSize, alignment, wrap, lineSpacing, visualOrder, richText};
}

Rect Text::localRect() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->rect() : Rect{};
}

const TextBlock& Text::layout() const {
    const Rect rect = localRect();
    TextLayout::Settings wanted = settings(horizontalOverflow == HorizontalOverflow::Wrap);
    const bool upToDate = laid_.valid && laid_.text == text && laid_.settings == wanted &&
                          laid_.rect == rect && laid_.bestFit == resizeTextForBestFit &&
                          laid_.minSize == resizeTextMinSize && laid_.maxSize == resizeTextMaxSize;
    if (upToDate) return laid_.laid.block;
    // Stored before best fit changes `wanted`, so the key holds the size as set. With fontSize 14
    // and a fitted size of 22, keeping the 22 would make each later call compare it with 14 and
    // lay the text out again.
    laid_ = {text, wanted, rect, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, {}, true};
    if (resizeTextForBestFit) {
        wanted.fontSize =
            TextLayout::BestFitSize(text, wanted, rect.size(), resizeTextMinSize, resizeTextMaxSize);
    }
    laid_.laid = TextLayout::Arrange(text, wanted, rect);
    return laid_.laid.block;
}

Vector2 Text::MeasureCached(Measured& cache, bool wrap, float wrapWidth) const {
    const TextLayout::Settings wanted = settings(wrap);
    if (!(cache.valid && cache.text == text && cache.settings == wanted && cache.wrapWidth == wrapWidth)) {
        cache = {text, wanted, wrapWidth, TextLayout::Measure(text, wanted, wrapWidth), true};
    }
    return cache.size;
}

float Text::preferredWidth() const {
    return MeasureCached(preferredWidth_, false, 0).x;
}

float Text::preferredHeight() const {
    const bool wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    // Unwrapped text is keyed with width 0, so a resized rectangle does not force a new
    // measurement.
    return MeasureCached(preferredHeight_, wrap, wrap ? localRect().width : 0).y;
}

// Rich text becomes one item a run, each in its own face and colour.
void Text::AppendDrawItems(DrawList& list, const DrawItem& base) const {
    const TextBlock& block = layout();
    if (block.lines.empty()) return;
    const std::vector<std::vector<TextLayout::Run>>& runs = laid_.laid.runs;
    DrawItem item = base;
    item.kind = DrawItem::Kind::Text;
    if (runs.empty()) {
        item.text = block;
        list.items.push_back(std::move(item));
        return;
    }
    for (std::size_t i = 0; i < block.lines.size() && i < runs.size(); ++i) {
        const TextLine& line = block.lines[i];
        for (const TextLayout::Run& run : runs[i]) {
            // A tag's colour still follows the graphic's fade: a run alpha of 0.5 under a base
            // alpha of 0.5 gives 0.25.
            item.color = run.color
                             ? Color{run.color->r, run.color->g, run.color->b, run.color->a * base.color.a}
                             : base.color;
            const Vector2 topLeft{line.topLeft.x + run.x, line.topLeft.y - run.drop};
            item.text = {block.fontFamily,
                         run.style,
                         run.fontSize,
                         block.lineHeight,
                         {{run.text, topLeft, run.width}}};
            list.items.push_back(item);
        }
    }
}

}  // namespace engine::ui
