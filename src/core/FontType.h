#pragma once

namespace RiloCore {

// The font family a language needs.
enum class FontType {
    English = 0,
    Hebrew = 1,
    Russian = 2,
    Japanese = 3,
    Chinese_Simplified = 4,
    Chinese_Traditional = 5,
    Thai = 6,
};

}  // namespace RiloCore
