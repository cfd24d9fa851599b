#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Walker.h"

namespace engine {
class Transform;
}

namespace Farm {

// The troop: it keeps its walkers in formation, sends them along a path one after another with
// the patter of little feet on its channel, and reports when the last walker of the list arrives.
class WalkersManager : public engine::Component {
  public:
    using OffsetType = WalkersOffsetType;

    static constexpr int SOUND_CHANNEL = 1;
    static constexpr const char* WALKING_SOUND = "Hide and Seek BG ADD Layer";

    // Scene set-up. The walkers share a parent; one path holder per stage (group), whose children
    // are the points.
    void SetWalkers(const std::vector<Walker*>& walkers);
    void SetTargetsHolders(const std::vector<engine::Transform*>& holders);
    void SetFirstTargetHolder(engine::Transform* holder);
    void SetDelayBetweenWalkers(float seconds) { _delayBetweenWalkers = seconds; }
    void SetOffsetType(OffsetType offsetType) { _offsetType = offsetType; }

    int WalkersCount() const { return static_cast<int>(_walkers.size()); }
    const std::vector<engine::Ref<Walker>>& walkers() const { return _walkers; }
    // Some path of the troop is under way.
    bool IsWalking() const { return _pathsUnderWay > 0; }

    // onFinish runs when the last walker of the list arrives. A group without a path is logged and
    // onFinish runs at once.
    void TellWalkersToMoveAlongPathOfGroup(int group, std::function<void()> onFinish);

  protected:
    // First enable: the formation, and one frame later the walk into the scene. Derived managers
    // may replace it.
    void Start() override;
    void OnDestroy() override;

    // onFinish, if given, runs when the last walker of the list has walked in.
    void TellWalkersToMoveAlongFirstPath(std::function<void()> onFinish = {});
    void InitWalkersOffset();
    void TellWalkersToMoveAlongPath(engine::Transform* path, std::function<void()> onFinish);

    std::vector<engine::Ref<Walker>> _walkers;
    std::vector<engine::Ref<engine::Transform>> _walkersTargetsHolders;
    engine::Ref<engine::Transform> _walkersFirstTargetHolder;
    float _delayBetweenWalkers = 0;
    OffsetType _offsetType = OffsetType::Off;

  private:
    void SetWalkersOffsets();

    // Paths asked for whose last walker has not arrived yet: the patter stops when none is left.
    int _pathsUnderWay = 0;
};

}  // namespace Farm
