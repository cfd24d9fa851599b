#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Padding.h"

namespace RiloCore {

// How the more-games window lays out its banners on a screen of this size.
struct MoreGamesLayout {
    engine::Vector2 cellSize;
    engine::ui::Padding gridPadding;
    engine::Vector2 spacing;
    float bannerButtonScale = 1;
    // Sets how large the mask's sliced corners are drawn.
    float maskPixelsPerUnit = 100;
    // Two columns on a landscape screen; upright, as many as the grid's own setting gives.
    bool twoColumns = false;
    float contentTopPadding = 0;

    static MoreGamesLayout ForScreen(float width, float height);
};

}  // namespace RiloCore
