/*
 * Builds and looks up the states of one layer, storing transitions as state indices so that
 * playback need not compare names. States must be added before a transition or default names them,
 * since names are resolved at that moment.
 */
#include "engine/anim/AnimatorLayer.h"

#include "engine/services/Log.h"

namespace engine {

AnimationState& AnimatorLayer::AddState(std::string name, float length, bool loop) {
    // A duplicate is logged but still added; lookups by name keep finding the earlier one.
    if (IndexOf(name) >= 0) Log::Error("Animator layer [" + name_ + "] already has a state [" + name + "]");
    return states_.emplace_back(std::move(name), length, loop);
}

int AnimatorLayer::IndexOf(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name() == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorLayer::Require(std::string_view stateName, std::string_view use) const {
    const int index = IndexOf(stateName);
    if (index < 0) {
        Log::Error(std::string(use) + ": animator layer [" + name_ + "] has no state [" +
                   std::string(stateName) + "]");
    }
    return index;
}

AnimatorLayer& AnimatorLayer::AddTransition(std::string_view from, std::string parameter, bool value,
                                            std::string_view to) {
    const int fromIndex = Require(from, "AddTransition");
    // Both names are resolved before either is tested, so two unknown names give two log entries.
    const int toIndex = Require(to, "AddTransition");
    if (fromIndex >= 0 && toIndex >= 0)
        transitions_.push_back({fromIndex, std::move(parameter), value, toIndex});
    return *this;
}

AnimatorLayer& AnimatorLayer::SetDefaultState(std::string_view name) {
    const int index = Require(name, "SetDefaultState");
    // An unknown name leaves the previous default in place.
    if (index >= 0) defaultState_ = index;
    return *this;
}

}  // namespace engine
