#pragma once

#include "drag/ItemHint.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"

namespace RiloCore {

// A tap on the zone pulses it and wiggles the item that belongs in it, while that item is on offer.
// The zone needs a graphic that takes hits for the tap to reach it.
class ZoneHint : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    static constexpr const char* SOUND = "Picture Puzzle Success";
    static constexpr float PULSE_SCALE = 1.1f;
    static constexpr double STEP_DURATION = 0.1;

    // Scene set-up.
    void SetItemHint(ItemHint* itemHint) { _itemHint = itemHint; }
    bool isPlaying() const { return _isPlaying; }

    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;

  protected:
    // Deactivation ends the pulse at the zone's own size; the next tap may pulse again.
    void OnDisable() override;

  private:
    bool ItemIsOnOffer() const;
    engine::Routine Pulse();

    engine::Ref<ItemHint> _itemHint;
    bool _isPlaying = false;
    engine::Vector3 _restScale{1, 1, 1};
};

}  // namespace RiloCore
