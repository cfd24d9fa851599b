#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace RiloCore {
class MovingBackground;
}

namespace Farm {

// Where a game's playfield may go on the screen, in canvas units: clear of the progress bar at the
// top, the item panel at the bottom and the corner buttons at the sides.
struct PlayfieldRoom {
    engine::Vector2 shown;  // what must be seen whole, in the landscape's own units
    float top = 0;
    float bottom = 0;
    float sides = 0;
};

// Scales the background's landscape so that room.shown fits the room, moves the background's parent
// (a full-screen stage) so that its origin is the room's middle, and brings the background's first
// place there again. Gives the landscape's scale; 1, with nothing moved, when the screen leaves no
// room or the background has no rectangle parent.
float FitSceneryIntoRoom(RiloCore::MovingBackground& background, const engine::RectTransform& screen,
                         const PlayfieldRoom& room);

}  // namespace Farm
