/*
 * Tracks presses from pointer events, raises onClick on a click and colours the target graphic.
 * The pointer handlers leave the tint alone; LateUpdate derives it from pressed_ and
 * IsInteractable.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(*gameObject());
}

Graphic* Button::target() const {
    return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

// The tint follows the state every frame, so a canvas group that forbids interaction shows at once.
void Button::LateUpdate() {
    // The press is dropped, not paused: when interaction returns, the pointer must go down again
    // to show it.
    if (!IsInteractable()) pressed_ = false;
    if (Graphic* graphic = target()) {
        graphic->tint = !IsInteractable() ? disabledColor : (pressed_ ? pressedColor : normalColor);
    }
}

void Button::OnDisable() {
    pressed_ = false;
    // Resets to white even when normalColor differs.
    if (Graphic* graphic = target()) graphic->tint = Color::white();
}

}  // namespace engine::ui
