#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

// A collider's box in world space: four corners in order around the edge. Rotation and scale keep it
// a rectangle; a rotated child under a non-uniformly scaled parent makes it a parallelogram.
struct WorldBox {
    std::array<Vector2, 4> corners;

    Rect Bounds() const;
    // Separating-axis test. Boxes that only touch along an edge or at a corner do not overlap,
    // the same rule as Rect::Overlaps.
    bool Overlaps(const WorldBox& other) const;
};

}  // namespace engine
