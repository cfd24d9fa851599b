#pragma once

#include <memory>

#include "core/ButtonBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace RiloCore {

// One of the parents' switches: a round button, green while on and grey with a red stroke while
// off; a tap flips the remembered setting.
class SettingSwitch : public ButtonBase {
  public:
    enum class Setting { Music, Sounds, Kiosk };

    Setting setting = Setting::Music;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::GameObject> offMark;
    std::shared_ptr<const engine::Sprite> onSprite, offSprite;

    static bool IsOn(Setting setting);
    void OnClick() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ShowState();

    int _changedToken = 0;
};

}  // namespace RiloCore
