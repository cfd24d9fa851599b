#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// One pointer's gesture as the handlers see it. Positions are screen pixels (origin bottom-left).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since the pointer's previous event
    Vector2 pressPosition;
    bool dragging = false;
    Ref<GameObject> pointerPress;   // received the press (a down handler, else a click handler)
    Ref<GameObject> pointerDrag;    // receives the drag
    Ref<GameObject> raycastTarget;  // the topmost raycast target under the pointer now
    int clickCount = 0;             // 2 for a second press on the same object within 0.3 s, ...
};

}  // namespace engine::ui
