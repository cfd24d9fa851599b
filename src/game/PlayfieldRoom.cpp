/*
 * Works out one uniform scale and one vertical offset that put a game's landscape into the part of
 * the screen left free by the margins, then sends the background to its origin again.
 */
#include "game/PlayfieldRoom.h"

#include <algorithm>

#include "animation/MovingBackground.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace Farm {

float FitSceneryIntoRoom(RiloCore::MovingBackground& background, const engine::RectTransform& screen,
                         const PlayfieldRoom& room) {
    engine::Transform* parent = background.transform()->parent();
    engine::RectTransform* stage = parent ? parent->gameObject()->rectTransform() : nullptr;
    const engine::Vector2 size = screen.rect().size();
    const float width = size.x - 2 * room.sides;
    const float height = size.y - room.top - room.bottom;
    if (!stage || width <= 0 || height <= 0 || room.shown.x <= 0 || room.shown.y <= 0) return 1;
    // The smaller ratio lets both sides fit: a free area of 1600 by 600 and a shown part of 800 by
    // 400 give min(2, 1.5) = 1.5.
    const float scale = std::min(width / room.shown.x, height / room.shown.y);
    background.transform()->SetLocalScale({scale, scale, 1});
    // With top 100 and bottom 200 the middle moves up by 50.
    stage->anchoredPosition = {0, (room.bottom - room.top) / 2};
    // The background brought its first place to the middle at its own first frame, before the fit.
    background.MoveToPosition(0, 0);
    return scale;
}

}  // namespace Farm
