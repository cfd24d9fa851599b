#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "game/WalkersManager.h"

namespace engine {
class RectTransform;
struct ObjectTemplate;
}  // namespace engine

namespace EndGameCoop {

// The co-op scene's troop: one animal in the scene and as many more as the game before had, made
// from the animal's template at the animal's scale and placed at random in the spawn area; they walk
// in when told to, not at start.
class EndGameCoopWalkersManager : public Farm::WalkersManager {
  public:
    // Scene set-up.
    void SetSpawnArea(engine::RectTransform* area);
    // What the first walker was made from.
    void SetWalkerTemplate(std::shared_ptr<const engine::ObjectTemplate> walker) {
        _walkerTemplate = std::move(walker);
    }

    // Adds n copies of the first walker, gives the troop its formation and, a frame later, walks it
    // in; onWalkedIn runs when the last has arrived.
    void Init(int extraWalkers, std::function<void()> onWalkedIn);
    // Single file from now on.
    void CancelWalkersOffset();
    // Lower animals draw in front.
    void RefreshSiblingIndexes();

  protected:
    void Start() override {}

  private:
    engine::Ref<engine::RectTransform> _walkersSpawnArea;
    std::shared_ptr<const engine::ObjectTemplate> _walkerTemplate;
};

}  // namespace EndGameCoop
