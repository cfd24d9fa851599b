#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationState.h"

namespace engine {

// The states of one layer of a controller and the bool-driven transitions between them. The first
// state added is where the layer starts unless another is named.
class AnimatorLayer {
  public:
    // From `from`, switch to `to` as soon as the bool `parameter` equals `value`.
    struct Transition {
        int from;
        std::string parameter;
        bool value;
        int to;
    };

    explicit AnimatorLayer(std::string name) : name_(std::move(name)) {}

    AnimationState& AddState(std::string name, float length = 0, bool loop = false);
    // Both states must exist already; an unknown one is logged and the transition dropped.
    AnimatorLayer& AddTransition(std::string_view from, std::string parameter, bool value,
                                 std::string_view to);
    AnimatorLayer& SetDefaultState(std::string_view name);

    const std::string& name() const { return name_; }
    int IndexOf(std::string_view stateName) const;  // -1 when there is none
    const AnimationState& state(int index) const { return states_[index]; }
    int stateCount() const { return static_cast<int>(states_.size()); }
    int defaultState() const { return defaultState_; }
    const std::vector<Transition>& transitions() const { return transitions_; }

  private:
    int Require(std::string_view stateName, std::string_view use) const;

    std::string name_;
    std::deque<AnimationState> states_;  // a deque keeps the references AddState hands out valid
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
