// Frames of the Fix house game, headless (no drawing): a stage on offer with the music and the
// ambience playing, and the same while two parts have just been fitted (two hammers knocking, dust
// rising, two more sounds on channels of their own).
#include <benchmark/benchmark.h>

#include "RuntimeSetup.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Log.h"
#include "game/StartScene.h"
#include "minigames/fixhouse/FixHouseDragDropItem.h"
#include "minigames/fixhouse/FixHouseDragDropManager.h"

namespace {

using namespace engine;

FixHouse::FixHouseDragDropManager* FindManager() {
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (auto* found = root->GetComponentInChildren<FixHouse::FixHouseDragDropManager>(true)) return found;
    }
    return nullptr;
}

struct HouseAtPlay {
    explicit HouseAtPlay(int partsToFit) : world(WorldOptions{true, 1, 1920, 1080}) {
        Log::SetConsoleEnabled(false);
        app::InstallGameRuntime(world, rasterizer);
        Farm::CreateLongLivedManagers();
        SceneManager::LoadScene("FixHouse");
        world.StepFixed(3);
        manager = FindManager();
        if (!manager) return;
        for (const auto& item : manager->items()) {
            auto* part = dynamic_cast<FixHouse::FixHouseDragDropItem*>(item.get());
            if (partsToFit == 0 || !part || part->Group() != 0) continue;
            for (const auto& zone : manager->zones()) {
                auto* hole = dynamic_cast<RiloCore::DropZone*>(zone.get());
                if (!hole || hole->ID() != part->ID()) continue;
                part->SnapToDropZone(hole, true);
                --partsToFit;
                break;
            }
        }
        // The glides are over and the parts have dropped in: the hammers knock from here on.
        world.StepFixed(40);
        knocking = GameObject::Find("FixEffect") != nullptr;
    }
    SvgRasterizer rasterizer;
    World world;
    FixHouse::FixHouseDragDropManager* manager = nullptr;
    bool knocking = false;
};

void BM_FixHouseFrameWithAStageOnOffer(benchmark::State& state) {
    HouseAtPlay game(0);
    if (!game.manager) {
        state.SkipWithError("no Fix house scene");
        return;
    }
    for (auto _ : state) game.world.StepFixed(1);
}
BENCHMARK(BM_FixHouseFrameWithAStageOnOffer)->Unit(benchmark::kMicrosecond);

// Fewer frames than the hammers knock (1.88 s is 112 frames), so that every measured frame has them.
void BM_FixHouseFrameWhileTwoPartsAreFixed(benchmark::State& state) {
    HouseAtPlay game(2);
    if (!game.manager || !game.knocking) {
        state.SkipWithError("no Fix house scene, or no hammer at work");
        return;
    }
    for (auto _ : state) game.world.StepFixed(1);
}
BENCHMARK(BM_FixHouseFrameWhileTwoPartsAreFixed)->Unit(benchmark::kMicrosecond)->Iterations(80);

}  // namespace
