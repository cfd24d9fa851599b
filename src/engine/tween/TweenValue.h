#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TweenValueKind { Float, Vector2, Vector3, Color };

// A value a tween interpolates: up to four float lanes. Its type travels beside it (KindOf), which
// keeps the value itself to two registers in the per-frame path.
struct TweenValue {
    float lanes[4] = {0, 0, 0, 0};

    static constexpr TweenValue Of(float v) { return {{v, 0, 0, 0}}; }
    static constexpr TweenValue Of(Vector2 v) { return {{v.x, v.y, 0, 0}}; }
    static constexpr TweenValue Of(Vector3 v) { return {{v.x, v.y, v.z, 0}}; }
    static constexpr TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }

    constexpr float AsFloat() const { return lanes[0]; }
    constexpr Vector2 AsVector2() const { return {lanes[0], lanes[1]}; }
    constexpr Vector3 AsVector3() const { return {lanes[0], lanes[1], lanes[2]}; }
    constexpr Color AsColor() const { return {lanes[0], lanes[1], lanes[2], lanes[3]}; }

    constexpr TweenValue operator+(const TweenValue& o) const {
        return {{lanes[0] + o.lanes[0], lanes[1] + o.lanes[1], lanes[2] + o.lanes[2], lanes[3] + o.lanes[3]}};
    }

    // Exactly b at t == 1, so that a finished tween lands on its target value.
    static constexpr TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
        if (t == 1) return b;
        TweenValue out;
        for (int i = 0; i < 4; ++i) out.lanes[i] = a.lanes[i] + (b.lanes[i] - a.lanes[i]) * t;
        return out;
    }
};

constexpr TweenValueKind KindOf(float) {
    return TweenValueKind::Float;
}
constexpr TweenValueKind KindOf(Vector2) {
    return TweenValueKind::Vector2;
}
constexpr TweenValueKind KindOf(Vector3) {
    return TweenValueKind::Vector3;
}
constexpr TweenValueKind KindOf(Color) {
    return TweenValueKind::Color;
}

}  // namespace engine
