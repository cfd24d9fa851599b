// Draws the chick offscreen as a row of copies, each at another moment of one of its animator states,
// and saves one PNG per state: OUT_DIR/chick_<state>.png (the left-facing walk as chick_ChickWalkLeft).
#include <cstdio>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoBackend.h"
#include "game/ChickCharacter.h"

namespace {

struct Sheet {
    std::string state;
    std::vector<float> times;  // seconds into the state, one copy each
    // Mirrors the copies and adds Left to the file name, so that this sheet does not overwrite the
    // right-facing one of the same state.
    bool facingLeft = false;
};

// Uses a world of its own for each sheet. Returns false when no offscreen target can be opened or
// the PNG cannot be saved.
bool DrawSheet(const Sheet& sheet, const std::string& outDir, float scale) {
    farmtest::TestWorld w;
    engine::SvgRasterizer rasterizer;
    engine::RegisterSpriteLoader(rasterizer);
    engine::Resources::Mount(FARM_SOURCE_DIR "/assets");
    Farm::ChickCharacter::Register();

    // Each copy gets a cell of 220 by 340 units times scale, so four copies at scale 1 make a
    // picture of 880 by 340 pixels.
    const float cell = 220 * scale;
    const int width = static_cast<int>(cell * sheet.times.size());
    const int height = static_cast<int>(340 * scale);
    engine::Screen::SetSize(width, height);
    auto video = engine::VideoBackend::OpenOffscreen(width, height);
    if (!video) return false;

    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::Image>()->color = {0xd8 / 255.f, 0xf1 / 255.f, 0xfb / 255.f, 1};
    engine::GameObject* ground = engine::GameObject::CreateUI("Ground", canvas->transform());
    ground->rectTransform()->anchorMin = {0, 0};
    ground->rectTransform()->anchorMax = {1, 0};
    ground->rectTransform()->pivot = {0.5f, 0};
    ground->rectTransform()->sizeDelta = {0, 30 * scale};
    ground->AddComponent<engine::ui::Image>()->color = {0x5c / 255.f, 0xb8 / 255.f, 0x5c / 255.f, 1};

    std::vector<engine::Animator*> copies;
    for (size_t i = 0; i < sheet.times.size(); ++i) {
        engine::GameObject* copy = Farm::ChickCharacter::Create(canvas->transform());
        engine::RectTransform* rect = copy->rectTransform();
        rect->anchorMin = rect->anchorMax = {0, 0};
        // Centres each copy in its cell: at scale 1 the second one is at x 330.
        rect->anchoredPosition = {cell * (i + 0.5f), 24 * scale};
        rect->SetLocalScale({scale, scale, 1});
        if (sheet.facingLeft) copy->transform()->Find("Facing")->SetLocalScale({-1, 1, 1});
        copies.push_back(copy->GetComponent<engine::Animator>());
    }
    // The frame runs before the poses are set. A step after Play would move the animators on past
    // the requested moments.
    w.Step();
    for (size_t i = 0; i < copies.size(); ++i) {
        // Play takes its start as a fraction of the state, while times are seconds. The first call
        // enters the state so that its length can be read; the second starts at the right
        // fraction, so 0.25 s into a 0.5 s state becomes 0.5. A zero length starts at 0 instead of
        // being divided by.
        copies[i]->Play(sheet.state, 0, 0);
        const float length = copies[i]->GetCurrentAnimatorStateInfo(0).length;
        copies[i]->Play(sheet.state, 0, length > 0 ? sheet.times[i] / length : 0);
    }
    video->Draw(engine::ui::BuildDrawList());
    const std::string path = outDir + "/chick_" + sheet.state + (sheet.facingLeft ? "Left" : "") + ".png";
    std::printf("%s\n", path.c_str());
    return video->SaveScreenshot(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: chick_preview OUT_DIR [SCALE]\n");
        return 2;
    }
    const float scale = argc > 2 ? std::stof(argv[2]) : 1;
    const std::vector<Sheet> sheets = {
        {"Empty", {0}},
        {"ChickIdle", {0, 0.35f, 0.65f, 1.0f}},
        {"ChickWalk", {0, 0.125f, 0.25f, 0.375f}},
        {"ChickWalk", {0, 0.125f, 0.25f}, true},
        {"ChickJump", {0, 0.12f, 0.25f, 0.4f, 0.55f, 0.7f}},
        {"ChickTurn", {0, 0.1f, 0.2f, 0.3f, 0.45f}},
    };
    bool ok = true;
    // DrawSheet stands before ok so that it is called even after a failure; the other way round,
    // && would skip the remaining sheets.
    for (const Sheet& sheet : sheets) ok = DrawSheet(sheet, argv[1], scale) && ok;
    return ok ? 0 : 1;
}
