/*
 * Keeps a playback position (state index, seconds elapsed, finished flag) for each layer of a
 * shared controller, plus its own copy of the bools. Update first follows transitions, then
 * advances time, writes the pose and last reports states that ended. Play and SetBool change
 * states through the same EnterState and sample straight away when the component is active.
 * Property bindings are resolved on the first sample after a controller is set, and EnterState
 * keeps them told which states are current.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

namespace engine {

namespace {
// Frame times summed in double land a hair off exact key times; this much short counts as there.
constexpr double kTimeTolerance = 1e-6;

// The time inside the state's own length: wrapped for a loop, held at the end otherwise.
double LocalTime(const AnimationState& state, double time) {
    const double length = state.length();
    if (length <= 0) return 0;
    if (!state.loop()) return std::min(time, length);
    // The tolerance lets a time just short of a full cycle count as the next one. With length 0.5,
    // time 1.2 gives 2 whole cycles and a local time of 0.2.
    const double cycles = std::floor(time / length + kTimeTolerance);
    // When the tolerance rounded the cycle count up, the difference is slightly negative, so it is
    // clamped to the start of the loop.
    return std::max(0.0, time - cycles * length);
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Indices in the bindings belong to the old controller; clearing them makes the next Sample
    // bind again.
    bindings_.Clear();
    layers_.clear();
    bools_.clear();
    if (!controller_) return;
    for (int l = 0; l < controller_->layerCount(); ++l) {
        const AnimatorLayer& layer = controller_->layer(l);
        // A layer without states gets -1, which the sampling, finishing and query code tests for
        // before indexing.
        layers_.push_back({layer.stateCount() > 0 ? layer.defaultState() : -1, 0, false});
        // Every transition parameter gets an entry here, which FollowTransitions relies on when it
        // looks one up unchecked.
        for (const auto& transition : layer.transitions()) bools_.emplace(transition.parameter, false);
    }
    // Assignment rather than emplace, so that a declared initial value replaces the false set
    // above.
    for (const auto& [name, initial] : controller_->bools()) bools_[name] = initial;
}

bool Animator::HasLayer(int layer, std::string_view use) const {
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    Log::Error(std::string(use) + ": animator on [" + name() + "] has no layer [" + std::to_string(layer) +
               "]");
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const std::string what = "Animator on [" + name() + "] has no state [" + std::string(stateName) + "]";
    if (!controller_) {
        Log::Error(what);
        return;
    }
    if (layer >= 0 && !HasLayer(layer, "Play")) return;
    // A negative layer searches upwards from 0 and stops at the first match; a given layer is
    // tried alone.
    for (int l = layer < 0 ? 0 : layer; l < controller_->layerCount(); ++l) {
        const int state = controller_->layer(l).IndexOf(stateName);
        if (state >= 0) {
            // Normalized time becomes seconds here: 0.5 in a state 2 seconds long starts it at 1
            // second.
            EnterState(l, state, normalizedTime * controller_->layer(l).state(state).length());
            SampleIfActive();
            return;
        }
        if (layer >= 0) break;
    }
    Log::Error(what);
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        Log::Error("Animator on [" + this->name() + "] has no bool [" + std::string(name) + "]");
        return;
    }
    it->second = value;
    if (FollowTransitions()) SampleIfActive();
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    if (it == bools_.end()) {
        Log::Error("Animator on [" + this->name() + "] has no bool [" + std::string(name) + "]");
        return false;
    }
    return it->second;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!HasLayer(layer, "GetCurrentAnimatorStateInfo") || layers_[layer].state < 0) return {};
    const LayerPlayback& playback = layers_[layer];
    const AnimationState& state = controller_->layer(layer).state(playback.state);
    // A state without length counts as fully played, which also avoids dividing by zero.
    const double normalized = state.length() > 0 ? playback.time / state.length() : 1.0;
    return {state.name(), state.length(), normalized, state.loop()};
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
    if (!HasLayer(layer, "IsInState") || layers_[layer].state < 0) return false;
    return controller_->layer(layer).state(layers_[layer].state).name() == stateName;
}

void Animator::Update() {
    if (!controller_) return;
    // Transitions come before the time step, so a state entered here already receives this frame's
    // time.
    FollowTransitions();
    for (LayerPlayback& playback : layers_) playback.time += Time::deltaTime();
    Sample();
    // Listeners run last, after the final pose is written and no loop over the layers is in
    // progress.
    RaiseFinished();
}

void Animator::EnterState(int layer, int state, double time) {
    // Resetting the finished flag lets a state that is played again report its end again.
    layers_[layer] = {state, time, false};
    // Before the first bind there is nothing to restore; Sample hands over the current states once
    // it has bound.
    if (bindings_.bound()) bindings_.SetCurrentStates(CurrentStates());
}

// One step per layer, so that two transitions that lead back and forth cannot spin.
bool Animator::FollowTransitions() {
    bool changed = false;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        for (const auto& transition : controller_->layer(l).transitions()) {
            if (transition.from != layers_[l].state) continue;
            if (bools_.find(transition.parameter)->second != transition.value) continue;
            EnterState(l, transition.to, 0);
            changed = true;
            // The first matching transition in the order they were added wins, and the state just
            // entered is not examined until the next call.
            break;
        }
    }
    return changed;
}

void Animator::SampleIfActive() {
    if (isActiveAndEnabled()) Sample();
}

// Needs a controller: Update and Play return early without one, and SetBool finds no bools then.
void Animator::Sample() {
    if (!bindings_.bound()) {
        bindings_.Bind(*transform(), *controller_);
        bindings_.SetCurrentStates(CurrentStates());
    }
    // Layers are written in ascending order, so a later layer overwrites an earlier one on a
    // shared property.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        if (layers_[l].state < 0) continue;
        const AnimationState& state = controller_->layer(l).state(layers_[l].state);
        bindings_.Sample(l, layers_[l].state, state, LocalTime(state, layers_[l].time));
    }
}

void Animator::RaiseFinished() {
    // Names and layers are copied out before anyone is called, because a listener may call Play or
    // SetController and change layers_ underneath the loop.
    std::vector<std::pair<std::string, int>> finished;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        LayerPlayback& playback = layers_[l];
        if (playback.state < 0 || playback.finished) continue;
        const AnimationState& state = controller_->layer(l).state(playback.state);
        // With length 0.5, a time of 0.4999995 already counts as the end. A state of length 0 that
        // does not loop finishes on its first update.
        if (state.loop() || playback.time < state.length() - kTimeTolerance) continue;
        playback.finished = true;
        finished.emplace_back(state.name(), l);
    }
    for (const auto& [state, layer] : finished) stateFinished.Invoke(state, layer);
}

std::vector<int> Animator::CurrentStates() const {
    std::vector<int> states;
    for (const LayerPlayback& playback : layers_) states.push_back(playback.state);
    return states;
}

}  // namespace engine
