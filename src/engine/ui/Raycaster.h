#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

// Finds what a pointer touches: the topmost graphic under a screen point that takes hits.
class Raycaster {
  public:
    // Canvases in reverse sorting order, graphics in reverse hierarchy order (later siblings are on
    // top). A graphic takes the hit when it is a raycast target, no canvas group above it lets hits
    // through, the point lies inside its rectangle and inside every mask above it.
    static GameObject* Topmost(Vector2 screenPoint);
    static bool Hits(const Graphic& graphic, Vector2 screenPoint);
};

}  // namespace engine::ui
