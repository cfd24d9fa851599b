#include "engine/video/ScreenQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
// Far beyond any screen, and safely inside an int.
constexpr double kFarthestEdge = 1 << 24;

// A whole-pixel edge pair, so that an upright picture lands on exact pixels whatever the rounding
// error of the transform.
void SnapSpan(double centre, double length, int& start, int& size) {
    auto edge = [](double at) {
        return static_cast<int>(std::lround(std::clamp(at, -kFarthestEdge, kFarthestEdge)));
    };
    start = edge(centre - length / 2);
    size = edge(centre + length / 2) - start;
}

bool IsFinite(const Affine2D& m, const Rect& r) {
    for (float value : {m.a, m.b, m.c, m.d, m.tx, m.ty, r.x, r.y, r.width, r.height}) {
        if (!std::isfinite(value)) return false;
    }
    return true;
}

}  // namespace

ScreenQuad ScreenQuad::Place(const Affine2D& m, const Rect& local, int screenHeight) {
    // The images of the local x and y unit vectors.
    const double scaleX = std::hypot(m.a, m.b);
    const double scaleY = std::hypot(m.c, m.d);
    ScreenQuad quad;
    if (!IsFinite(m, local)) return quad;
    const Vector2 centre = m.Apply(local.center());
    SnapSpan(centre.x, scaleX * local.width, quad.x, quad.width);
    SnapSpan(screenHeight - centre.y, scaleY * local.height, quad.y, quad.height);

    // The turn is read off the local y axis; a mirrored transform then has its x axis reversed.
    double turn = std::atan2(-m.c, m.d) * kDegreesPerRadian;  // counter-clockwise, y up
    const bool mirrored = m.determinant() < 0;
    if (mirrored && std::fabs(std::fabs(turn) - 180) < 1e-3) {
        // Half a turn and a horizontal mirror is a vertical mirror: keeps the common case unrotated.
        quad.flipVertical = true;
        turn = 0;
    } else {
        quad.flipHorizontal = mirrored;
    }
    quad.angle = turn == 0 ? 0 : -turn;
    return quad;
}

}  // namespace engine
