// Draws the farmer offscreen as a row of copies, each at another moment of one animation, and saves
// one PNG per animation: OUT_DIR/farmer_<animation>.png. Given an animation (and moments, in
// seconds), draws only that one.
#include <cstdio>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoBackend.h"
#include "game/FarmerCharacter.h"

namespace {

// times must not be empty and must end with its largest value, since DrawSheet sizes the whole run
// from the last entry.
struct Sheet {
    std::string animation;
    std::vector<double> times;  // seconds into the animation, one copy each
};

// Poses the copies by playing their animations forward frame by frame, then draws them once.
// Returns false if the offscreen target cannot be opened or the PNG cannot be saved.
bool DrawSheet(const Sheet& sheet, const std::string& outDir, float scale) {
    farmtest::TestWorld w;
    engine::SvgRasterizer rasterizer;
    engine::RegisterSpriteLoader(rasterizer);
    engine::Resources::Mount(FARM_SOURCE_DIR "/assets");
    Farm::RegisterFarmerCharacter();

    // Cells are 330 by 470 units times scale; the four idle copies at scale 1 need 1320 by 470
    // pixels.
    const float cell = 330 * scale;
    const int width = static_cast<int>(cell * sheet.times.size());
    const int height = static_cast<int>(470 * scale);
    engine::Screen::SetSize(width, height);
    auto video = engine::VideoBackend::OpenOffscreen(width, height);
    if (!video) return false;

    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* ground = engine::GameObject::CreateUI("Ground", canvas->transform());
    ground->rectTransform()->anchorMin = {0, 0};
    // Anchored from the left to the right edge, the strip takes the picture's width; sizeDelta
    // adds nothing to that and gives the height.
    ground->rectTransform()->anchorMax = {1, 0};
    ground->rectTransform()->pivot = {0.5f, 0};
    ground->rectTransform()->sizeDelta = {0, 24 * scale};
    ground->AddComponent<engine::ui::Image>()->color = {0x5c / 255.f, 0xb8 / 255.f, 0x5c / 255.f, 1};

    const auto farmer = engine::Resources::Load<engine::ObjectTemplate>("Characters/Farmer");
    std::vector<engine::SkeletonAnimation*> copies;
    for (size_t i = 0; i < sheet.times.size(); ++i) {
        engine::GameObject* copy = engine::Instantiate(*farmer, canvas->transform());
        engine::RectTransform* rect = copy->rectTransform();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = {cell * (i + 0.5f), 16 * scale};
        rect->SetLocalScale({scale, scale, 1});
        copies.push_back(copy->GetComponent<engine::SkeletonAnimation>());
    }
    w.Step();
    // Each copy starts so that all of them reach their moment in the last frame.
    const int last = static_cast<int>(sheet.times.back() * 60 + 0.5) + 1;
    // Frames are sixtieths of a second. For hello, times ends at 1.5 s, so last is 91: the copy
    // for 1.5 s starts at frame 1, the one for 0 at frame 91. Each gets one step more than its
    // moment has frames, 91 and 1 here, and all end together.
    for (int frame = 0; frame <= last; ++frame) {
        for (size_t i = 0; i < copies.size(); ++i) {
            // Adding 0.5 before the cast rounds to the nearest frame, so 2.55 s gives 153 even if
            // the product falls slightly below it.
            const int start = last - static_cast<int>(sheet.times[i] * 60 + 0.5);
            if (frame != start) continue;
            if (sheet.animation == "idle") {
                copies[i]->SetIdleAnimation("idle");
            } else {
                copies[i]->SetAnimation(0, sheet.animation, false);
            }
        }
        w.Step();
    }
    video->Draw(engine::ui::BuildDrawList());
    const std::string path = outDir + "/farmer_" + sheet.animation + ".png";
    std::printf("%s\n", path.c_str());
    return video->SaveScreenshot(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: farmer_preview OUT_DIR [SCALE [ANIMATION [SECONDS...]]]\n");
        return 2;
    }
    const float scale = argc > 2 ? std::stof(argv[2]) : 1;
    std::vector<Sheet> sheets = {
        {"idle", {0, 1, 2.55, 3}},
        {"hello", {0, 0.15, 0.3, 0.45, 0.6, 0.9, 1.3, 1.5}},
        {"talk1", {0, 0.1, 0.3, 0.4, 0.62, 0.75, 1.0}},
        {"thumb_up", {0, 0.15, 0.3, 0.45, 0.6, 1.0}},
    };
    if (argc > 3) {
        std::vector<double> times;
        for (int i = 4; i < argc; ++i) times.push_back(std::stod(argv[i]));
        // Keeps the built-in moments of the chosen animation; the next line replaces them when
        // seconds are given, which also allows an animation that is not in the list.
        std::erase_if(sheets, [&](const Sheet& sheet) { return sheet.animation != argv[3]; });
        if (!times.empty()) sheets = {{argv[3], times}};
    }
    bool ok = true;
    // Drawing comes first in the expression, so one failed sheet does not stop the rest, yet still
    // turns the exit code to 1.
    for (const Sheet& sheet : sheets) ok = DrawSheet(sheet, argv[1], scale) && ok;
    return ok ? 0 : 1;
}
