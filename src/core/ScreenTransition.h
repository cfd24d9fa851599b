#pragma once

namespace RiloCore {

// How the loader changes screens: at once, or sliding the new screen in beside the old one.
enum class ScreenTransition { None = 0, Slide = 1 };

}  // namespace RiloCore
