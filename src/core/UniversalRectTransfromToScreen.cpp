/*
 * Picks one scale and position pair by the orientation and aspect of the screen, applies it to the
 * object, then raises an event. The scale goes to the transform, while the position passes through
 * the layout mirroring before it reaches the rectangle.
 */
#include "core/UniversalRectTransfromToScreen.h"

#include "core/FlipLayout.h"
#include "core/Utils.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"

namespace RiloCore {

void UniversalRectTransfromToScreen::Start() {
    ApplyValuesForCurrentScreen();
}

void UniversalRectTransfromToScreen::ApplyValuesForCurrentScreen() {
    if (Utils::IsLandscape()) {
        // The narrower class is asked first: a very wide screen can also pass the wide test, and
        // would get that pair if the order were swapped.
        if (Utils::IsVeryWideScreen()) {
            Apply(_placements.scaleVeryWide, _placements.positionVeryWide);
        } else if (Utils::IsWideScreen()) {
            Apply(_placements.scaleWide, _placements.positionWide);
        } else {
            Apply(_placements.scaleLandscape, _placements.positionLandscape);
        }
    } else if (Utils::IsPortrait()) {
        if (Utils::IsVeryTallScreen()) {
            Apply(_placements.scaleVeryTall, _placements.positionVeryTall);
        } else if (Utils::IsTallScreen()) {
            Apply(_placements.scaleTall, _placements.positionTall);
        } else {
            Apply(_placements.scalePortrait, _placements.positionPortrait);
        }
    }
    // Stays outside the branches, so listeners are told even when no pair was applied.
    OnApplyCompleted.Invoke();
}

void UniversalRectTransfromToScreen::Apply(float scale, engine::Vector2 position) {
    SetScale(scale);
    SetAnchoredPosition(position);
}

void UniversalRectTransfromToScreen::SetScale(float scale) {
    if (scale <= 0) return;
    transform()->SetLocalScale({scale, scale, scale});
}

void UniversalRectTransfromToScreen::SetAnchoredPosition(engine::Vector2 position) {
    // Without a rectangle only the position is skipped: Apply has already set the scale, and the
    // event still follows.
    engine::RectTransform* rect = rectTransform();
    if (!rect) {
        engine::Log::Error("UniversalRectTransfromToScreen [" + name() + "] needs a RectTransform");
        return;
    }
    // Positions are authored for left-to-right reading; a mirrored container mirrors them too.
    rect->anchoredPosition = FlipLayout::MirroredPosition(*transform(), position);
}

}  // namespace RiloCore
