#pragma once

namespace RiloCore {

// Right: the new screen comes in from the right and the old one leaves to the left (forward).
// Left: the reverse (back).
enum class ScreenTransitionDirection { Left = 0, Right = 1 };

}  // namespace RiloCore
