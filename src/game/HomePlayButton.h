#pragma once

#include "core/ButtonBase.h"

namespace Home {

// The big play button: slides forward to the game selection, the scene after this one.
class HomePlayButton : public RiloCore::ButtonBase {
  public:
    static constexpr const char* CLICK_SOUND = "Select Scene";
    static constexpr double SLIDE_DURATION = 0.5;

    void OnClick() override;
};

}  // namespace Home
