/*
 * Connects the UI button's click to the virtual OnClick in Awake and removes that same listener
 * when the component is destroyed.
 */
#include "core/ButtonBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace RiloCore {

void ButtonBase::Awake() {
    _button = GetComponent<engine::ui::Button>();
    if (!_button) _button = gameObject()->AddComponent<engine::ui::Button>();
    _clickToken = _button->onClick.Add([this] { OnClick(); });
}

void ButtonBase::OnDestroy() {
    if (_button) _button->onClick.Remove(_clickToken);
}

}  // namespace RiloCore
