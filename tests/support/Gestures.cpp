/*
 * Turns pointer gestures into raw input events. Each gesture goes through Push, which queues one
 * event, remembers where it happened and then steps the world, so two events of one gesture are
 * not handled in the same frame. The remembered position is the start of the next DragTo and the
 * place where Release goes up.
 */
#include "Gestures.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRuntime.h"

namespace farmtest {

Pointer::Pointer(TestWorld& world, int pointerId) : world_(world), pointerId_(pointerId) {
    engine::ui::UiRuntime::Install(world_.world());
}

void Pointer::Push(Kind kind, engine::Vector2 position) {
    engine::ui::InputQueue& queue = engine::ui::EventSystem::Install(world_.world()).queue();
    switch (kind) {
        case Kind::Down:
            queue.PushPointerDown(pointerId_, position);
            break;
        case Kind::Move:
            queue.PushPointerMove(pointerId_, position);
            break;
        case Kind::Up:
            queue.PushPointerUp(pointerId_, position);
            break;
    }
    position_ = position;
    world_.Step();
}

void Pointer::Press(float x, float y) {
    Push(Kind::Down, {x, y});
}

void Pointer::MoveTo(float x, float y) {
    Push(Kind::Move, {x, y});
}

void Pointer::DragTo(float x, float y, int steps) {
    // Zero or negative steps become one, so the target is still reached.
    steps = std::max(1, steps);
    const engine::Vector2 from = position_, to{x, y};
    // Starts at 1 because the pointer is already at from: 4 steps from x 0 to 100 move to 25, 50,
    // 75 and 100.
    for (int i = 1; i <= steps; ++i)
        Push(Kind::Move, engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
}

void Pointer::Release() {
    Push(Kind::Up, position_);
}

void Pointer::Tap(float x, float y) {
    Press(x, y);
    Release();
}

}  // namespace farmtest
