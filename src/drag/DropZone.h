#pragma once

#include "core/Bounds.h"
#include "drag/ZoneBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace RiloCore {

class DragDropItem;

// A place that takes one item of its own ID. The placed item becomes its child, just above the
// zone's own picture.
class DropZone : public ZoneBase {
  public:
    // Scene set-up: the zone's own picture, normally its first child.
    void SetImage(engine::GameObject* image) { _image = image; }
    engine::GameObject* image() const { return _image.get(); }

    DragDropItem* ContainsItem() const { return _containsItem.get(); }
    void SetContainsItem(DragDropItem* item);

    // The world box of the zone's rectangle.
    Bounds GetBounds() const;
    void ShowImage(bool show);
    void FadeImageOut();
    void SetFlippedImage(bool flip);

    // Overridable, in slot order (the creation step comes first).
  protected:
    void Awake() override;

  public:
    // An item has just been placed here by a drag.
    virtual void OnItemSet() {}

  private:
    engine::Ref<engine::GameObject> _image;
    engine::Ref<DragDropItem> _containsItem;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace RiloCore
