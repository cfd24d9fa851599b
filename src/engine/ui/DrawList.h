#pragma once

#include <vector>

#include "engine/ui/DrawItem.h"

namespace engine::ui {

// What the screen shows, back to front: canvases in sorting order, graphics in hierarchy order.
struct DrawList {
    std::vector<DrawItem> items;
};

// Walks the loaded scenes of the current world.
DrawList BuildDrawList();

}  // namespace engine::ui
