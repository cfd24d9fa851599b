// The runtime's demo scene: one headless frame (no drawing), and one frame drawn by the offscreen
// software renderer at 1920 x 1080.
#include <benchmark/benchmark.h>

#include <memory>

#include "RuntimeSetup.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/video/OffscreenBackend.h"

namespace {

using namespace engine;

// A world with the program's systems and resources, showing the demo scene.
struct Playground {
    Playground() : world(WorldOptions{true, 1, 1920, 1080}) {
        Log::SetConsoleEnabled(false);
        app::InstallGameRuntime(world, rasterizer);
        SceneManager::LoadScene("Playground");
        world.StepFixed(2);
    }
    SvgRasterizer rasterizer;
    World world;
};

std::unique_ptr<OffscreenBackend> OpenScreen(benchmark::State& state) {
    auto screen = OffscreenBackend::Open(1920, 1080);
    if (!screen) state.SkipWithError("no offscreen renderer");
    return screen;
}

void BM_PlaygroundFrameHeadless(benchmark::State& state) {
    Playground playground;
    for (auto _ : state) playground.world.StepFixed(1);
}
BENCHMARK(BM_PlaygroundFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_PlaygroundFrameDrawnOffscreen(benchmark::State& state) {
    Playground playground;
    auto screen = OpenScreen(state);
    if (!screen) return;
    screen->Draw(ui::BuildDrawList());  // the first frame rasterizes the art
    for (auto _ : state) {
        playground.world.StepFixed(1);
        screen->Draw(ui::BuildDrawList());
    }
}
BENCHMARK(BM_PlaygroundFrameDrawnOffscreen)->Unit(benchmark::kMillisecond);

// From an empty process state to the first drawn frame: systems, resources, the scene's load (its
// pictures, texts and sounds) and the first draw, which rasterizes every picture. Process start-up
// (loading the shared libraries) comes on top; time it with `farm --help`.
void BM_PlaygroundToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        Playground playground;
        auto screen = OpenScreen(state);
        if (!screen) return;
        screen->Draw(ui::BuildDrawList());
    }
}
BENCHMARK(BM_PlaygroundToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

// Writing the screenshot of a drawn frame as PNG.
void BM_PlaygroundScreenshotSave(benchmark::State& state) {
    Playground playground;
    auto screen = OpenScreen(state);
    if (!screen) return;
    screen->Draw(ui::BuildDrawList());
    for (auto _ : state) screen->SaveScreenshot("/tmp/farm-bench-screenshot.png");
}
BENCHMARK(BM_PlaygroundScreenshotSave)->Unit(benchmark::kMillisecond);

}  // namespace
