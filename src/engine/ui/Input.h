#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"

namespace engine::ui {

// The input of the current frame, from the current world's event system. Without one every question
// has the neutral answer. Mouse button 0 is the primary pointer (a finger on a touch screen); other
// buttons are never down.
class Input {
  public:
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static int touchCount();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame, UTF-8.
    static std::string inputString();

    // Off: while one pointer is down, other fingers are ignored.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine::ui
