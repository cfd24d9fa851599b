/*
 * Measures a line of children and then places them, treating the axis along the line and the one
 * across it differently. ChildSizes gives the minimum, preferred and flexible size of a child, and
 * both measuring and placing use it, so they agree. Along the line sizes add up and room is
 * shared; across it the largest child counts and each child is fitted alone.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

LayoutGroup::AxisSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                   int axis) const {
    AxisSizes sizes;
    if (controls(axis)) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // An uncontrolled child has equal minimum and preferred size, so its cell can grow by a
        // flexible share but not shrink.
        const float own = axis == 0 ? child.rect().width : child.rect().height;
        sizes = {own, own, 0};
    }
    if (expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.f);
    return sizes;
}

LayoutGroup::AxisSizes HorizontalOrVerticalLayoutGroup::CalculateAlongAxis(int axis) const {
    const float pad = paddingAlong(axis);
    AxisSizes total{pad, pad, 0};
    const auto children = layoutChildren();
    for (const RectTransform* child : children) {
        const AxisSizes c = ChildSizes(*child, axis);
        if (isMainAxis(axis)) {
            total.min += c.min + spacing;
            total.preferred += c.preferred + spacing;
            total.flexible += c.flexible;
        } else {
            total.min = std::max(total.min, c.min + pad);
            total.preferred = std::max(total.preferred, c.preferred + pad);
            total.flexible = std::max(total.flexible, c.flexible);
        }
    }
    // The loop added a spacing per child, one more than there are gaps: widths 50 and 80 with
    // spacing 10 and padding 20 total 170, less 10 is 160.
    if (isMainAxis(axis) && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
    if (isMainAxis(axis)) {
        SetAlong(axis);
    } else {
        SetAcross(axis);
    }
}

// Across the line each child gets the inner size, within its own limits, aligned in it.
void HorizontalOrVerticalLayoutGroup::SetAcross(int axis) {
    const float size = ownSize(axis);
    const float inner = size - paddingAlong(axis);
    for (RectTransform* child : layoutChildren()) {
        const AxisSizes c = ChildSizes(*child, axis);
        // With minimum 30, preferred 80 and inner 200 the cell is 80, or 200 if flexible. The
        // minimum holds even when it overflows, and the inner max keeps the clamp bounds in order.
        const float cell = std::clamp(inner, c.min, std::max(c.min, c.flexible > 0 ? size : c.preferred));
        const float start = StartOffset(axis, cell);
        if (controls(axis)) {
            SetChildAlongAxis(*child, axis, start, cell);
        } else {
            // The child keeps its size, which c.preferred equals here, and is only aligned inside
            // its cell.
            SetChildAlongAxis(*child, axis, start + (cell - c.preferred) * AlignmentAlong(axis));
        }
    }
}

// Along the line the children follow one another. Between the minimum and the preferred total they
// shrink together; room beyond the preferred total goes to the flexible ones, or, when none is,
// shifts the whole line by the alignment.
void HorizontalOrVerticalLayoutGroup::SetAlong(int axis) {
    const float size = ownSize(axis);
    const AxisSizes total = CalculateAlongAxis(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            pos = StartOffset(axis, total.preferred - paddingAlong(axis));
        } else {
            // A surplus of 90 over flexible sizes 1 and 2 gives 30 per unit, so 30 and 60 extra.
            perFlexible = surplus / total.flexible;
        }
    }
    // Equal totals would divide by zero, hence the 1. With minimum 100, preferred 200 and size 150
    // this is 0.5, so a child between 40 and 80 gets 60.
    const float shrink =
        total.preferred == total.min ? 1 : Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : layoutChildren()) {
        const AxisSizes c = ChildSizes(*child, axis);
        const float cell = Mathf::Lerp(c.min, c.preferred, shrink) + c.flexible * perFlexible;
        if (controls(axis)) {
            SetChildAlongAxis(*child, axis, pos, cell);
        } else {
            SetChildAlongAxis(*child, axis, pos + (cell - c.preferred) * AlignmentAlong(axis));
        }
        // Advances by the cell, not the child's own size, so expanded cells keep their room.
        pos += cell + spacing;
    }
}

}  // namespace engine::ui
