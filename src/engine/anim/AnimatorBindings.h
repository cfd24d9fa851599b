#pragma once

#include <optional>
#include <vector>

#include "engine/anim/PropertyBinding.h"

namespace engine {

class AnimationState;
class AnimatorController;
class Transform;

// The properties an animator drives, resolved once for every track of its controller. A property
// that the current states stop driving returns to its rest value, so that leaving a state never
// leaves its pose behind on the parts the new state does not animate.
class AnimatorBindings {
  public:
    void Bind(Transform& root, const AnimatorController& controller);
    void Clear();
    bool bound() const { return bound_; }

    // Writes every track of a layer's state at `time` seconds into the state.
    void Sample(int layer, int stateIndex, const AnimationState& state, double time) const;
    // The state each layer is in now (index = layer).
    void SetCurrentStates(const std::vector<int>& statePerLayer);

  private:
    // Binding index of each track of a state, -1 where the target is missing.
    struct StateTracks {
        std::vector<int> curves;
        std::vector<int> sprites;
    };

    bool bound_ = false;
    std::vector<std::optional<PropertyBinding>> bindings_;
    std::vector<std::vector<StateTracks>> tracks_;  // [layer][state]
    std::vector<bool> driven_;                      // by the current states
};

}  // namespace engine
