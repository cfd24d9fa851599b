/*
 * Stores a box as two opposite corners and derives its centre and size from them; min must not
 * exceed max on an axis.
 */
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace RiloCore {

// An axis-aligned box in world space.
struct Bounds {
    engine::Vector3 min;
    engine::Vector3 max;

    engine::Vector3 center() const { return (min + max) * 0.5f; }
    engine::Vector3 size() const { return max - min; }

    // Boxes that only touch count as intersecting.
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }

    // Only ever grows the box: x from 0 to 2 with a point at 5 becomes 0 to 5.
    void Encapsulate(const engine::Vector3& point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
    }
};

}  // namespace RiloCore
