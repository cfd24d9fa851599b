/*
 * Gives concrete layout groups the means to collect their children, find where the content starts
 * and write the result into a child's RectTransform. Axis 0 measures from the left and axis 1 from
 * the top, and placing a child touches one axis only, so the height pass leaves the widths alone.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject()->children()) {
        RectTransform* rect = child->rectTransform();
        if (child->activeSelf() && rect && !LayoutUtility::IgnoresLayout(*rect)) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::ownSize(int axis) const {
    const RectTransform* rect = rectTransform();
    if (!rect) return 0;
    return axis == 0 ? rect->rect().width : rect->rect().height;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    return axis == 0 ? AlignmentX(childAlignment) : AlignmentFromTop(childAlignment);
}

float LayoutGroup::StartOffset(int axis, float contentSize) const {
    // Width 200, content 120 and padding 10 + 10 leave a surplus of 60; an alignment factor of 0.5
    // then starts the content at 10 + 30 = 40.
    const float surplus = ownSize(axis) - (contentSize + paddingAlong(axis));
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentAlong(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        // Distances down from the top edge are negative here: pos 10, size 40 and pivot 0.5 give
        // -(10 + 20) = -30.
        child.anchoredPosition.y = -(pos + size * (1 - child.pivot.y));
    }
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child.rect().width : child.rect().height);
}

}  // namespace engine::ui
