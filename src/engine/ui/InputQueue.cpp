/*
 * Turns push calls into InputEvent records appended to one vector, which TakeAll hands over whole,
 * so pointers, keys and text keep their order relative to each other. Key and text events carry
 * pointer id 0 and a default position, so a reader has to look at the type first.
 */
#include "engine/ui/InputQueue.h"

#include <cmath>
#include <utility>

#include "engine/services/Log.h"

namespace engine::ui {

void InputQueue::PushPointer(InputEvent::Type type, int pointerId, Vector2 position) {
    // NaN compares false with everything, which would make later distance or hit tests
    // meaningless, so such an event is logged and dropped.
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) {
        Log::Error("InputQueue: pointer [" + std::to_string(pointerId) + "] has no finite position");
        return;
    }
    events_.push_back({type, pointerId, position, KeyCode::None, {}});
}

void InputQueue::PushPointerDown(int pointerId, Vector2 position) {
    PushPointer(InputEvent::Type::PointerDown, pointerId, position);
}

void InputQueue::PushPointerMove(int pointerId, Vector2 position) {
    PushPointer(InputEvent::Type::PointerMove, pointerId, position);
}

void InputQueue::PushPointerUp(int pointerId, Vector2 position) {
    PushPointer(InputEvent::Type::PointerUp, pointerId, position);
}

void InputQueue::PushKeyDown(KeyCode key) {
    events_.push_back({InputEvent::Type::KeyDown, 0, {}, key, {}});
}

void InputQueue::PushKeyUp(KeyCode key) {
    events_.push_back({InputEvent::Type::KeyUp, 0, {}, key, {}});
}

void InputQueue::PushAndroidKey(int androidKeyCode, bool down) {
    if (androidKeyCode != kAndroidBackKey) return;
    if (down) {
        PushKeyDown(KeyCode::Escape);
    } else {
        PushKeyUp(KeyCode::Escape);
    }
}

void InputQueue::PushText(std::string utf8) {
    events_.push_back({InputEvent::Type::Text, 0, {}, KeyCode::None, std::move(utf8)});
}

std::vector<InputEvent> InputQueue::TakeAll() {
    // Leaves the queue empty, so events pushed while the caller works through the batch wait for
    // the next call.
    return std::exchange(events_, {});
}

}  // namespace engine::ui
