#pragma once

#include <functional>

#include "drag/DragDropItem.h"
#include "minigames/passbridge/BridgePartType.h"

namespace PassBridge {

// A plank: it glides to just above its gap and then drops the last 50 units in.
class PassBridgeDragDropItem : public RiloCore::DragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Piece From Bubble";
    static constexpr const char* FIT_EVENT = "FixAssembleSuccessful";
    static constexpr const char* NO_FIT_SOUND = "Fix Unsuccessful";
    static constexpr const char* SETTLED_SOUND = "Picture Puzzle Success";
    static constexpr float SETTLED_PITCH = 0.8f;
    static constexpr float ABOVE_GAP = 50;
    static constexpr double DROP_DURATION = 0.1;
    // How near a gap a plank must be let go, in the panel's units: wide enough for a small hand.
    static constexpr float REACH = 150;

    // Scene set-up.
    void SetType(BridgePartType type) { _type = type; }
    BridgePartType MyType() const { return _type; }

    // Drops into the gap; onFinish runs a frame and 0.1 s after the drop, before the settling sound.
    void AnimateFitIntoHole(std::function<void()> onFinish);
    // Leaves a copy of the plank's picture on the bridge in the gap's place, so that the bridge
    // stays mended when the gap and the plank go.
    void LayInGap(const RiloCore::DropZone& gap) const;

  protected:
    void Awake() override;
    float GetBigImageAsThumbScale() const override { return 0.8f; }
    engine::Vector2 GetSnapToDropZoneDestinationOffset() const override { return {0, ABOVE_GAP}; }
    void OnItemPointerDown() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;

  private:
    BridgePartType _type = BridgePartType::A;
};

}  // namespace PassBridge
