/*
 * Copies the base draw item, marks it textured or solid by whether a texture is set, and appends
 * it.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/DrawList.h"

namespace engine::ui {

void RawImage::AppendDrawItems(DrawList& list, const DrawItem& base) const {
    DrawItem item = base;
    item.kind = texture ? DrawItem::Kind::Texture : DrawItem::Kind::Solid;
    item.texture = texture;
    item.uv = uvRect;
    list.items.push_back(std::move(item));
}

}  // namespace engine::ui
