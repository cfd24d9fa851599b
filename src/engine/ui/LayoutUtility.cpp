/*
 * Answers size questions about one object by polling its active layout elements through Property,
 * which receives the getter to read as a callable. Minimum, preferred and flexible sizes are
 * resolved separately, so each may come from a different component.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/RectTransform.h"
#include "engine/core/TypeCast.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

namespace {

template <class Read>
float Property(const RectTransform& rect, Read read) {
    // Stays 0 when no element has an answer.
    float best = 0;
    int bestPriority = INT_MIN;
    for (const auto& component : rect.gameObject()->components()) {
        const auto* element = TypeCast<const ILayoutElement>(component.get());
        if (!element || !component->isActiveAndEnabled()) continue;
        const float value = read(*element);
        // Has to come before the priority test, or a LayoutElement left at -1 would beat
        // components of lower priority.
        if (value < 0) continue;
        const int priority = element->layoutPriority();
        // Values 80 at priority 0, then 50 and 60 at priority 1, give 60: the 50 replaces the 80
        // by priority, and the 60 wins the tie.
        if (priority > bestPriority || (priority == bestPriority && value > best)) {
            best = value;
            bestPriority = priority;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect,
                    [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Property(rect, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.preferredWidth() : e.preferredHeight();
    });
    // A minimum of 100 with a preferred size of 60 gives 100.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const LayoutElement* element : rect.gameObject()->GetComponents<LayoutElement>()) {
        if (element->ignoreLayout && element->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace engine::ui
