#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Crops {

// The scarecrow by the field: every tap sways it a little further, up to four taps, then gently
// again.
class CropsScarecrow : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    static constexpr float SWAY_STEP = 5;
    static constexpr int SWAY_STEPS = 4;

    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;

    int clickCounter() const { return _clickCounter; }
    bool isPlaying() const { return _isPlaying; }

  private:
    bool _isPlaying = false;
    int _clickCounter = 0;
};

}  // namespace Crops
