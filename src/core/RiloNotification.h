#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace RiloCore {

// A short message that pops up on the window manager's canvas and goes by itself after a while.
// Its object is a permanent child of the manager, shown and hidden.
class RiloNotification : public engine::Component {
  public:
    static constexpr double SHOW_DURATION = 0.5;
    static constexpr double HIDE_DURATION = 0.5;
    static constexpr double AUTO_CLOSE_DELAY = 3.0;

    // The panel that scales in and out.
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::ui::Text> massage;

    // Scales the panel away, then hides the notification.
    void CloseWindow();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Hide();

    // The panel's authored scale.
    engine::Vector3 startScale = engine::Vector3::one();
    engine::RoutineHandle _autoCloseRoutine;
    bool _closing = false;
};

}  // namespace RiloCore
