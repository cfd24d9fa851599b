#pragma once

#include "drag/DropZone.h"
#include "engine/core/Ref.h"

namespace Crops {

class CropsBox;

// One place in a harvest box; its image shows the crop that lies there.
class CropsDropZone : public RiloCore::DropZone {
  public:
    void SetBox(CropsBox* box);
    // Empties the place for the next box: the crop that lay here leaves play.
    void ResetMe();
    void OnItemSet() override;

  protected:
    void Start() override;

  private:
    engine::Ref<CropsBox> _myBox;
};

}  // namespace Crops
