/*
 * Answers each query from the InputState of the current event system, which State() looks up again
 * on every call, so no pointer is kept between calls. Without an event system the queries fall
 * back to fixed values, while the setter logs an error, because its value would have nowhere to
 * go.
 */
#include "engine/ui/Input.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

namespace {

const InputState* State() {
    const EventSystem* events = EventSystem::current();
    return events ? &events->state() : nullptr;
}

}  // namespace

Vector2 Input::mousePosition() {
    const InputState* state = State();
    return state ? state->mousePosition() : Vector2{};
}

bool Input::GetMouseButton(int button) {
    const InputState* state = State();
    return button == 0 && state && state->mouseHeld();
}

bool Input::GetMouseButtonDown(int button) {
    const InputState* state = State();
    return button == 0 && state && state->mouseWentDown();
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* state = State();
    return button == 0 && state && state->mouseWentUp();
}

// Counts held pointers apart from the mouse: if the primary finger lifts while a second stays
// down, this is 1 although GetMouseButton(0) is already false.
int Input::touchCount() {
    const InputState* state = State();
    return state ? state->pointersDown() : 0;
}

bool Input::GetKey(KeyCode key) {
    const InputState* state = State();
    return state && state->KeyHeld(key);
}

bool Input::GetKeyDown(KeyCode key) {
    const InputState* state = State();
    return state && state->KeyWentDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState* state = State();
    return state && state->KeyWentUp(key);
}

std::string Input::inputString() {
    const InputState* state = State();
    return state ? state->text() : std::string();
}

bool Input::multiTouchEnabled() {
    const InputState* state = State();
    // The fallback matches InputState's default, so the answer does not change when an event
    // system with untouched settings appears.
    return state ? state->multiTouchEnabled : true;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    EventSystem* events = EventSystem::current();
    if (!events) {
        Log::Error("Input: no event system to set multi-touch on");
        return;
    }
    events->state().multiTouchEnabled = enabled;
}

}  // namespace engine::ui
