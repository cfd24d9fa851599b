#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RiloCore {

class DropZone;

// A plain container of the zones under one object, handled together.
class DropZonesGroup : public engine::Component {
  public:
    // Scene set-up.
    void SetDropZones(const std::vector<DropZone*>& zones);
    const std::vector<engine::Ref<DropZone>>& DropZones() const { return _dropZones; }

    // The group of the first zone; the unused group, with a logged error, when there is none.
    int GetGroup() const;
    void SetGroup(int group);

  private:
    std::vector<engine::Ref<DropZone>> _dropZones;
};

}  // namespace RiloCore
