// Drawing cost of a representative UI frame on the offscreen software renderer at 1920 x 1080:
// a full-screen background, a dozen pictures of different sizes, a few texts, turned and faded items.
// The first frame's SVG rasterization is measured apart from the steady per-frame draw.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/SvgRasterizer.h"
#include "engine/ui/DrawList.h"
#include "engine/video/OffscreenBackend.h"

#ifndef FARM_SOURCE_DIR
#define FARM_SOURCE_DIR "."  // run from the source tree
#endif

namespace {

using namespace engine;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

std::string FixturePath(const char* name) {
    const char* source = std::getenv("FARM_SOURCE_DIR");
    return std::string(source ? source : FARM_SOURCE_DIR) + "/tests/engine/render/fixtures/" + name;
}

std::shared_ptr<const Sprite> Art(const char* file) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = file;
    sprite->svgPath = FixturePath(file);
    return sprite;
}

ui::DrawItem Picture(std::shared_ptr<const Sprite> sprite, Vector2 centre, Vector2 size, float degrees = 0,
                     float alpha = 1) {
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Sprite;
    item.sprite = std::move(sprite);
    item.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    item.transform = Affine2D::TRS(centre, degrees, {1, 1});
    item.color.a = alpha;
    return item;
}

ui::DrawItem Label(const std::string& text, Vector2 topLeft, int fontSize) {
    ui::DrawItem item;
    item.kind = ui::DrawItem::Kind::Text;
    item.text.fontFamily = "Comic Neue";
    item.text.style = FontStyle::Bold;
    item.text.fontSize = fontSize;
    item.text.lines = {{text, topLeft, 0}};
    item.color = {0x4a / 255.f, 0x2c / 255.f, 0x1a / 255.f, 1};
    return item;
}

ui::DrawList RepresentativeFrame() {
    const auto cartoon = Art("cartoon.svg");
    const auto halves = Art("halves.svg");
    ui::DrawList list;
    list.items.push_back(Picture(cartoon, {kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight}));
    // A dozen pictures between button and mascot size, two of them turned, two fading.
    const float sizes[] = {120, 140, 160, 180, 200, 240, 260, 300, 340, 400, 480, 560};
    for (int i = 0; i < 12; ++i) {
        const float degrees = i == 3 ? 15.f : i == 8 ? -30.f : 0.f;
        const float alpha = i == 5 || i == 10 ? 0.5f : 1.f;
        const Vector2 centre{160.f + 140.f * i, 250.f + 60.f * (i % 5)};
        list.items.push_back(
            Picture(i % 4 == 0 ? halves : cartoon, centre, {sizes[i], sizes[i]}, degrees, alpha));
    }
    list.items.push_back(Label("Farm", {80, 1040}, 96));
    list.items.push_back(Label("Tap the chick!", {700, 1000}, 64));
    list.items.push_back(Label("1 2 3", {1600, 1040}, 72));
    list.items.push_back(Label("Parents", {1650, 120}, 40));
    return list;
}

std::unique_ptr<OffscreenBackend> OpenScreen(benchmark::State& state) {
    auto screen = OffscreenBackend::Open(kWidth, kHeight);
    if (!screen) state.SkipWithError("no offscreen renderer");
    return screen;
}

// Every frame after the first: all art is rasterized and uploaded already.
void BM_DrawUiFrame(benchmark::State& state) {
    const ui::DrawList frame = RepresentativeFrame();
    auto screen = OpenScreen(state);
    if (!screen) return;
    screen->Draw(frame);
    for (auto _ : state) screen->Draw(frame);
}
BENCHMARK(BM_DrawUiFrame)->Unit(benchmark::kMillisecond);

// The first frame's SVG work alone: every picture rasterized at its drawn size, nothing drawn.
void BM_FirstFrameSvgRasterization(benchmark::State& state) {
    const ui::DrawList frame = RepresentativeFrame();
    for (auto _ : state) {
        SvgRasterizer rasterizer;
        for (const ui::DrawItem& item : frame.items) {
            if (item.kind != ui::DrawItem::Kind::Sprite) continue;
            benchmark::DoNotOptimize(rasterizer.Rasterize(
                item.sprite->svgPath, static_cast<int>(item.rect.width), static_cast<int>(item.rect.height)));
        }
    }
}
BENCHMARK(BM_FirstFrameSvgRasterization)->Unit(benchmark::kMillisecond);

// The whole first frame on a fresh renderer: rasterization, text rendering, uploads and the draw.
void BM_FirstUiFrame(benchmark::State& state) {
    const ui::DrawList frame = RepresentativeFrame();
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = OpenScreen(state);
        state.ResumeTiming();
        if (!screen) return;
        screen->Draw(frame);
    }
}
BENCHMARK(BM_FirstUiFrame)->Unit(benchmark::kMillisecond);

}  // namespace
