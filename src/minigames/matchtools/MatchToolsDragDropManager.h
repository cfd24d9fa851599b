#pragma once

#include "drag/DragDropManagerBase.h"

namespace MatchTools {

// The tools and their shapes, three walls of them laid out in the scene; the first wall's tools are
// offered first.
class MatchToolsDragDropManager : public RiloCore::DragDropManagerBase {
  protected:
    void Start() override;
};

}  // namespace MatchTools
