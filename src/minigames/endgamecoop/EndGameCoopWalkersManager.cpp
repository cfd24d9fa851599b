/*
 * Grows the scene's first walker into a troop and starts its walk in. Init clones the template
 * beside that walker, scatters the copies, sets formation and drawing order, and a frame later
 * hands the callback to the inherited path walk. The copies join _walkers, the inherited list that
 * the other methods loop over.
 */
#include "minigames/endgamecoop/EndGameCoopWalkersManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/ExtensionFunctions.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/services/Log.h"

namespace EndGameCoop {

void EndGameCoopWalkersManager::SetSpawnArea(engine::RectTransform* area) {
    _walkersSpawnArea = area;
}

// Without a walker or template, onWalkedIn runs before Init returns, so a caller waiting for it
// still goes on.
void EndGameCoopWalkersManager::Init(int extraWalkers, std::function<void()> onWalkedIn) {
    Farm::Walker* first = _walkers.empty() ? nullptr : _walkers.front().get();
    if (!first || !_walkerTemplate) {
        engine::Log::Error("EndGameCoopWalkersManager [" + name() + "] has no walker to copy");
        if (onWalkedIn) onWalkedIn();
        return;
    }
    engine::Transform* parent = first->transform()->parent();
    for (int i = 0; i < extraWalkers; ++i) {
        engine::GameObject* copy = engine::Instantiate(*_walkerTemplate, parent);
        copy->transform()->SetLocalScale(first->transform()->localScale());
        if (_walkersSpawnArea)
            copy->transform()->SetPosition(
                RiloCore::ExtensionFunctions::GetRandomPointInside(*_walkersSpawnArea));
        copy->transform()->SetRotation(0);
        if (auto* walker = copy->GetComponent<Farm::Walker>()) _walkers.emplace_back(walker);
    }
    // Offsets and order come after the loop so that they take in the copies as well as the first
    // walker.
    InitWalkersOffset();
    RefreshSiblingIndexes();
    RiloCore::Utils::ExecuteNextFrame(this, [this, onWalkedIn = std::move(onWalkedIn)]() mutable {
        TellWalkersToMoveAlongFirstPath(std::move(onWalkedIn));
    });
}

void EndGameCoopWalkersManager::CancelWalkersOffset() {
    for (const auto& walker : _walkers) {
        if (walker) walker->SetOffset({}, OffsetType::Off);
    }
}

// The highest local y gets index 0: heights 40, -10 and 15 get indexes 0, 2 and 1. Equal heights
// keep their list order, and empty entries are left out so the indexes have no gaps.
void EndGameCoopWalkersManager::RefreshSiblingIndexes() {
    std::vector<Farm::Walker*> order;
    for (const auto& walker : _walkers) {
        if (walker) order.push_back(walker.get());
    }
    std::stable_sort(order.begin(), order.end(), [](const Farm::Walker* a, const Farm::Walker* b) {
        return a->transform()->localPosition().y > b->transform()->localPosition().y;
    });
    for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i]->transform()->SetSiblingIndex(i);
}

}  // namespace EndGameCoop
