#pragma once

#include <string>

#include "core/FontType.h"

namespace RiloCore {

// A text in the language it was read from, with the font type that language needs.
struct LocalizedSentence {
    std::string sentence;
    FontType fontType = FontType::English;
};

}  // namespace RiloCore
