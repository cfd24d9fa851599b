/*
 * Overrides the drawing step with an empty body, so the draw list stays as it was.
 */
#include "core/NonDrawingGraphic.h"

namespace RiloCore {

void NonDrawingGraphic::AppendDrawItems(engine::ui::DrawList&, const engine::ui::DrawItem&) const {}

}  // namespace RiloCore
