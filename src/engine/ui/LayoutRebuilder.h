#pragma once

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace engine::ui {

// Runs the layout of a subtree: fitters and layout groups, widths for the whole subtree first, then
// heights. Root canvases are fitted to the screen on the way down.
class LayoutRebuilder {
  public:
    // At once, for code that needs the positions before the frame's layout pass.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    static void Rebuild(GameObject& root);
    // Every loaded scene of the current world.
    static void RebuildAll();

  private:
    static void LayoutAxis(GameObject& object, int axis);
};

}  // namespace engine::ui
