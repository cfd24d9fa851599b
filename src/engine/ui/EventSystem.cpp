/*
 * Drains the raw input queue once per input phase and handles the events in the order they were
 * taken. Keys and text go only to the input state; pointer events also go to the dispatcher, after
 * the state, so whatever the dispatcher calls finds the state up to date. Ids of pointers refused
 * while multi-touch is off are kept until they lift.
 */
#include "engine/ui/EventSystem.h"

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine::ui {

EventSystem& EventSystem::Install(World& world) {
    // A repeated call returns the installed system, so its queue and pointer state carry on.
    if (EventSystem* existing = world.GetSystem<EventSystem>()) return *existing;
    return static_cast<EventSystem&>(world.AddSystem(std::make_unique<EventSystem>(), {FramePhase::Input}));
}

EventSystem* EventSystem::current() {
    return World::exists() ? World::current().GetSystem<EventSystem>() : nullptr;
}

void EventSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    state_.BeginFrame();
    for (const InputEvent& event : queue_.TakeAll()) Handle(event);
}

void EventSystem::Handle(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerMove:
        case InputEvent::Type::PointerUp:
            HandlePointer(event);
            break;
        case InputEvent::Type::KeyDown:
            state_.KeyDown(event.key);
            break;
        case InputEvent::Type::KeyUp:
            state_.KeyUp(event.key);
            break;
        case InputEvent::Type::Text:
            state_.AddText(event.text);
            break;
    }
}

void EventSystem::HandlePointer(const InputEvent& event) {
    const int id = event.pointerId;
    const Vector2 position = event.position;
    // An ignored pointer reaches neither the state nor the dispatcher. Its release frees the id,
    // so the next press with it is judged afresh.
    if (ignored_.contains(id)) {
        if (event.type == InputEvent::Type::PointerUp) ignored_.erase(id);
        return;
    }
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            if (state_.IsPointerDown(id)) {
                Log::Error("EventSystem: pointer [" + std::to_string(id) + "] went down while it was down");
                return;
            }
            // With finger 0 down, finger 1 is ignored until it lifts itself, even if finger 0 goes
            // up first.
            if (!state_.multiTouchEnabled && state_.pointersDown() > 0) {
                ignored_.insert(id);
                return;
            }
            state_.PointerDown(id, position);
            pointers_.Down(id, position);
            break;
        case InputEvent::Type::PointerMove:
            state_.PointerMoved(id, position);
            pointers_.Move(id, position);
            break;
        case InputEvent::Type::PointerUp:
            // A release without a press (pressed outside the window) only moves the mouse.
            if (!state_.IsPointerDown(id)) {
                state_.PointerMoved(id, position);
                return;
            }
            state_.PointerUp(id, position);
            pointers_.Up(id, position);
            break;
        default:
            break;
    }
}

}  // namespace engine::ui
