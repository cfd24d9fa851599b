/*
 * Tests two boxes for overlap by projecting both onto the edge normals of each, where one normal
 * without shared length proves them apart, and computes the upright rectangle around a box's
 * corners.
 */
#include "engine/physics/WorldBox.h"

#include <algorithm>

namespace engine {

namespace {
struct Interval {
    float min, max;
};

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

Interval Project(const WorldBox& box, Vector2 axis) {
    Interval out{Dot(box.corners[0], axis), Dot(box.corners[0], axis)};
    for (const Vector2& corner : box.corners) {
        const float d = Dot(corner, axis);
        out.min = std::min(out.min, d);
        out.max = std::max(out.max, d);
    }
    return out;
}

// True when some edge normal of `box` separates the two (or they only touch along it).
bool HasSeparatingEdge(const WorldBox& box, const WorldBox& other) {
    for (size_t i = 0; i < box.corners.size(); ++i) {
        const Vector2 edge = box.corners[(i + 1) % box.corners.size()] - box.corners[i];
        // The normal is not unit length, but both intervals scale alike. A zero-length edge gives
        // normal (0, 0), both intervals become [0, 0], and the pair counts as apart.
        const Vector2 normal{-edge.y, edge.x};
        const Interval a = Project(box, normal);
        const Interval b = Project(other, normal);
        // With <=, intervals [0, 2] and [2, 5] share only an end and count as separated.
        if (a.max <= b.min || b.max <= a.min) return true;
    }
    return false;
}
}  // namespace

Rect WorldBox::Bounds() const {
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool WorldBox::Overlaps(const WorldBox& other) const {
    return !HasSeparatingEdge(*this, other) && !HasSeparatingEdge(other, *this);
}

}  // namespace engine
