#pragma once

#include "drag/DragDropItem.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace FixTractor {

// A loose part of the tractor. In the panel it shows its picture small inside a bubble; held and
// fitted it shows the picture at the tractor's scale.
class FixTractorDragDropItem : public RiloCore::DragDropItem {
  public:
    static constexpr const char* PICK_UP_SOUND = "Pick Piece From Bubble";
    static constexpr const char* FIT_SOUND_EVENT = "FixAssembleSuccessful";
    static constexpr const char* NO_FIT_SOUND = "Fix Unsuccessful";

    // Scene set-up.
    void SetThumbScale(float thumbScale) { _thumbScale = thumbScale; }
    // Shown behind the thumbnail, hidden while the part is held.
    void SetBubble(engine::GameObject* bubble);
    // A tool works on the part, so it cannot be the one left for after the tools.
    void SetHoldsToolPlace(bool holdsToolPlace) { _holdsToolPlace = holdsToolPlace; }
    bool HoldsToolPlace() const { return _holdsToolPlace; }
    // Puts the part in its place at once, as if it had never been missing.
    void FitWithoutDrag(RiloCore::DropZone& dropZone);

  protected:
    float GetBigImageAsThumbScale() const override { return _thumbScale; }
    void OnItemPointerDown() override;
    void OnBackToStartingPosition() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;

  private:
    float _thumbScale = 0.5f;
    bool _holdsToolPlace = false;
    engine::Ref<engine::GameObject> _bubble;
};

}  // namespace FixTractor
