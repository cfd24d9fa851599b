#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IPointerDownHandler.h"

namespace RiloCore {

// Wiggles its item sideways when the zone the item belongs in is tapped. Grabbing the item ends the
// wiggle and puts the item back where the wiggle began, so it is picked up from its own place; for
// that the hint goes on the item before the item's drag component, whose press handling then records
// that place as the item's start.
class ItemHint : public engine::Component, public engine::ui::IPointerDownHandler {
  public:
    static constexpr const char* TWEEN_NAME = "ItemHint";
    static constexpr float WIGGLE_DISTANCE = 30;
    static constexpr double STEP_DURATION = 0.1;

    void PlayHint();
    void StopHint();
    bool isPlaying() const { return _isPlaying; }

    void OnPointerDown(const engine::ui::PointerEventData& eventData) override;

  protected:
    // Switched off mid-wiggle (a stage ending), the item is put back in its place.
    void OnDisable() override { StopHint(); }

  private:
    engine::Routine Wiggle();

    bool _isPlaying = false;
    float _wiggleStartX = 0;
};

}  // namespace RiloCore
