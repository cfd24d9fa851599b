#pragma once

#include "core/ButtonBase.h"
#include "core/Window.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace RiloCore {

// Invites a parent to rate the game: rate now, not now, or never again. Never hides every rate-us
// button at once and in every later run.
class RateUs : public Window {
  public:
    static constexpr double SCALE_DURATION = 0.5;
    static inline engine::Event<> HideRateUsForeverHandler;

    // The panel that scales in and out.
    engine::Ref<engine::GameObject> window;

    void RateApp();
    void HideRateUsForever();
    void CloseWindow() override;

  protected:
    void Start() override;

  private:
    engine::Routine RateThenClose();
    engine::Routine ScaleOutAndClose();

    engine::Vector3 startScale{1, 1, 1};
    bool _closing = false;
};

class RateUsButton : public ButtonBase {
  public:
    static bool ShouldBeVisible();
    // Takes the button off the screen, with its frame when the button is alone in it.
    void HideRateUsButton();
    void OnClick() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Event<>::Token _hideToken = 0;
};

}  // namespace RiloCore
