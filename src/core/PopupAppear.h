#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace RiloCore {

// Each time the popup's object is shown: its canvas group fades in and its panel pops up to size.
class PopupAppear : public engine::Component {
  public:
    static constexpr double FADE_DURATION = 0.2;
    static constexpr double POP_DURATION = 0.35;
    static constexpr float POP_START_SCALE = 0.8f;

    engine::Ref<engine::GameObject> panel;

  protected:
    void OnEnable() override;
};

}  // namespace RiloCore
