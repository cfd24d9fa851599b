#pragma once

#include <cstdint>

namespace RiloCore {

// The aspect class of the screen.
enum class ScreenType : int32_t {
    LandscapeTablet = 0,
    Wide = 1,
    VeryWide = 2,
    PortraitTablet = 3,
    Tall = 4,
    VeryTall = 5,
};

}  // namespace RiloCore
