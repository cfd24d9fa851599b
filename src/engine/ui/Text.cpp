#include "engine/ui/Text.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

TextLayout::Settings Text::settings(bool wrap) const {
    return {font, fontStyle, fontSize, alignment, wrap, lineSpacing};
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
    if (upToDate) return laid_.block;
    laid_ = {text, wanted, rect, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize, {}, true};
    if (resizeTextForBestFit) {
        wanted.fontSize =
            TextLayout::BestFitSize(text, wanted, rect.size(), resizeTextMinSize, resizeTextMaxSize);
    }
    laid_.block = TextLayout::Arrange(text, wanted, rect);
    return laid_.block;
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
    return MeasureCached(preferredHeight_, wrap, wrap ? localRect().width : 0).y;
}

void Text::AppendDrawItems(DrawList& list, const DrawItem& base) const {
    const TextBlock& block = layout();
    if (block.lines.empty()) return;
    DrawItem item = base;
    item.kind = DrawItem::Kind::Text;
    item.text = block;
    list.items.push_back(std::move(item));
}

}  // namespace engine::ui
