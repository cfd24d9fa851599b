#include "game/PlayfieldRoom.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace Farm {

float FitIntoRoom(engine::Transform& content, engine::RectTransform& holder,
                  const engine::RectTransform& screen, const PlayfieldRoom& room) {
    const engine::Vector2 size = screen.rect().size();
    const float width = size.x - 2 * room.sides;
    const float height = size.y - room.top - room.bottom;
    if (width <= 0 || height <= 0 || room.shown.x <= 0 || room.shown.y <= 0) return 1;
    const float scale = std::min(width / room.shown.x, height / room.shown.y);
    content.SetLocalScale({scale, scale, 1});
    holder.anchoredPosition = {0, (room.bottom - room.top) / 2};
    return scale;
}

}  // namespace Farm
