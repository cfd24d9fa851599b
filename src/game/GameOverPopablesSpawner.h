#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
struct ObjectTemplate;
struct Sprite;
}  // namespace engine

namespace GameOver {

class GameOverPopable;

// Lets balloons rise from random places inside its rectangle: one every half second for the first
// seven seconds, each one a random colour, all of them climbing a fixed step every frame.
class GameOverPopablesSpawner : public engine::Component {
  public:
    static constexpr double SPAWN_INTERVAL = 0.5;
    static constexpr double SPAWN_TIME = 7;
    // Per frame, in the spawner's units.
    static constexpr float RISE_PER_FRAME = 7;

    // The balloon template carries a GameOverPopable and its image.
    GameOverPopablesSpawner(std::shared_ptr<const engine::ObjectTemplate> popableTemplate,
                            std::vector<std::shared_ptr<const engine::Sprite>> sprites);

    // The live balloons.
    const std::vector<engine::Ref<GameOverPopable>>& popables() const { return _popables; }

  protected:
    void Awake() override;
    void Start() override { StartRoutine(SpawnForAWhile()); }
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine SpawnForAWhile();
    engine::Routine SpawnEveryInterval();
    void Spawn();
    void Forget(GameOverPopable* popable);

    std::shared_ptr<const engine::ObjectTemplate> _popableTemplate;
    std::vector<std::shared_ptr<const engine::Sprite>> _sprites;
    std::vector<engine::Ref<GameOverPopable>> _popables;
    engine::Event<GameOverPopable*>::Token _destroyToken = 0;
};

}  // namespace GameOver
