// A frame of the co-op ending, headless (no drawing), while a troop of twelve chicks walks in:
// twelve walkers tweening along their path with their walking animation and blinks, the hidden
// chicks, the music, the ambience and the walking loop playing.
#include <benchmark/benchmark.h>

#include "RuntimeSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Log.h"
#include "game/StartScene.h"
#include "minigames/endgamecoop/EndGameCoopManager.h"
#include "minigames/endgamecoop/EndGameCoopWalkersManager.h"

namespace {

using namespace engine;

constexpr int kChicks = 12;
constexpr float kDelay = 0.05f;

EndGameCoop::EndGameCoopWalkersManager* FindTroop() {
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (auto* found = root->GetComponentInChildren<EndGameCoop::EndGameCoopWalkersManager>(true))
            return found;
    }
    return nullptr;
}

struct CoopWalkIn {
    CoopWalkIn() : world(WorldOptions{true, 1, 1920, 1080}) {
        Log::SetConsoleEnabled(false);
        app::InstallGameRuntime(world, rasterizer);
        Farm::CreateLongLivedManagers();
        EndGameCoop::EndGameCoopManager::WalkersAmount = kChicks;
        SceneManager::LoadScene("EndGameCoop");
        world.StepFixed(1);
        troop = FindTroop();
        if (!troop) return;
        // Close together, so that all twelve are under way at once for a while.
        troop->SetDelayBetweenWalkers(kDelay);
        // The troop is made and sets off, and the last chick starts.
        world.StepFixed(2 + static_cast<int>(60 * kDelay * kChicks));
    }

    bool AllWalking() const {
        if (!troop || troop->WalkersCount() != kChicks) return false;
        for (const auto& walker : troop->walkers())
            if (!walker || !walker->IsWalking()) return false;
        return true;
    }

    SvgRasterizer rasterizer;
    World world;
    EndGameCoop::EndGameCoopWalkersManager* troop = nullptr;
};

// Fewer frames than the last chicks walk, so that every measured frame has all twelve walking.
void BM_CoopFrameWithTwelveChicksWalking(benchmark::State& state) {
    CoopWalkIn coop;
    if (!coop.AllWalking()) {
        state.SkipWithError("no co-op scene, or not all twelve chicks walking");
        return;
    }
    for (auto _ : state) coop.world.StepFixed(1);
    if (!coop.AllWalking()) state.SkipWithError("a chick stopped during the measure");
}
BENCHMARK(BM_CoopFrameWithTwelveChicksWalking)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
