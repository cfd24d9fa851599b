/*
 * Sets the object's own rectangle, one axis per call, to the minimum or preferred size that
 * LayoutUtility reports; an unconstrained axis or an object without a RectTransform stays as it
 * is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::SetLayoutAlongAxis(int axis) {
    RectTransform* rect = rectTransform();
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace engine::ui
