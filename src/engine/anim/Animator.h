#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorBindings.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class AnimatorController;

// Plays a controller's states on the objects below its own. Each frame's update adds the frame's
// scaled time to every layer, follows the transitions whose bool matches, and writes the poses.
// Play and SetBool take effect at once, pose included. A disabled animator writes nothing and keeps
// its place until enabled again.
class Animator : public Component {
  public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Starts every layer over in its default state, with the bools at their initial values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Plays a state from normalizedTime (0 is its start). Layer -1 takes the first layer that has it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInState(std::string_view stateName, int layer = 0) const;

    // A state that does not loop came to its end: the state's name and its layer.
    Event<const std::string&, int> stateFinished;

  protected:
    void Update() override;

  private:
    struct LayerPlayback {
        int state = -1;
        double time = 0;  // seconds since the state began
        bool finished = false;
    };

    bool HasLayer(int layer, std::string_view use) const;
    void EnterState(int layer, int state, double time);
    bool FollowTransitions();
    void SampleIfActive();
    void Sample();
    void RaiseFinished();
    std::vector<int> CurrentStates() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerPlayback> layers_;
    std::map<std::string, bool, std::less<>> bools_;
    AnimatorBindings bindings_;
};

}  // namespace engine
