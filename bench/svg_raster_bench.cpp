// SVG rasterization cost: a typical cartoon picture at 512 x 512.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/render/SvgRasterizer.h"

#ifndef FARM_SOURCE_DIR
#define FARM_SOURCE_DIR "."  // run from the source tree
#endif

namespace {

// The environment variable wins over the compiled-in macro, so a built binary can be pointed at
// another source tree; with neither set, the path is relative to the working directory.
std::string CartoonPath() {
    const char* source = std::getenv("FARM_SOURCE_DIR");
    return std::string(source ? source : FARM_SOURCE_DIR) + "/tests/engine/render/fixtures/cartoon.svg";
}

void BM_SvgRasterization(benchmark::State& state) {
    const std::string path = CartoonPath();
    engine::SvgRasterizer rasterizer;
    for (auto _ : state) {
        auto image = rasterizer.Rasterize(path, 512, 512);
        if (!image) {
            // SkipWithError does not leave the loop by itself, hence the break after it.
            state.SkipWithError("cartoon.svg did not rasterize");
            break;
        }
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SvgRasterization)->Unit(benchmark::kMillisecond);

}  // namespace
