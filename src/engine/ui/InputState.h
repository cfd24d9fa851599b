#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/KeyCode.h"

namespace engine::ui {

// What the input looks like during a frame: pointers held, keys held, and what changed this frame.
// The mouse is the primary pointer, the one that went down while no other was down.
class InputState {
  public:
    bool multiTouchEnabled = true;

    // Forgets what happened in the previous frame.
    void BeginFrame();
    void PointerDown(int pointerId, Vector2 position);
    void PointerMoved(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void AddText(const std::string& utf8);

    bool IsPointerDown(int pointerId) const { return down_.contains(pointerId); }
    int pointersDown() const { return static_cast<int>(down_.size()); }

    Vector2 mousePosition() const { return mousePosition_; }
    bool mouseHeld() const { return primary_.has_value(); }
    bool mouseWentDown() const { return mouseWentDown_; }
    bool mouseWentUp() const { return mouseWentUp_; }

    bool KeyHeld(KeyCode key) const { return held_.contains(key); }
    bool KeyWentDown(KeyCode key) const { return wentDown_.contains(key); }
    bool KeyWentUp(KeyCode key) const { return wentUp_.contains(key); }
    const std::string& text() const { return text_; }

  private:
    void MoveMouse(int pointerId, Vector2 position);

    std::map<int, Vector2> down_;
    std::optional<int> primary_;
    Vector2 mousePosition_;
    bool mouseWentDown_ = false;
    bool mouseWentUp_ = false;
    std::set<KeyCode> held_, wentDown_, wentUp_;
    std::string text_;
};

}  // namespace engine::ui
