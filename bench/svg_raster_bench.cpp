// SVG rasterization cost: a typical cartoon picture at 512 x 512, drawn fresh and from the cache.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/render/SvgRasterizer.h"

#ifndef FARM_SOURCE_DIR
#define FARM_SOURCE_DIR "."  // run from the source tree
#endif

namespace {

std::string CartoonPath() {
    const char* source = std::getenv("FARM_SOURCE_DIR");
    return std::string(source ? source : FARM_SOURCE_DIR) + "/tests/engine/render/fixtures/cartoon.svg";
}

void BM_SvgFirstRasterization(benchmark::State& state) {
    const std::string path = CartoonPath();
    engine::SvgRasterizer rasterizer;
    for (auto _ : state) {
        rasterizer.Clear();
        auto image = rasterizer.Rasterize(path, 512, 512);
        if (!image) {
            state.SkipWithError("cartoon.svg did not rasterize");
            break;
        }
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_SvgFirstRasterization)->Unit(benchmark::kMillisecond);

void BM_SvgCachedLoad(benchmark::State& state) {
    const std::string path = CartoonPath();
    engine::SvgRasterizer rasterizer;
    if (!rasterizer.Rasterize(path, 512, 512)) {
        state.SkipWithError("cartoon.svg did not rasterize");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(rasterizer.Rasterize(path, 512, 512));
}
BENCHMARK(BM_SvgCachedLoad);

}  // namespace
