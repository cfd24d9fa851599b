#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/KeyCode.h"

namespace engine::ui {

// Raw events waiting for the next input phase, in arrival order.
class InputQueue {
  public:
    // Android's code for its back key, delivered as Escape.
    static constexpr int kAndroidBackKey = 4;

    void PushPointerDown(int pointerId, Vector2 position);
    void PushPointerMove(int pointerId, Vector2 position);
    void PushPointerUp(int pointerId, Vector2 position);
    void PushKeyDown(KeyCode key);
    void PushKeyUp(KeyCode key);
    // Android key codes; those without a meaning here are dropped.
    void PushAndroidKey(int androidKeyCode, bool down);
    void PushText(std::string utf8);

    std::vector<InputEvent> TakeAll();
    bool empty() const { return events_.empty(); }

  private:
    void PushPointer(InputEvent::Type type, int pointerId, Vector2 position);

    std::vector<InputEvent> events_;
};

}  // namespace engine::ui
