/*
 * Makes balloons on a timer, lifts them every frame and drops them from its list as they are
 * destroyed. One routine spawns without end and another stops it after SPAWN_TIME, while Update
 * goes on moving the balloons that remain. The list does not own them: its references can turn
 * null, so each use checks them first.
 */
#include "game/GameOverPopablesSpawner.h"

#include <algorithm>

#include "core/ExtensionFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"
#include "game/GameOverPopable.h"

namespace GameOver {

GameOverPopablesSpawner::GameOverPopablesSpawner(
    std::shared_ptr<const engine::ObjectTemplate> popableTemplate,
    std::vector<std::shared_ptr<const engine::Sprite>> sprites)
    : _popableTemplate(std::move(popableTemplate)), _sprites(std::move(sprites)) {}

void GameOverPopablesSpawner::Awake() {
    // The event is static and shared by all balloons, so the handler checks its reference to the
    // spawner before using it, and OnDestroy removes it by token.
    const engine::Ref<GameOverPopablesSpawner> self(this);
    _destroyToken = GameOverPopable::OnDestroyAction.Add([self](GameOverPopable* popable) {
        if (self) self->Forget(popable);
    });
}

void GameOverPopablesSpawner::OnDestroy() {
    GameOverPopable::OnDestroyAction.Remove(_destroyToken);
}

engine::Routine GameOverPopablesSpawner::SpawnForAWhile() {
    const engine::RoutineHandle spawning = StartRoutine(SpawnEveryInterval());
    co_await engine::WaitForSeconds(SPAWN_TIME);
    // With balloons at 0, 0.5, 1 and so on up to 6.5 seconds, about 14 have appeared by now.
    StopRoutine(spawning);
}

engine::Routine GameOverPopablesSpawner::SpawnEveryInterval() {
    while (true) {
        Spawn();
        co_await engine::WaitForSeconds(SPAWN_INTERVAL);
    }
}

void GameOverPopablesSpawner::Spawn() {
    const engine::RectTransform* area = rectTransform();
    if (!_popableTemplate || !area) {
        engine::Log::Error("GameOverPopablesSpawner [" + name() +
                           "] needs a balloon template and a rectangle");
        return;
    }
    const engine::Vector3 place = RiloCore::ExtensionFunctions::GetRandomPointInside(*area);
    engine::GameObject* balloon = engine::Instantiate(*_popableTemplate, place, 0, transform());
    auto* popable = balloon->GetComponent<GameOverPopable>();
    if (!popable) {
        engine::Log::Error("The balloon template [" + _popableTemplate->name + "] has no GameOverPopable");
        engine::Destroy(balloon);
        return;
    }
    if (!_sprites.empty()) {
        // The range must leave out its upper end: five sprites have the indices 0 to 4.
        popable->SetSprite(
            _sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_sprites.size())))]);
    }
    _popables.emplace_back(popable);
}

void GameOverPopablesSpawner::Update() {
    for (const engine::Ref<GameOverPopable>& popable : _popables) {
        if (!popable) continue;
        engine::Transform* balloon = popable->transform();
        // A step per frame, not per second: 60 frames lift a balloon by 420 units.
        balloon->SetLocalPosition(balloon->localPosition() + engine::Vector3{0, RISE_PER_FRAME, 0});
    }
}

void GameOverPopablesSpawner::Forget(GameOverPopable* popable) {
    std::erase_if(_popables, [popable](const engine::Ref<GameOverPopable>& live) {
        return !live || live.get() == popable;
    });
}

}  // namespace GameOver
