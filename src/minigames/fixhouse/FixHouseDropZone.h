#pragma once

#include "drag/DropZone.h"

namespace FixHouse {

// A hole in the house. One that keeps active stays in sight when its part is not played (the part
// is then shown in it from the start) and once its part is fitted; any other hole goes with its
// fitted part, and the house picture shows the part mended there.
class FixHouseDropZone : public RiloCore::DropZone {
  public:
    // Scene set-up.
    void SetKeepActive(bool keepActive) { _keepActive = keepActive; }
    bool KeepActive() const { return _keepActive; }

  private:
    bool _keepActive = false;
};

}  // namespace FixHouse
