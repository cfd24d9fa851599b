#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

using namespace engine;

// A busy object: a routine of short waits, and an endless ping-pong tween.
class Bobber : public Component {
  protected:
    void Start() override {
        StartRoutine(Tick());
        Tween::MoveLocal(gameObject(), {0, 10, 0}, 0.5).SetPingPong();
    }

  private:
    Routine Tick() {
        for (;;) {
            co_await WaitForSeconds(0.05);
            ++ticks_;
        }
    }
    int ticks_ = 0;
};

class Crop : public Component {};

void FrameWithBusyObjects(benchmark::State& state) {
    World world;
    TweenSystem::Install(world);
    for (int64_t i = 0; i < state.range(0); ++i) GameObject::Create("Bobber")->AddComponent<Bobber>();
    world.StepFixed(2);  // the first-frame steps have started the routines and the tweens
    for (auto _ : state) world.Step(Time::kFixedStep);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(FrameWithBusyObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The tween phase alone, to tell its share of a frame.
void TweenPhase(benchmark::State& state) {
    World world;
    TweenSystem& tweens = TweenSystem::Install(world);
    for (int64_t i = 0; i < state.range(0); ++i) {
        Tween::MoveLocal(GameObject::Create("Hen"), {0, 10, 0}, 0.5).SetPingPong();
    }
    world.StepFixed(2);
    for (auto _ : state) tweens.RunPhase(FramePhase::Tweens);
}
BENCHMARK(TweenPhase)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A scene of 500 objects with a component each, loaded single and then replaced by an empty scene:
// the two frames in which it is built and torn down.
void SceneBuildAndDestroy(benchmark::State& state) {
    World world;
    SceneManager::Register("Field", [](Scene&) {
        for (int i = 0; i < 500; ++i) GameObject::Create("Crop")->AddComponent<Crop>();
    });
    SceneManager::Register("Empty", [](Scene&) {});
    for (auto _ : state) {
        SceneManager::LoadScene("Field");
        world.Step(Time::kFixedStep);
        SceneManager::LoadScene("Empty");
        world.Step(Time::kFixedStep);
    }
}
BENCHMARK(SceneBuildAndDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
