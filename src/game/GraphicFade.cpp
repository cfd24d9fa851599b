/*
 * Chooses what to fade from the components the object has when called and leaves the tween itself
 * to UiTween. Each failing path logs an error and returns a default handle.
 */
#include "game/GraphicFade.h"

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTween.h"

namespace Farm {

engine::TweenHandle FadeAlpha(engine::GameObject* object, float alpha, double duration) {
    if (!object) {
        engine::Log::Error("FadeAlpha: the object is null");
        return {};
    }
    // Looked for first, so an object with both components has only its group faded.
    if (auto* group = object->GetComponent<engine::ui::CanvasGroup>())
        return engine::ui::UiTween::AlphaOf(group, alpha, duration);
    if (auto* graphic = object->GetComponent<engine::ui::Graphic>())
        return engine::ui::UiTween::AlphaOf(graphic, alpha, duration);
    engine::Log::Error("FadeAlpha: [" + object->name() + "] has no canvas group or graphic to fade");
    return {};
}

}  // namespace Farm
