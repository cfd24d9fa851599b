#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"

namespace engine::ui {

// One raw event from the window (or a test): pointers in screen pixels, origin bottom-left, y up.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    int pointerId = 0;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;  // UTF-8, for Text
};

}  // namespace engine::ui
