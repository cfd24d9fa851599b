/*
 * Turns co_await expressions into wait records for the scheduler. The awaitables here fill a
 * RoutineWait, and promise_type::Wait stores it in the routine's RoutineState, so
 * RoutineScheduler::Start must have set the promise's state before the body first runs. A Routine
 * owns its coroutine frame until Release hands it over.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
const Clock& CurrentClock() {
    return World::current().clock();
}

void Suspend(Routine::Handle h, RoutineWait::Kind kind, double until = 0, std::function<bool()> ready = {}) {
    h.promise().Wait(RoutineWait{kind, 0, until, std::move(ready), 0});
}
}  // namespace

// Without a world there is no scheduler to ask, so the routine counts as done.
bool RoutineHandle::isDone() const {
    return !World::exists() || World::current().routines().IsDone(id_);
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Error("A routine threw an exception; routines must not throw");
    std::terminate();
}

// Callers pass 0 for the frame because it is filled in here; the scheduler needs it to keep a
// timed wait from ending in the frame it began.
void Routine::promise_type::Wait(RoutineWait wait) {
    wait.frame = CurrentClock().frameCount();
    state->wait = std::move(wait);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Start runs the child up to its first wait. If it has ended by then, or was refused and has id 0,
// returning false lets the awaiting routine go on without suspending.
bool Routine::Awaiter::await_suspend(Handle awaiting) {
    const RoutineHandle started =
        World::current().routines().Start(awaiting.promise().host, std::move(routine), {});
    if (started.isDone()) return false;
    awaiting.promise().Wait(RoutineWait{RoutineWait::Kind::Routine, 0, 0, {}, started.id()});
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::Seconds, CurrentClock().time() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::RealtimeSeconds, CurrentClock().realtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    Suspend(h, RoutineWait::Kind::EndOfFrame);
}

bool WaitUntil::await_ready() {
    return condition_() == expected_;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    // The scheduler calls this closure once a frame; WaitWhile shares it with expected_ false.
    Suspend(h, RoutineWait::Kind::Until, 0,
            [condition = std::move(condition_), expected = expected_] { return condition() == expected; });
}

}  // namespace engine
