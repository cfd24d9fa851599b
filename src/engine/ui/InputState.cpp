/*
 * Folds single events into lasting state (down_, held_, primary_) and one-frame changes (the
 * went-down and went-up marks, the text). BeginFrame clears only the latter and has to run before
 * the frame's events are applied, or their changes would be lost.
 */
#include "engine/ui/InputState.h"

namespace engine::ui {

void InputState::BeginFrame() {
    mouseWentDown_ = mouseWentUp_ = false;
    wentDown_.clear();
    wentUp_.clear();
    text_.clear();
}

// The mouse follows the primary pointer while it is down, and any pointer while none is.
void InputState::MoveMouse(int pointerId, Vector2 position) {
    if (!primary_ || *primary_ == pointerId) mousePosition_ = position;
}

void InputState::PointerDown(int pointerId, Vector2 position) {
    // If the primary finger lifts while another stays down, primary_ remains empty until all are
    // up and a new press begins.
    if (down_.empty()) {
        primary_ = pointerId;
        mouseWentDown_ = true;
    }
    down_[pointerId] = position;
    MoveMouse(pointerId, position);
}

void InputState::PointerMoved(int pointerId, Vector2 position) {
    if (auto it = down_.find(pointerId); it != down_.end()) it->second = position;
    MoveMouse(pointerId, position);
}

void InputState::PointerUp(int pointerId, Vector2 position) {
    MoveMouse(pointerId, position);
    down_.erase(pointerId);
    if (primary_ == pointerId) {
        primary_.reset();
        mouseWentUp_ = true;
    }
}

void InputState::KeyDown(KeyCode key) {
    // A repeated down for a held key inserts nothing and so is no new press.
    if (held_.insert(key).second) wentDown_.insert(key);
}

void InputState::KeyUp(KeyCode key) {
    if (held_.erase(key) > 0) wentUp_.insert(key);
}

void InputState::AddText(const std::string& utf8) {
    text_ += utf8;
}

}  // namespace engine::ui
