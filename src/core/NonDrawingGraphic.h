#pragma once

#include "engine/ui/Graphic.h"

namespace RiloCore {

// An invisible target for pointer events: it takes hits over its rectangle and draws nothing.
class NonDrawingGraphic : public engine::ui::Graphic {
  public:
    void AppendDrawItems(engine::ui::DrawList& list, const engine::ui::DrawItem& base) const override;
};

}  // namespace RiloCore
