// Draws the Puzzle scene offscreen while its built-in player plays, at the landscape shapes 16:9,
// 4:3 and 2:1 and an upright phone, and saves OUT_DIR/puzzle_<width>x<height>_<seconds>.png at each
// moment asked for (default: a piece on its way, the farmer cheering, the second board).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../PuzzleWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/DrawList.h"
#include "engine/video/VideoBackend.h"

namespace {

struct Size {
    int width, height;
};

bool DrawMoments(const std::string& outDir, Size size, uint64_t seed, const std::vector<double>& moments) {
    puzzletest::PuzzleWorld p({.seed = seed, .width = size.width, .height = size.height, .autoplay = true});
    auto video = engine::VideoBackend::OpenOffscreen(size.width, size.height);
    if (!video) return false;
    bool ok = true;
    for (double moment : moments) {
        p.w.Advance(moment - engine::Time::time());
        video->Draw(engine::ui::BuildDrawList());
        char name[128];
        std::snprintf(name, sizeof name, "/puzzle_%dx%d_%04.1f.png", size.width, size.height, moment);
        std::printf("%s%s\n", outDir.c_str(), name);
        ok = video->SaveScreenshot(outDir + name) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: puzzle_preview OUT_DIR [SEED [WIDTHxHEIGHT [SECONDS...]]]\n");
        return 2;
    }
    setenv("FARM_SOURCE_DIR", FARM_SOURCE_DIR, 0);
    setenv("FARM_BINARY_DIR", FARM_BINARY_DIR, 0);
    const uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 1;
    std::vector<Size> sizes = {{1920, 1080}, {1600, 1200}, {2000, 1000}, {1080, 1920}};
    if (argc > 3) {
        Size size{};
        if (std::sscanf(argv[3], "%dx%d", &size.width, &size.height) != 2) return 2;
        sizes = {size};
    }
    std::vector<double> moments = {0.9, 4.6, 9.0};
    if (argc > 4) {
        moments.clear();
        for (int i = 4; i < argc; ++i) moments.push_back(std::stod(argv[i]));
    }
    bool ok = true;
    for (const Size& size : sizes) ok = DrawMoments(argv[1], size, seed, moments) && ok;
    return ok ? 0 : 1;
}
