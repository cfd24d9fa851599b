/*
 * Turns an image into draw items: one quad for a plain or filled image, up to nine patches for a
 * sliced one. Each item starts as a copy of the base, which carries the transform, colour and
 * clip, and gets its own content and rectangle. Without a sprite the quad is a solid colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    // Bringing the anchors together makes sizeDelta the size itself rather than an addition to a
    // stretched span.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite->size;
}

void Image::AppendDrawItems(DrawList& list, const DrawItem& base) const {
    // Slicing returns early, so preserveAspect and the fill settings have no effect on it.
    if (type == Type::Sliced && sprite && sprite->isSliceable()) {
        AppendSlices(list, base);
        return;
    }
    DrawItem item = base;
    item.kind = sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Solid;
    item.sprite = sprite;
    if (preserveAspect) item.rect = AspectFitted(base.rect);
    if (type == Type::Filled) {
        item.fillAmount = Mathf::Clamp01(fillAmount);
        item.fillOrigin = fillOrigin;
        if (item.fillAmount <= 0) return;
    }
    list.items.push_back(std::move(item));
}

// Three columns and three rows: the borders at their drawn size (shrunk together when the
// rectangle is smaller than both), the middle taking the rest. Each patch shows its part of the
// picture, measured from the bottom-left corner like every uv rectangle.
void Image::AppendSlices(DrawList& list, const DrawItem& base) const {
    const Sprite::Border& border = sprite->border;
    const float width = static_cast<float>(sprite->image->Width());
    const float height = static_cast<float>(sprite->image->Height());
    // The uv borders below divide by these sizes.
    if (width <= 0 || height <= 0) return;
    // Converts border pixels to local units: at 50 pixels per unit the scale is 2, so a border of
    // 10 is drawn 20 wide.
    const float scale = 100 / sprite->pixelsPerUnit;
    const Rect& r = base.rect;
    // Borders of 30 and 10 in a room of 20 shrink by half to 15 and 5, leaving no middle.
    auto fit = [](float first, float second, float room) {
        const float both = first + second;
        const float shrink = both > room && both > 0 ? std::max(room, 0.0f) / both : 1;
        return std::pair{first * shrink, second * shrink};
    };
    const auto [left, right] = fit(border.left * scale, border.right * scale, r.width);
    const auto [bottom, top] = fit(border.bottom * scale, border.top * scale, r.height);
    const float xs[] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // Uses the unscaled border, so a shrunken corner still shows its whole part of the picture: 16
    // of 64 pixels is 0.25.
    const float us[] = {0, border.left / width, 1 - border.right / width, 1};
    const float vs[] = {0, border.bottom / height, 1 - border.top / height, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            DrawItem patch = base;
            patch.kind = DrawItem::Kind::Sprite;
            patch.sprite = sprite;
            patch.rect = {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            patch.uv = {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            // Drops patches with no area, such as those of a zero border or a squeezed-out middle.
            if (patch.rect.width > 0 && patch.rect.height > 0 && patch.uv.width > 0 && patch.uv.height > 0)
                list.items.push_back(std::move(patch));
        }
    }
}

float Image::preferredWidth() const {
    return sprite ? sprite->size.x : 0;
}

float Image::preferredHeight() const {
    return sprite ? sprite->size.y : 0;
}

// The largest rectangle of the sprite's proportions inside rect, placed by the pivot.
Rect Image::AspectFitted(const Rect& rect) const {
    // Guards the ratios below against division by zero.
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const Vector2 pivot = rectTransform()->pivot;
    const float spriteRatio = sprite->size.x / sprite->size.y;
    Rect fitted = rect;
    // A sprite of 200 by 100 in a 100 by 100 rectangle has ratio 2 against 1, so the height
    // becomes 50 and a pivot of 0.5 raises it by 25.
    if (spriteRatio > rect.width / rect.height) {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

}  // namespace engine::ui
