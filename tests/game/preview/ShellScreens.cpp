// Draws the shell's screens offscreen, to look at their layout on several screen shapes (not a
// test). For each size it saves OUT_DIR/<scene>_<W>x<H>.png, some seconds into the scene. The game
// selection glides to its fifth card, so that cards show on both sides; the game-over scene is
// drawn on top of it.
//   shell_screens OUT_DIR [SCENE [SECONDS [WxH...]]]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/ScreenLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/media/VideoClipLoader.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiRuntime.h"
#include "engine/video/VideoBackend.h"
#include "game/FarmUtils.h"
#include "game/FarmerCharacter.h"
#include "game/GameOverScene.h"
#include "game/GameSelectionScene.h"
#include "game/HomeScene.h"
#include "game/SelectGameSceneManager.h"

namespace {

struct Size {
    int width;
    int height;
};

// Builds a whole world for one picture, so nothing in the scene carries over from the picture
// before. The result is false when the scene isn't registered, when no offscreen backend opens or
// when the picture can't be saved.
bool Draw(const std::string& scene, double seconds, Size size, const std::string& outDir) {
    // Declared ahead of the world, so it is destroyed after it and the sprite loader's rasterizer
    // outlasts the scene.
    engine::SvgRasterizer rasterizer;
    farmtest::TestWorld w({.screenWidth = size.width, .screenHeight = size.height});
    engine::Screen::SetSize(size.width, size.height);
    engine::TweenSystem::Install(w.world());
    engine::ui::UiRuntime::Install(w.world());
    engine::RegisterSpriteLoader(rasterizer);
    engine::RegisterVideoClipLoader();
    engine::Resources::Mount(FARM_SOURCE_DIR "/assets");
    engine::Resources::Mount(FARM_BINARY_DIR "/assets");
    Farm::RegisterFarmerCharacter();
    Farm::RegisterHomeScene();
    Farm::RegisterGameSelectionScene();
    Farm::RegisterGameOverScene();
    engine::PlayerPrefs::Use(nullptr);
    // Counted from zero, so 4 is the fifth card. It is stored before any scene loads, for the
    // selection to find when it starts.
    engine::PlayerPrefs::SetInt(Farm::SelectGameSceneManager::FOCUS_INDEX_KEY, 4);
    engine::GameObject::Create("ScreenLoader")->AddComponent<RiloCore::ScreenLoader>();
    // This has to come after the Register calls above, or even a good name would be turned down. A
    // mistyped SCENE ends here with a message.
    if (!engine::SceneManager::IsRegistered(scene)) {
        std::fprintf(stderr, "no scene [%s]\n", scene.c_str());
        return false;
    }
    auto video = engine::VideoBackend::OpenOffscreen(size.width, size.height);
    if (!video) return false;

    // The game over needs a scene beneath it: the selection runs for 1.5 s first, and the additive
    // load then keeps it in place. With the default 2 s below, the selection is 3.5 s old in the
    // picture.
    if (scene == Farm::Utils::GAME_OVER_SCENE) {
        w.LoadScene(Farm::GAME_SELECTION_SCENE);
        w.Advance(1.5);
        engine::SceneManager::LoadScene(scene, engine::LoadSceneMode::Additive);
    } else {
        w.LoadScene(scene);
    }
    w.Advance(seconds);
    video->Draw(engine::ui::BuildDrawList());
    // Home at 1920 by 1080 becomes OUT_DIR/Home_1920x1080.png. The path is printed before the
    // save, so the exit code, not the printed line, tells whether the file was written.
    const std::string path =
        outDir + "/" + scene + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    std::printf("%s\n", path.c_str());
    return video->SaveScreenshot(path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shell_screens OUT_DIR [SCENE [SECONDS [WxH...]]]\n");
        return 2;
    }
    std::vector<std::string> scenes = {"Home", Farm::GAME_SELECTION_SCENE, Farm::Utils::GAME_OVER_SCENE};
    if (argc > 2) scenes = {argv[2]};
    // Text that isn't a number reads as 0, which draws the scene as it is right after loading.
    const double seconds = argc > 3 ? std::atof(argv[3]) : 2;
    std::vector<Size> sizes = {{1920, 1080}, {1600, 1200}, {2000, 1000}, {1080, 1920}};
    if (argc > 4) {
        sizes.clear();
        for (int i = 4; i < argc; ++i) {
            Size size{};
            // Both numbers must be read: 1280x720 is taken, while 1280 alone gives one number and
            // is left out.
            if (std::sscanf(argv[i], "%dx%d", &size.width, &size.height) == 2) sizes.push_back(size);
        }
    }
    bool ok = true;
    for (const std::string& scene : scenes) {
        // Draw stands to the left of && so that it still runs after a failure; the other way
        // round, one bad picture would skip the rest.
        for (const Size size : sizes) ok = Draw(scene, seconds, size, argv[1]) && ok;
    }
    return ok ? 0 : 1;
}
