#pragma once

#include "engine/core/Component.h"

namespace engine::ui {

// A screen-space surface. A root canvas covers the whole screen: its rectangle is the screen size
// divided by the scale factor and its scale is the scale factor, so children laid out in reference
// units land on screen pixels (world space is screen pixels). Canvases draw in sortingOrder; a nested
// canvas draws with its parent unless it overrides the sorting.
class Canvas : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // No enabled canvas above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Sorts on its own: a root canvas, or a nested one that overrides the sorting.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // From the root canvas's scaler; 1 without one.
    float scaleFactor() const;

    // Puts a root canvas over the screen at its scale; nested canvases are left to their parents.
    void FitToScreen();

    // The nearest enabled canvas on the object or above.
    static Canvas* Of(const GameObject& object);

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace engine::ui
