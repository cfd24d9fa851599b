#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// A value at a time, in seconds from the start of an animation state.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

// Keys in time order, so that authors may list them in any order.
template <class T>
std::vector<Keyframe<T>> SortedByTime(std::vector<Keyframe<T>> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

}  // namespace engine
