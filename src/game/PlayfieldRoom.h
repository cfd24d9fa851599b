#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Farm {

// Where a game's playfield may go on the screen, in canvas units: clear of the progress bar at the
// top, the item panel at the bottom and the corner buttons at the sides.
struct PlayfieldRoom {
    engine::Vector2 shown;  // what must be seen whole, in the content's own units
    float top = 0;
    float bottom = 0;
    float sides = 0;
};

// Scales the content so that room.shown fits the room, and moves the holder (the full-screen parent
// of the content, or of whatever brings the content's places to the holder's origin) so that its
// origin is the room's middle. Gives the content's scale; 1, with the content untouched, when the
// screen leaves no room.
float FitIntoRoom(engine::Transform& content, engine::RectTransform& holder,
                  const engine::RectTransform& screen, const PlayfieldRoom& room);

}  // namespace Farm
