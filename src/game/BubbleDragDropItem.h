#pragma once

#include "drag/DragDropItem.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Farm {

// A drop item of the games' panels: in the panel it shows its picture small inside a bubble; held
// and placed it shows the picture at the playfield's scale, without the bubble.
class BubbleDragDropItem : public RiloCore::DragDropItem {
  public:
    // Scene set-up.
    void SetThumbScale(float thumbScale) { _thumbScale = thumbScale; }
    void SetBubble(engine::GameObject* bubble);
    // An item placed from code, without a drag, puts its bubble away this way.
    void HideBubble();

  protected:
    BubbleDragDropItem() = default;
    float GetBigImageAsThumbScale() const override { return _thumbScale; }
    // Overrides call these first.
    void OnItemPointerDown() override;
    void OnBackToStartingPosition() override;

  private:
    float _thumbScale = 0.5f;
    engine::Ref<engine::GameObject> _bubble;
};

}  // namespace Farm
