/*
 * Shows and flips one of three settings that live in ParentSettings; the button keeps no on/off
 * state of its own. A tap writes the opposite of the stored value, and ShowState reads it back to
 * choose the picture. The change event leads to ShowState too, so a change made elsewhere also
 * reaches the button.
 */
#include "core/SettingSwitch.h"

#include "core/ParentSettings.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace RiloCore {

bool SettingSwitch::IsOn(Setting setting) {
    switch (setting) {
        case Setting::Music:
            return ParentSettings::MusicOn();
        case Setting::Sounds:
            return ParentSettings::EffectsOn();
        case Setting::Kiosk:
            return ParentSettings::KioskMode();
    }
    return false;
}

void SettingSwitch::Awake() {
    ButtonBase::Awake();
    _changedToken = ParentSettings::changed().Add([this] { ShowState(); });
    ShowState();
}

void SettingSwitch::OnDestroy() {
    // The listener captures this, so it has to be gone before the button is.
    ParentSettings::changed().Remove(_changedToken);
    ButtonBase::OnDestroy();
}

void SettingSwitch::OnClick() {
    const bool on = !IsOn(setting);
    switch (setting) {
        case Setting::Music:
            ParentSettings::SetMusicOn(on);
            break;
        case Setting::Sounds:
            ParentSettings::SetEffectsOn(on);
            break;
        case Setting::Kiosk:
            ParentSettings::SetKioskMode(on);
            break;
    }
    // The kiosk switch may have followed the command line; show what holds now in any case.
    ShowState();
}

void SettingSwitch::ShowState() {
    const bool on = IsOn(setting);
    if (background) background->sprite = on ? onSprite : offSprite;
    if (offMark) offMark->SetActive(!on);
}

}  // namespace RiloCore
