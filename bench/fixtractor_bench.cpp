// A frame of the Fix tractor game with everything of its tool stages at work at once: all three
// tools out of their panel and over the tractor, every tool place and every collider switched on,
// and the music playing; headless (no drawing).
#include <benchmark/benchmark.h>

#include "RuntimeSetup.h"
#include "drag/ActionZoneBase.h"
#include "drag/DragActionItemBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Log.h"
#include "game/StartScene.h"
#include "minigames/fixtractor/FixTractorDragActionManager.h"
#include "minigames/fixtractor/FixTractorManager.h"

namespace {

using namespace engine;

FixTractor::FixTractorManager* FindManager() {
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (auto* found = root->GetComponentInChildren<FixTractor::FixTractorManager>(true)) return found;
    }
    return nullptr;
}

struct TractorAtWork {
    TractorAtWork() : world(WorldOptions{true, 1, 1920, 1080}) {
        Log::SetConsoleEnabled(false);
        app::InstallGameRuntime(world, rasterizer);
        Farm::CreateLongLivedManagers();
        SceneManager::LoadScene("FixTractor");
        world.StepFixed(3);
        manager = FindManager();
        if (!manager) return;
        FixTractor::FixTractorDragActionManager* tools = manager->dragActionManager();
        const auto& places = tools->zones();
        size_t next = 0;
        for (const auto& item : tools->items()) {
            auto* tool = dynamic_cast<RiloCore::DragActionItemBase*>(item.get());
            tool->gameObject()->SetActive(true);
            tool->collider()->SetEnabled(true);
            // Over the tractor, on a place of another tool, so that contacts are checked every frame
            // without drawing the tool in.
            while (places[next % places.size()]->ID() == tool->ID()) ++next;
            tool->transform()->SetPosition(places[next++ % places.size()]->transform()->position());
        }
        for (const auto& place : places)
            dynamic_cast<RiloCore::ActionZoneBase*>(place.get())->SetEnabledCollider(true);
        world.StepFixed(2);
    }
    SvgRasterizer rasterizer;
    World world;
    FixTractor::FixTractorManager* manager = nullptr;
};

void BM_FixTractorFrameWithEveryToolAtWork(benchmark::State& state) {
    TractorAtWork game;
    if (!game.manager) {
        state.SkipWithError("no Fix tractor scene");
        return;
    }
    for (auto _ : state) game.world.StepFixed(1);
}
BENCHMARK(BM_FixTractorFrameWithEveryToolAtWork)->Unit(benchmark::kMicrosecond);

}  // namespace
