#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Padding.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// Places the children of its object inside the object's rectangle. The layout pass runs each enabled
// group once a frame, widths first (axis 0, parents before children), then heights (axis 1), so that a
// child's height may depend on the width it was given. A group also tells its own parent the sizes its
// children need.
class LayoutGroup : public Component, public ILayoutElement {
  public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Places and sizes the children along one axis.
    virtual void SetLayoutAlongAxis(int axis) = 0;

    // Active children with a rectangle that do not ignore layout, in sibling order.
    std::vector<RectTransform*> layoutChildren() const;

    float minWidth() const override { return CalculateAlongAxis(0).min; }
    float preferredWidth() const override { return CalculateAlongAxis(0).preferred; }
    float flexibleWidth() const override { return CalculateAlongAxis(0).flexible; }
    float minHeight() const override { return CalculateAlongAxis(1).min; }
    float preferredHeight() const override { return CalculateAlongAxis(1).preferred; }
    float flexibleHeight() const override { return CalculateAlongAxis(1).flexible; }

  protected:
    struct AxisSizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    virtual AxisSizes CalculateAlongAxis(int axis) const = 0;

    float ownSize(int axis) const;
    float paddingAlong(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
    // Where content of the given size (padding not included) starts from the left or top edge.
    float StartOffset(int axis, float contentSize) const;
    float AlignmentAlong(int axis) const;

    // Puts a child's edge at pos from the left (axis 0) or top (axis 1) edge of this rectangle; its
    // anchors move to that edge. Without a size the child keeps its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
};

}  // namespace engine::ui
