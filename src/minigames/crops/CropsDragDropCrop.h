#pragma once

#include "drag/DragDropItem.h"
#include "engine/core/Ref.h"

namespace Crops {

class CropsCrop;

// The part of a ripe crop that the child pulls out and carries to the box.
class CropsDragDropCrop : public RiloCore::DragDropItem {
  public:
    static constexpr const char* PICK_SOUND = "Pick";
    static constexpr const char* PUT_SOUND = "Put Fruit In Box";

    CropsDragDropCrop();

    void SetCrop(CropsCrop* crop);
    CropsCrop* crop() const { return _crop.get(); }

  protected:
    void Awake() override;
    void OnItemPointerDown() override;
    void OnBackToStartingPosition() override;
    void OnBeginSnapToDropZone(RiloCore::DropZone& dropZone) override;
    void OnFitInsideDropZone(RiloCore::DropZone& dropZone) override;
    void OnFailedToMatchDropZone() override;

  private:
    void ShowBigImage(bool show);

    engine::Ref<CropsCrop> _crop;
};

}  // namespace Crops
