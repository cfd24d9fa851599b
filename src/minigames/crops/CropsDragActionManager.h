#pragma once

#include <vector>

#include "drag/DragActionManagerBase.h"

namespace Crops {

class CropsFadingSoilBase;

// The sowing and watering stages: the seeds sack (group 1), the watering can (group 2) and their
// beds. The controller shows it once the raking is done.
class CropsDragActionManager : public RiloCore::DragActionManagerBase {
  public:
    static constexpr const char* SACK_SHOW_SOUND = "Tool Show 1";
    static constexpr const char* CAN_SHOW_SOUND = "Tool Show 2";

    // The beds of the group, in zone-list order.
    std::vector<CropsFadingSoilBase*> GetSoilZones(int group) const;

  protected:
    void Start() override;
    void OnGroupPanelAboutToShow(int group) override;
};

}  // namespace Crops
