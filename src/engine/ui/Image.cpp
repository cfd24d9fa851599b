#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

void Image::SetNativeSize() {
    RectTransform* rect = rectTransform();
    if (!sprite || !rect) return;
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = sprite->size;
}

void Image::AppendDrawItems(DrawList& list, const DrawItem& base) const {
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

float Image::preferredWidth() const {
    return sprite ? sprite->size.x : 0;
}

float Image::preferredHeight() const {
    return sprite ? sprite->size.y : 0;
}

// The largest rectangle of the sprite's proportions inside rect, placed by the pivot.
Rect Image::AspectFitted(const Rect& rect) const {
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const Vector2 pivot = rectTransform()->pivot;
    const float spriteRatio = sprite->size.x / sprite->size.y;
    Rect fitted = rect;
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
