#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace RiloCore {

// The base of the framework's buttons. It listens to the UI button on its own object (adding one
// when the object has none) and answers each click with OnClick.
class ButtonBase : public engine::Component {
  public:
    virtual void OnClick() = 0;

  protected:
    // A derived button that has its own creation step calls this one first.
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::Button> _button;
    engine::Event<>::Token _clickToken = 0;
};

}  // namespace RiloCore
