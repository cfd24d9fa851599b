/*
 * Mirrors a layout through its layout group when there is one, otherwise child by child. Awake
 * starts the flip in a right-to-left language, and the flag it leaves lets MirroredPosition tell
 * other components which x to write later. Both paths read a child's FlipParams through ParamsOf,
 * so they agree on what is exempt.
 */
#include "core/FlipLayout.h"

#include "core/FlipParams.h"
#include "core/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"

namespace RiloCore {

namespace {

using Corner = engine::ui::GridLayoutGroup::Corner;

// The corners come in pairs, left before right.
Corner MirroredCorner(Corner corner) {
    // Flipping the lowest bit swaps the partners of a pair, 0 with 1 and 2 with 3.
    return static_cast<Corner>(static_cast<int>(corner) ^ 1);
}

FlipParam ParamsOf(const engine::Transform& child) {
    const FlipParams* params = child.gameObject()->GetComponent<FlipParams>();
    return params ? params->param : FlipParam{};
}

}  // namespace

void FlipLayout::Awake() {
    if (LocalizationManager::IsCurrentLanguageRTL()) Flip();
}

// Each call mirrors the current state, so a second one would turn the layout back while flipped()
// stays true.
void FlipLayout::Flip() {
    _flipped = true;
    auto* group = gameObject()->GetComponent<engine::ui::LayoutGroup>();
    if (!group) {
        FlipChildren();
        return;
    }
    auto* grid = dynamic_cast<engine::ui::GridLayoutGroup*>(group);
    if (grid) grid->startCorner = MirroredCorner(grid->startCorner);
    if (dynamic_cast<engine::ui::HorizontalLayoutGroup*>(group)) {
        engine::Transform* row = transform();
        const int count = row->childCount();
        // The last child moves to the front part each time: A B C becomes C A B, then C B A.
        for (int i = 0; i < count; ++i) row->GetChild(count - 1)->SetSiblingIndex(i);
    }
    if (!grid || gridChildAlignment)
        group->childAlignment = engine::ui::MirroredAlignment(group->childAlignment);
}

void FlipLayout::FlipChildren() {
    engine::Transform* container = transform();
    for (int i = 0; i < container->childCount(); ++i) {
        engine::Transform* child = container->GetChild(i);
        const FlipParam param = ParamsOf(*child);
        engine::RectTransform* rect = child->gameObject()->rectTransform();
        if (param.dontFlip || !rect) continue;
        const float x = rect->anchoredPosition.x;
        if (!param.dontChangeAnchor) {
            // Only anchors pinned to one side swap; centred or stretched ones stay.
            if (rect->anchorMin.x == 0 && rect->anchorMax.x == 0) {
                rect->anchorMin.x = rect->anchorMax.x = 1;
            } else if (rect->anchorMin.x == 1 && rect->anchorMax.x == 1) {
                rect->anchorMin.x = rect->anchorMax.x = 0;
            }
        }
        // A child at pivot 0, x 30 from the left ends at pivot 1, x -30 from the right.
        if (!param.dontChangePivot) rect->pivot.x = 1 - rect->pivot.x;
        if (!param.dontChangePosition) rect->anchoredPosition = {-x, rect->anchoredPosition.y};
    }
}

engine::Vector2 FlipLayout::MirroredPosition(const engine::Transform& child,
                                             engine::Vector2 anchoredPosition) {
    const engine::Transform* parent = child.parent();
    if (!parent) return anchoredPosition;
    const FlipLayout* layout = parent->gameObject()->GetComponent<FlipLayout>();
    // With a layout group Flip leaves the children's x alone, so there is nothing to match.
    if (!layout || !layout->flipped() || layout->gameObject()->GetComponent<engine::ui::LayoutGroup>())
        return anchoredPosition;
    const FlipParam param = ParamsOf(child);
    if (param.dontFlip || param.dontChangePosition) return anchoredPosition;
    return {-anchoredPosition.x, anchoredPosition.y};
}

}  // namespace RiloCore
