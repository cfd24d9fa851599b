#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::ui {

// The objects of each root that hold a canvas, a fitter or a layout group, in hierarchy order, as
// the tree was at `version`: a frame in which nothing was added, moved or switched on or off lays
// out from it instead of walking every object.
struct LayoutPlan {
    uint64_t version = 0;
    std::vector<std::vector<GameObject*>> roots;
};

// Runs the layout of a subtree: fitters and layout groups, widths for the whole subtree first, then
// heights. Root canvases are fitted to the screen on the way down.
class LayoutRebuilder {
  public:
    // At once, for code that needs the positions before the frame's layout pass.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void Rebuild(GameObject& root);
    // Every loaded scene of the current world, root by root as Rebuild does.
    static void RebuildAll(LayoutPlan& plan);

  private:
    static void LayoutAxis(GameObject& object, int axis);
    static void LayoutObject(GameObject& object, int axis);
};

}  // namespace engine::ui
