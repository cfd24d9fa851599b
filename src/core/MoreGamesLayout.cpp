/*
 * Chooses fixed banner grid measures by the screen's aspect ratio, then derives the content's top
 * padding from the shorter side over the longer. At 1920 by 1080 that ratio is 0.5625 and the
 * padding 238.65, rounded to 239.
 */
#include "core/MoreGamesLayout.h"

#include <cmath>

namespace RiloCore {

MoreGamesLayout MoreGamesLayout::ForScreen(float width, float height) {
    MoreGamesLayout layout;
    const bool portrait = width < height;
    if (portrait) {
        const float aspect = height > 0 ? width / height : 1;
        // Width over height: 1080 by 2400 gives 0.45 and the first size, 1080 by 1920 gives 0.5625
        // and the second.
        layout.cellSize = aspect <= 0.5f     ? engine::Vector2{830.81f, 299.945f}
                          : aspect <= 0.625f ? engine::Vector2{844.05f, 304.725f}
                                             : engine::Vector2{853.98f, 308.31f};
        layout.gridPadding = {0, 0, 30, 30};
        layout.spacing = {30, 30};
        layout.bannerButtonScale = 0.9f;
        layout.maskPixelsPerUnit = 250;
    } else {
        // A 0 by 0 screen lands here; the fallback of 1 avoids the division and selects the last
        // group.
        const float aspect = height > 0 ? width / height : 1;
        if (aspect >= 2.0f) {
            layout = {{822.204f, 296.838f}, {0, 15, 24, 24}, {32, 50}, 0.9f, 250, true, 0};
        } else if (aspect >= 1.6f) {
            layout = {{695.1f, 250.95f}, {0, 13, 30, 30}, {28, 38}, 0.9f, 350, true, 0};
        } else {
            layout = {{575.94f, 207.93f}, {0, 11, 36, 36}, {23, 33}, 0.6f, 400, true, 0};
        }
    }
    // The shorter side over the longer one.
    const float r = portrait ? width / height : (width > 0 ? height / width : 1);
    // Halves go to the even neighbour, as the default rounding mode does.
    layout.contentTopPadding = std::nearbyint(318.585f - 142.115f * r);
    return layout;
}

}  // namespace RiloCore
