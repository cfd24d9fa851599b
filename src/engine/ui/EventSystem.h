#pragma once

#include <set>

#include "engine/core/System.h"
#include "engine/ui/InputQueue.h"
#include "engine/ui/InputState.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {
class World;
}

namespace engine::ui {

// Takes the raw input of a frame in the input phase: keeps the input state that Input answers from,
// and turns pointers into pointer events.
class EventSystem : public System {
  public:
    // The world's event system, installed for the input phase unless it is there already.
    static EventSystem& Install(World& world);
    // The current world's, or null.
    static EventSystem* current();

    // Where the window backend (and tests) put raw events for the next frame.
    InputQueue& queue() { return queue_; }
    InputState& state() { return state_; }
    const InputState& state() const { return state_; }
    // The gesture of a pointer that is down; null otherwise.
    const PointerEventData* pointer(int pointerId) const { return pointers_.Find(pointerId); }

    void RunPhase(FramePhase phase) override;

  private:
    void Handle(const InputEvent& event);
    void HandlePointer(const InputEvent& event);

    InputQueue queue_;
    InputState state_;
    PointerDispatcher pointers_;
    std::set<int> ignored_;  // fingers that came while multi-touch was off, until they lift
};

}  // namespace engine::ui
