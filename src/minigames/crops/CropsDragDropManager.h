#pragma once

#include <vector>

#include "drag/DragDropManagerBase.h"

namespace Crops {

class CropsDragDropCrop;
class CropsDropZone;

// The harvest: the ripe crops of the field and the places of the box, both added at run time.
class CropsDragDropManager : public RiloCore::DragDropManagerBase {
  public:
    void AddItem(CropsDragDropCrop* item);
    void AddDropZones(const std::vector<CropsDropZone*>& zones);
};

}  // namespace Crops
