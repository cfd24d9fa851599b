/*
 * Starts two tweens whenever the object is enabled: the group's alpha goes from 0 to 1 and the
 * panel's scale from 0.8 to 1. Either part is skipped when its target is missing.
 */
#include "core/PopupAppear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTween.h"

namespace RiloCore {

void PopupAppear::OnEnable() {
    // A fade of an earlier showing may still be running.
    engine::Tween::Stop(gameObject());
    if (auto* group = GetComponent<engine::ui::CanvasGroup>()) {
        group->alpha = 0;
        engine::ui::UiTween::AlphaOf(group, 1, FADE_DURATION).SetEase(engine::Ease::OutQuad);
    }
    if (panel) {
        // Stopped separately, because the scale tween is attached to the panel and not to the
        // popup's object.
        engine::Tween::Stop(panel.get());
        panel->transform()->SetLocalScale({POP_START_SCALE, POP_START_SCALE, 1});
        engine::Tween::Scale(panel.get(), engine::Vector3::one(), POP_DURATION)
            .SetEase(engine::Ease::OutBack);
    }
}

}  // namespace RiloCore
