#pragma once

namespace engine {
class RectTransform;
}

namespace engine::ui {

// The sizes an object asks of layout along an axis (0 horizontal, 1 vertical), from its active
// layout elements: the highest priority with an opinion wins, and the largest value among equals.
class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether an active LayoutElement takes the object out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
