#pragma once

#include "drag/DragActionManagerBase.h"

namespace FixTractor {

// Offers the tools, one stage each, once the first parts are on; until then its panel is away and
// its tools are off.
class FixTractorDragActionManager : public RiloCore::DragActionManagerBase {
  protected:
    void Start() override;
};

}  // namespace FixTractor
