#pragma once

namespace engine {

// How a skeleton key moves on to the next one.
enum class KeyCurve {
    Linear,
    Stepped,  // holds its value until the next key
    Smooth,   // eases out of this key and into the next
};

// A value at a time, in seconds from the start of a skeleton clip.
template <class T>
struct SkeletonKey {
    float time = 0;
    T value{};
    KeyCurve curve = KeyCurve::Linear;
};

}  // namespace engine
