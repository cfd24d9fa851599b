/*
 * Holds tween records and steps them once per Tweens phase. Start puts a record in started_; the
 * next pass moves it to tweens_, advances it from its start frame's successor on, hands the
 * interpolated value to the transform or the value callback, and finally erases what no longer
 * runs. Stopping only sets a state, so records stay in place while callbacks run. Lookups search
 * both lists, as a tween may be in either.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

namespace {
bool IsRunning(const TweenRecord& tween) {
    return tween.state == TweenRecord::State::Running;
}

TweenRecord* FindIn(std::vector<TweenRecord>& tweens, uint64_t id) {
    // The binary search relies on both lists being sorted by id: Start and MergeStarted append in
    // start order, and erase_if keeps the order of what remains. A record that has ended but is
    // not yet erased counts as not found.
    const auto it = std::lower_bound(tweens.begin(), tweens.end(), id,
                                     [](const TweenRecord& tween, uint64_t key) { return tween.id < key; });
    return it != tweens.end() && it->id == id && IsRunning(*it) ? &*it : nullptr;
}

template <class Tweens, class Fn>
void ForEachRunningOf(Tweens& tweens, const GameObject* target, Fn&& fn) {
    // A null target matches nothing, so it cannot pick up bound tweens whose reference has become
    // empty.
    if (!target) return;
    for (auto& tween : tweens) {
        if (IsRunning(tween) && tween.bound && tween.target.get() == target) fn(tween);
    }
}
}  // namespace

TweenSystem::TweenSystem(const Clock& clock) : clock_(clock) {}

// Defined here because destroying the vectors needs the complete TweenRecord, which the header
// only forward-declares.
TweenSystem::~TweenSystem() = default;

TweenSystem& TweenSystem::Install(World& world) {
    if (TweenSystem* installed = world.GetSystem<TweenSystem>()) return *installed;
    System& added = world.AddSystem(std::make_unique<TweenSystem>(world.clock()), {FramePhase::Tweens});
    return static_cast<TweenSystem&>(added);
}

TweenHandle TweenSystem::Start(TweenRecord tween) {
    // Ids count up from 1, which leaves 0 free for a handle whose start failed.
    tween.id = nextId_++;
    tween.startFrame = clock_.frameCount();
    started_.push_back(std::move(tween));
    // The handle carries the id, not an address: started_ may reallocate, and the record later
    // moves to tweens_.
    return TweenHandle(this, started_.back().id);
}

TweenRecord* TweenSystem::Find(uint64_t id) {
    if (TweenRecord* found = FindIn(tweens_, id)) return found;
    return FindIn(started_, id);
}

void TweenSystem::Stop(uint64_t id) {
    // Erasing here would shift records under a pass in progress, so the record stays until the
    // pass removes it.
    if (TweenRecord* tween = Find(id)) tween->state = TweenRecord::State::Stopped;
}

void TweenSystem::Stop(const GameObject* target) {
    const auto stop = [](TweenRecord& tween) { tween.state = TweenRecord::State::Stopped; };
    ForEachRunningOf(tweens_, target, stop);
    ForEachRunningOf(started_, target, stop);
}

void TweenSystem::Stop(const GameObject* target, std::string_view name) {
    const auto stop = [name](TweenRecord& tween) {
        if (tween.name == name) tween.state = TweenRecord::State::Stopped;
    };
    ForEachRunningOf(tweens_, target, stop);
    ForEachRunningOf(started_, target, stop);
}

bool TweenSystem::IsTweening(const GameObject* target) const {
    bool found = false;
    const auto mark = [&found](const TweenRecord&) { found = true; };
    ForEachRunningOf(tweens_, target, mark);
    ForEachRunningOf(started_, target, mark);
    return found;
}

bool TweenSystem::IsTweening(const GameObject* target, std::string_view name) const {
    bool found = false;
    const auto mark = [&found, name](const TweenRecord& tween) { found = found || tween.name == name; };
    ForEachRunningOf(tweens_, target, mark);
    ForEachRunningOf(started_, target, mark);
    return found;
}

size_t TweenSystem::runningCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), IsRunning) +
                               std::count_if(started_.begin(), started_.end(), IsRunning));
}

void TweenSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    MergeStarted();
    const int64_t frame = clock_.frameCount();
    // Callbacks may start tweens (they go to started_) or stop them (a flag): tweens_ keeps its
    // size and its addresses until the pass is over.
    for (TweenRecord& tween : tweens_) {
        // Skips tweens that an earlier callback in this pass stopped, and those started earlier in
        // this frame: one started in frame 10 is merged at once but first advances in frame 11.
        if (!IsRunning(tween) || tween.startFrame >= frame) continue;
        // Must come before Advance, which dereferences the target. The bound flag tells a lost
        // target from a tween that never had one.
        if (tween.bound && !tween.target) {
            tween.state = TweenRecord::State::Stopped;  // the target was destroyed
            continue;
        }
        Advance(tween);
    }
    std::erase_if(tweens_, [](const TweenRecord& tween) { return !IsRunning(tween); });
}

void TweenSystem::MergeStarted() {
    for (TweenRecord& tween : started_) {
        // A tween stopped before its first pass is dropped here.
        if (IsRunning(tween)) tweens_.push_back(std::move(tween));
    }
    started_.clear();
}

void TweenSystem::Advance(TweenRecord& tween) {
    const TweenProgress progress =
        tween.Advance(tween.unscaledTime ? clock_.unscaledDeltaTime() : clock_.deltaTime());
    // During the delay from may not be known yet, so no value is written and no callback runs.
    if (progress == TweenProgress::Waiting) return;
    // From 10 to 20 at ratio 0.25 gives 12.5. A finished ping-pong has ratio 0 and so ends on
    // from.
    const TweenValue value = TweenValue::Lerp(tween.from, tween.to, tween.ratio);
    if (tween.property == TweenProperty::Value) {
        tween.onValue(value);
    } else {
        WriteProperty(tween.property, *tween.target->transform(), value);
    }
    // A callback may replace the callbacks of its own tween: each runs from a local copy.
    if (IsRunning(tween) && tween.onUpdate) {
        // Emptying the slot first makes it possible to see afterwards whether the call installed a
        // new callback; if so, the new one is kept.
        auto onUpdate = std::exchange(tween.onUpdate, nullptr);
        onUpdate(tween.ratio);
        if (!tween.onUpdate) tween.onUpdate = std::move(onUpdate);
    }
    // The value or update callback may have stopped the tween, and then it must not complete.
    if (progress == TweenProgress::Finished && IsRunning(tween)) {
        // Set before the callback runs, so inside it Find already returns null for this id.
        tween.state = TweenRecord::State::Completed;
        if (auto onComplete = std::exchange(tween.onComplete, nullptr)) onComplete();
    }
}

}  // namespace engine
