#pragma once

#include "drag/DragDropItem.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Farm {

// A drop item that waits in the panel as its own picture, small, inside a bubble; picked up (with its
// game's sound) it leaves the bubble and shows the picture at the scene's scale, and the bubble comes
// back when the item returns to the panel.
class BubbleDragDropItem : public RiloCore::DragDropItem {
  public:
    // Scene set-up.
    void SetThumbScale(float thumbScale) { _thumbScale = thumbScale; }
    void SetBubble(engine::GameObject* bubble);

  protected:
    BubbleDragDropItem() = default;

    float GetBigImageAsThumbScale() const override { return _thumbScale; }
    void OnItemPointerDown() override;
    void OnBackToStartingPosition() override;

    // The clip played when the item is picked up.
    virtual const char* PickUpSound() const = 0;

    void HideBubble();
    // One-shot on the shared channel at volume and pitch 1.
    static void PlayClip(const char* clip);

  private:
    float _thumbScale = 0.5f;
    engine::Ref<engine::GameObject> _bubble;
};

}  // namespace Farm
