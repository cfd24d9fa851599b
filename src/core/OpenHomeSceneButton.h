#pragma once

#include "core/ButtonBase.h"

namespace RiloCore {

// The home button of the game scenes: slides back to the home scene. A game switches it off for
// good once its last stage is done.
class OpenHomeSceneButton : public ButtonBase {
  public:
    static constexpr double SLIDE_DURATION = 0.5;

    void OnClick() override;
    void PreventClicks() { _clickable = false; }
    bool IsClickable() const { return _clickable; }

  private:
    bool _clickable = true;
};

}  // namespace RiloCore
