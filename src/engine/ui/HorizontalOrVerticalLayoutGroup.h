#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Lays the children out in a row or a column, spacing between them. Children keep their own sizes
// unless the group controls them (then they get their preferred size, plus a share of the room left
// for those that are flexible); forced expansion makes every child flexible, so the cells share all
// the room even when the children keep their sizes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayoutAlongAxis(int axis) override;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    AxisSizes CalculateAlongAxis(int axis) const override;

  private:
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    // The axis the children follow one another on, as opposed to the one they line up across.
    bool isMainAxis(int axis) const { return (axis == 1) == vertical_; }
    AxisSizes ChildSizes(const RectTransform& child, int axis) const;
    void SetAcross(int axis);
    void SetAlong(int axis);

    bool vertical_;
};

}  // namespace engine::ui
