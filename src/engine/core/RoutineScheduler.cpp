/*
 * Runs coroutines cooperatively from two points in a frame. Start takes over the coroutine,
 * records it in routines_ and byId_ and runs it up to its first wait; afterwards RunFramePhase and
 * RunEndOfFramePhase resume those whose wait is over. Finish frees the coroutine frame at once,
 * but its RoutineState stays in routines_ until Compact at the end of a phase, so index loops stay
 * valid while routines start or stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
// A wait of t seconds begun at s ends in the first frame whose time is at least s + t, within this.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Finish clears the handle, so only coroutines that have not finished are destroyed here.
RoutineScheduler::~RoutineScheduler() {
    for (const auto& state : routines_) {
        if (state->handle) state->handle.destroy();
    }
}

// When the start is refused, the parameter still owns the coroutine and its destructor frees it;
// the empty handle returned counts as done.
RoutineHandle RoutineScheduler::Start(Component* host, Routine routine, std::string name) {
    if (!host) {
        Log::Error("A routine [" + name + "] was started without a host");
        return {};
    }
    if (!host->gameObject()->activeInHierarchy()) {
        Log::Error("Routine [" + name + "] couldn't be started because the game object [" + host->name() +
                   "] is inactive!");
        return {};
    }
    const Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    // Ids begin at 1, so id 0 is not found in byId_ and IsDone(0) is true.
    state->id = nextId_++;
    state->handle = handle;
    state->host = host;
    state->name = std::move(name);
    // Must precede Resume, as the body's first co_await writes through the promise's state.
    handle.promise().state = state.get();
    handle.promise().host = host;
    routines_.push_back(state);
    byId_[state->id] = state.get();
    ++host->routineCount_;
    Resume(state);  // runs at once, up to its first wait
    return RoutineHandle(state->id);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->wait.kind = RoutineWait::Kind::Running;
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done() || state->stopRequested) {
        // A stopped routine does not wake its waiters here; RunFramePhase picks them up once
        // IsReady sees that the id is gone.
        const bool ranToEnd = !state->stopRequested;
        Finish(*state);
        if (!ranToEnd) return;
        // Whoever awaited this routine goes on in the same frame.
        for (size_t i = 0; i < routines_.size(); ++i) {
            // Copied rather than referenced, since Resume may start routines and the push_back can
            // move the vector's storage.
            const auto other = routines_[i];
            if (!other->finished && !other->running && other->wait.kind == RoutineWait::Kind::Routine &&
                other->wait.other == state->id) {
                Resume(other);
            }
        }
    }
}

// The host must still be alive, as its count is lowered. The id leaves byId_ before the coroutine
// is destroyed, so destructors of its locals already see the routine as done.
void RoutineScheduler::Finish(RoutineState& state) {
    state.finished = true;
    byId_.erase(state.id);
    --state.host->routineCount_;
    if (state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
}

bool RoutineScheduler::IsDone(uint64_t id) const {
    return byId_.find(id) == byId_.end();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    const auto found = byId_.find(handle.id());
    if (found == byId_.end()) return;
    RoutineState* state = found->second;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a routine that stops
    // itself is only marked, and Resume finishes it.
    if (state->running) {
        state->stopRequested = true;  // its frame is freed once it suspends
        return;
    }
    Finish(*state);
}

void RoutineScheduler::StopNamed(const Component* host, std::string_view name) {
    if (host->routineCount_ == 0) return;
    for (size_t i = 0; i < routines_.size(); ++i) {
        const auto state = routines_[i];
        if (state->host == host && state->name == name) Stop(RoutineHandle(state->id));
    }
}

void RoutineScheduler::StopAll(const Component* host) {
    if (host->routineCount_ == 0) return;
    for (size_t i = 0; i < routines_.size(); ++i) {
        const auto state = routines_[i];
        // Entries already finished are no longer in byId_, so Stop ignores them.
        if (state->host == host) Stop(RoutineHandle(state->id));
    }
}

bool RoutineScheduler::IsReady(const RoutineState& state) const {
    const RoutineWait& wait = state.wait;
    // Even a wait of 0 seconds lasts until the next frame. For 0.3 seconds begun at time 2.0,
    // until is 2.3, and a later frame at 2.2999995 is enough.
    const bool laterFrame = clock_.frameCount() > wait.frame;
    switch (wait.kind) {
        case RoutineWait::Kind::Seconds:
            return laterFrame && clock_.time() >= wait.until - kTimeEpsilon;
        case RoutineWait::Kind::RealtimeSeconds:
            return laterFrame && clock_.realtimeSinceStartup() >= wait.until - kTimeEpsilon;
        case RoutineWait::Kind::NextFrame:
            return laterFrame;
        case RoutineWait::Kind::Until:
            return laterFrame && wait.ready();
        case RoutineWait::Kind::Routine:
            // There is no later-frame test here, so the wait can end in the frame it began.
            return IsDone(wait.other);
        case RoutineWait::Kind::EndOfFrame:
        case RoutineWait::Kind::Running:
            return false;
    }
    return false;
}

void RoutineScheduler::RunFramePhase() {
    const size_t count = routines_.size();  // routines started during this phase wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        const auto state = routines_[i];
        if (!state->finished && !state->running && IsReady(*state)) Resume(state);
    }
    Compact();
}

// Due routines are collected before any is resumed, because Resume may add to routines_ and
// invalidate the iteration. One that waits for the end of the frame again runs once in this call.
void RoutineScheduler::RunEndOfFramePhase() {
    const int64_t frame = clock_.frameCount();
    std::vector<std::shared_ptr<RoutineState>> due;
    for (const auto& state : routines_) {
        // Unlike in IsReady, a wait begun in this very frame may end in it.
        if (!state->finished && state->wait.kind == RoutineWait::Kind::EndOfFrame &&
            state->wait.frame <= frame) {
            due.push_back(state);
        }
    }
    for (const auto& state : due) {
        // An earlier routine in due may have stopped this one.
        if (!state->finished && !state->running && state->wait.kind == RoutineWait::Kind::EndOfFrame)
            Resume(state);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const auto& state) { return state->finished; });
}

}  // namespace engine
