#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorLayer.h"

namespace engine {

// What an animator plays: layers of states and the bool parameters their transitions read. Scene
// recipes build one in code and share it between the animators that use it:
//
//   auto rake = std::make_shared<AnimatorController>();
//   rake->AddState("Idle");
//   rake->AddState("Work", 0.5f, true).Rotation("Head", {{0, 0}, {0.25f, -15}, {0.5f, 0}});
//   rake->AddTransition("Idle", "Working", true, "Work");
//   rake->AddTransition("Work", "Working", false, "Idle");
//
// Later layers win where two layers animate the same property.
class AnimatorController {
  public:
    AnimatorController() { layers_.emplace_back("Base Layer"); }

    AnimatorLayer& AddLayer(std::string name) { return layers_.emplace_back(std::move(name)); }
    AnimatorLayer& layer(int index) { return layers_[index]; }
    const AnimatorLayer& layer(int index) const { return layers_[index]; }
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // The base layer's states and transitions.
    AnimationState& AddState(std::string name, float length = 0, bool loop = false) {
        return layers_.front().AddState(std::move(name), length, loop);
    }
    AnimatorController& AddTransition(std::string_view from, std::string parameter, bool value,
                                      std::string_view to) {
        layers_.front().AddTransition(from, std::move(parameter), value, to);
        return *this;
    }

    // A bool parameter with its starting value; those that transitions read start false otherwise.
    AnimatorController& AddBool(std::string name, bool initial = false) {
        bools_[std::move(name)] = initial;
        return *this;
    }
    const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }

  private:
    std::deque<AnimatorLayer> layers_;
    std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace engine
