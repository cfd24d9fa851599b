/*
 * Builds the real HUD on a canvas and checks where its parts land at several screen sizes,
 * portrait and landscape. GameHudScene sets up the world, the assets, the canvas and the
 * playfield, calls BuildGameHud and runs one frame, after which layout can be measured. WorldBox
 * turns a part into edges that can be compared with the screen's width and height. The last tests
 * check which object a tap reaches and what a null screen gives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/OpenHomeSceneButton.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "game/FarmerCharacter.h"
#include "game/GameHud.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

namespace {

// Edges in world units with y growing upwards, so top is larger than bottom.
struct Box {
    float left, bottom, right, top;
    float centreX() const { return (left + right) / 2; }
    float centreY() const { return (bottom + top) / 2; }
};

// Corners 0 and 2 lie opposite each other, bottom left and top right, so two points are enough for
// a rectangle that isn't rotated.
Box WorldBox(const GameObject* object) {
    const auto corners = object->rectTransform()->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

std::filesystem::path Assets() {
    const char* source = std::getenv("FARM_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets";
}

// A game scene's canvas at the app's reference resolution with its screen, a plain playfield, and
// the HUD on it, after its first frame.
class GameHudScene {
  public:
    // The world takes its screen size when it is constructed, so the options are made in the
    // initialiser list. Options is static because it runs before the object is complete.
    GameHudScene(int width, int height) : w(Options(width, height)) {
        engine::RegisterSpriteLoader(rasterizer);
        engine::Resources::Mount(Assets());
        Farm::RegisterFarmerCharacter();

        canvas = GameObject::CreateUI("Canvas");
        auto* scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
        scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        // A square screen counts as landscape. The settings are mirror images: 2048 by 945 with a
        // match of 0.95 becomes 945 by 2048 with 0.05.
        const bool landscape = width >= height;
        scaler->referenceResolution = landscape ? engine::Vector2{2048, 945} : engine::Vector2{945, 2048};
        scaler->matchWidthOrHeight = landscape ? 0.95f : 0.05f;
        canvas->AddComponent<engine::ui::Canvas>();

        screen = GameObject::CreateUI("Screen", canvas->transform());
        screen->rectTransform()->StretchToParent();
        // The image fills the screen and gives taps something to hit, which the blocker tests rely
        // on.
        screen->AddComponent<engine::ui::Image>();

        hud = Farm::BuildGameHud(screen->transform());
        // One frame has to pass before the tests measure positions, since the canvas and its
        // scaler were only just added.
        w.Step();
    }

    static engine::WorldOptions Options(int width, int height) {
        engine::WorldOptions options;
        options.screenWidth = width;
        options.screenHeight = height;
        return options;
    }

    // Paths start below Screen, such as Hud/ProgressBarPlace. A wrong path gives null, so a test
    // can assert on it.
    GameObject* Find(const std::string& path) const {
        engine::Transform* found = screen->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

    // Members are destroyed in reverse order, so the rasterizer outlives the world declared after
    // it.
    engine::SvgRasterizer rasterizer;
    gametest::GameWorld w;
    GameObject* canvas = nullptr;
    GameObject* screen = nullptr;  // the playfield, under the HUD
    Farm::GameHud hud;
};

struct ScreenSize {
    int width, height;
};

class GameHudTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(GameHudTest, EveryPartSitsOnTheScreenWhereAChildExpectsIt) {
    const auto [width, height] = GetParam();
    GameHudScene scene(width, height);
    ASSERT_NE(scene.hud.progressBar, nullptr);
    ASSERT_NE(scene.hud.progressCharacter, nullptr);
    ASSERT_NE(scene.hud.homeButton, nullptr);
    ASSERT_NE(scene.hud.clickBlocker, nullptr);
    EXPECT_EQ(scene.w.logs().Count(), 0u) << "every picture and the farmer were found";

    const Box bar = WorldBox(scene.hud.progressBar->gameObject());
    EXPECT_NEAR(bar.centreX(), width / 2.0f, 1) << "centred";
    EXPECT_LT(bar.top, height);
    // The band is a share of the height: on 1920 by 1080 the bar's top must lie between 918 and
    // 1080.
    EXPECT_GT(bar.top, height - 0.15f * height) << "along the top edge";

    const Box home = WorldBox(scene.hud.homeButton->gameObject());
    EXPECT_GT(home.left, 0);
    EXPECT_LT(home.top, height);
    EXPECT_GT(home.top, height - 0.2f * height);
    // Measured against the shorter side, so the rule is the same in both orientations: more than
    // 54 on 1920 by 1080.
    EXPECT_GT(home.right - home.left, 0.05f * std::min(width, height)) << "big enough for a small finger";

    // The bar celebrates at twice its size: still on the screen, and clear of the home button.
    scene.hud.progressBar->transform()->SetLocalScale({2, 2, 2});
    // Measured again without a step in between, so the corners have to follow the new scale at
    // once.
    const Box grown = WorldBox(scene.hud.progressBar->gameObject());
    EXPECT_GT(grown.left, 0);
    EXPECT_LT(grown.right, width);
    EXPECT_LT(grown.top, height);
    // Two rectangles are apart as soon as they are clear along one axis. The bar may start to the
    // right of the button or stay wholly below it; either will do.
    EXPECT_TRUE(grown.left > home.right || grown.top < home.bottom) << "overlaps the home button";

    const Box blocker = WorldBox(scene.hud.clickBlocker);
    EXPECT_NEAR(blocker.left, 0, 1);
    EXPECT_NEAR(blocker.bottom, 0, 1);
    EXPECT_NEAR(blocker.right, width, 1);
    EXPECT_NEAR(blocker.top, height, 1);
    // It covers the whole screen but starts switched off, otherwise it would catch taps from the
    // first frame on.
    EXPECT_FALSE(scene.hud.clickBlocker->activeSelf());
}

TEST_P(GameHudTest, StarsSitOnTheFillsThirdsAndTheSparklesRideItsEdge) {
    const auto [width, height] = GetParam();
    GameHudScene scene(width, height);
    GameObject* fill = scene.Find("Hud/ProgressBarPlace/ProgressBar/Fill");
    ASSERT_NE(fill, nullptr);
    const Box groove = WorldBox(fill);
    // The argument true includes switched-off objects in the search, so the sparkles are found
    // whether or not they are active.
    auto* sparkles = fill->GetComponentInChildren<engine::ParticleSystem>(true);
    ASSERT_NE(sparkles, nullptr);
    // One percent of the groove's width, so the allowance grows with the screen.
    const float tolerance = 0.01f * (groove.right - groove.left);

    EXPECT_NEAR(sparkles->transform()->position().x, groove.left, tolerance);
    EXPECT_NEAR(sparkles->transform()->position().y, groove.centreY(), tolerance);
    for (int i = 0; i < 3; ++i) {
        GameObject* star = scene.Find("Hud/ProgressBarPlace/ProgressBar/Star" + std::to_string(i + 1));
        ASSERT_NE(star, nullptr);
        EXPECT_FALSE(star->activeSelf());
        const Box slot = WorldBox(star);
        // Star i stands where the fill ends after i + 1 stages. A groove from 300 to 900 puts the
        // stars at 500, 700 and 900, the last one on its right end.
        EXPECT_NEAR(slot.centreX(), groove.left + (groove.right - groove.left) * (i + 1) / 3, tolerance) << i;
        EXPECT_NEAR(slot.centreY(), groove.centreY(), tolerance) << i;
    }
    scene.hud.progressBar->SnapToProgress(3);
    // Snapping to the last stage moves the sparkles along with the fill without a step or a clip.
    EXPECT_NEAR(sparkles->transform()->position().x, groove.right, tolerance);
}

TEST_P(GameHudTest, TheFarmerHidesBelowTheScreenAndCheersInFullView) {
    const auto [width, height] = GetParam();
    GameHudScene scene(width, height);
    // The farmer is switched off at this point, so the search has to include inactive objects to
    // find him.
    GameObject* farmer =
        scene.hud.progressCharacter->GetComponentInChildren<engine::SkeletonAnimation>(true)->gameObject();
    EXPECT_FALSE(farmer->activeSelf());
    EXPECT_LT(WorldBox(farmer).top, 0) << "hidden below the bottom edge";

    scene.hud.progressCharacter->ShowWithBackground();
    // By 0.35 s he must stand wholly above the bottom edge and below three quarters of the height,
    // which is 810 on a screen 1080 high.
    scene.w.Advance(0.35);
    const Box shown = WorldBox(farmer);
    EXPECT_GE(shown.bottom, 0);
    EXPECT_LT(shown.top, 0.75f * height);
    EXPECT_NEAR(shown.centreX(), width / 2.0f, 1);
    GameObject* backdrop = scene.Find("ProgressCharacter/Background");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->activeSelf());
    const Box shade = WorldBox(backdrop);
    EXPECT_LE(shade.left, 0);
    EXPECT_GE(shade.top, height);
    // 2.75 s after the call the farmer and the backdrop must both have switched themselves off;
    // the test calls nothing to hide them.
    scene.w.Advance(2.4);
    EXPECT_FALSE(farmer->activeSelf());
    EXPECT_FALSE(backdrop->activeSelf());
}

// The sizes run from 4:3 to 2:1 in landscape and include two tall portrait screens. The lambda
// names each run after its size, such as 1920x1080, so a failure tells which screen broke.
INSTANTIATE_TEST_SUITE_P(Screens, GameHudTest,
                         ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{1600, 1200},
                                           ScreenSize{2000, 1000}, ScreenSize{1080, 1920},
                                           ScreenSize{1080, 2340}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(GameHudBlockerTest, TheActiveBlockerCatchesTapsMeantForThePlayfieldButNotForTheHomeButton) {
    GameHudScene scene(1920, 1080);
    const Box home = WorldBox(scene.hud.homeButton->gameObject());
    // Gives the name of the topmost object under a point, or an empty text when nothing is hit.
    auto hitAt = [](float x, float y) {
        GameObject* hit = engine::ui::Raycaster::Topmost({x, y});
        return hit ? hit->name() : std::string();
    };
    // With the blocker off, the same point reaches the playfield. The check is repeated at the end
    // to show that switching the blocker off gives the taps back.
    EXPECT_EQ(hitAt(960, 500), "Screen");
    scene.hud.clickBlocker->SetActive(true);
    EXPECT_EQ(hitAt(960, 500), "ClickBlocker");
    EXPECT_EQ(hitAt(20, 20), "ClickBlocker");
    // The button has to lie above the blocker in drawing order; if the two were swapped, the child
    // couldn't leave while the blocker is on.
    EXPECT_EQ(hitAt(home.centreX(), home.centreY()), "HomeButton") << "leaving stays possible";
    scene.hud.clickBlocker->SetActive(false);
    EXPECT_EQ(hitAt(960, 500), "Screen");
}

TEST(GameHudBlockerTest, ANullScreenGivesAnEmptyHud) {
    gametest::GameWorld w;
    // No canvas is made here, because the null parent must be refused with exactly one error and
    // without a crash.
    const Farm::GameHud hud = Farm::BuildGameHud(nullptr);
    EXPECT_EQ(hud.progressBar, nullptr);
    EXPECT_EQ(hud.clickBlocker, nullptr);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
