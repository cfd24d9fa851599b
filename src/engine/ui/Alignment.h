#pragma once

namespace engine::ui {

// Where content sits in a box: the nine anchors, used by text and by layout groups.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 for left, 0.5 for centre, 1 for right.
constexpr float AlignmentX(Alignment a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// Measured from the top down: 0 for upper, 0.5 for middle, 1 for lower.
constexpr float AlignmentFromTop(Alignment a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

// Left and right exchanged; centred alignments stay.
constexpr Alignment MirroredAlignment(Alignment a) {
    const int i = static_cast<int>(a);
    return static_cast<Alignment>(i / 3 * 3 + 2 - i % 3);
}

}  // namespace engine::ui
