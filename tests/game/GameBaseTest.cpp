/*
 * Checks what the game base classes do around a game scene: music and ambience, hiding the home
 * button, taking over the HUD, and opening a continued scene at two stars. Small subclasses make
 * the bases usable as components and vary the ambience. The tests step or advance a GameWorld and
 * then read the sounds back from its trace, so they clear the trace wherever earlier sounds would
 * blur the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/OpenHomeSceneButton.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/ContinueGameBase.h"
#include "game/GameBase.h"
#include "game/GameHud.h"
#include "game/GameProgressBar.h"

using engine::GameObject;
using engine::Json;

namespace {

class DefaultGame : public Farm::GameBase {};

// The empty override leaves channel 101 unused, so leaving the scene must neither stop that
// channel nor log an error about it.
class QuietGame : public Farm::GameBase {
  protected:
    void StartAmbientSound() override {}
};

// Shows that a game can choose both the clip and the volume while the channel stays 101.
class BirdsGame : public Farm::GameBase {
  protected:
    void StartAmbientSound() override { PlayAmbientSound("Birds", 0.4f); }
};

class ContinuedGame : public Farm::ContinueGameBase {};

// clip, channel, volume and loop of each sound played, as one text per sound.
std::vector<std::string> Played(farmtest::TestWorld& w) {
    std::vector<std::string> sounds;
    for (const Json& s : w.trace().Filter("sound"))
        sounds.push_back(s["clip"].AsString() + " @" + std::to_string(s["channel"].AsInt()) + " " +
                         std::to_string(s["volume"].AsDouble()).substr(0, 3) +
                         (s["loop"].AsBool() ? " loop" : ""));
    return sounds;
}

// Channel numbers in the order they were stopped, repeats included, so a channel stopped twice
// would fail the comparison.
std::vector<int64_t> Stopped(farmtest::TestWorld& w) {
    std::vector<int64_t> channels;
    for (const Json& s : w.trace().Filter("sound_stop")) channels.push_back(s["channel"].AsInt());
    return channels;
}

template <class Game>
void PlayAndLeave(gametest::GameWorld& w) {
    GameObject* scene = GameObject::Create("Controller");
    scene->AddComponent<Game>();
    w.Step();
    engine::Destroy(scene);
    w.Step();
}

TEST(GameBaseTest, TheSceneHasMusicAndItsAmbienceWhileItLives) {
    struct Case {
        const char* name;
        // A plain function pointer lets games of different types share one table, as each
        // instantiation of PlayAndLeave has the same signature.
        void (*play)(gametest::GameWorld&);
        std::vector<std::string> played;
        std::vector<int64_t> stopped;
    };
    const std::vector<Case> cases = {
        {"default ambience",
         PlayAndLeave<DefaultGame>,
         {"Farm Gameplay Music @100 0.7 loop", "Farm Gameplay BG @101 0.7 loop"},
         {100, 101}},
        {"no ambience", PlayAndLeave<QuietGame>, {"Farm Gameplay Music @100 0.7 loop"}, {100}},
        {"its own ambience",
         PlayAndLeave<BirdsGame>,
         {"Farm Gameplay Music @100 0.7 loop", "Birds @101 0.4 loop"},
         {100, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no sound or log line of the previous one is counted.
        gametest::GameWorld w;
        c.play(w);
        EXPECT_EQ(Played(w), c.played);
        EXPECT_EQ(Stopped(w), c.stopped);
        EXPECT_EQ(w.logs().Count(), 0u) << "no error for the ambience channel that was never used";
    }
}

TEST(GameBaseTest, AGameSceneRunAloneMakesItsSoundManagerAndStartsTheMusicAFrameLater) {
    // With false the world comes without a sound manager, which the assertion below confirms
    // before the game is added.
    gametest::GameWorld w({}, false);
    ASSERT_EQ(RiloCore::SoundManager::instance(), nullptr);
    GameObject::Create("Controller")->AddComponent<DefaultGame>();
    // This step is enough for the manager to exist. The sounds are checked after one more step.
    w.Step();
    EXPECT_NE(RiloCore::SoundManager::instance(), nullptr);
    w.Step();
    EXPECT_EQ(Played(w), (std::vector<std::string>{"Farm Gameplay Music @100 0.7 loop",
                                                   "Farm Gameplay BG @101 0.7 loop"}));
    EXPECT_TRUE(RiloCore::SoundManager::instance()->IsPlaying(100));
    EXPECT_EQ(w.logs().Count(), 0u);
}

// A running game with a window manager and a working home button, as it stands just before the
// ending.
class HideHomeButtonTest : public ::testing::Test {
  protected:
    HideHomeButtonTest() {
        windows = GameObject::Create("WindowManager")->AddComponent<RiloCore::WindowManager>();
        GameObject* buttonObject = GameObject::CreateUI("HomeButton");
        buttonObject->AddComponent<engine::ui::Image>();
        homeButton = buttonObject->AddComponent<RiloCore::OpenHomeSceneButton>();
        // The fixture adds no Button itself, so the one found here must come with the components
        // added above.
        button = buttonObject->GetComponent<engine::ui::Button>();
        game = GameObject::Create("Controller")->AddComponent<DefaultGame>();
        game->SetHomeButton(homeButton);
        w.Step();
        // Drops the music and ambience that the step has just started, so the tests see the sounds
        // of their own clicks.
        w.trace().Clear();
    }

    void Click() { button->OnPointerClick(engine::ui::PointerEventData{}); }
    float buttonScale() const { return homeButton->transform()->localScale().x; }

    gametest::GameWorld w;
    RiloCore::WindowManager* windows = nullptr;
    RiloCore::OpenHomeSceneButton* homeButton = nullptr;
    engine::ui::Button* button = nullptr;
    DefaultGame* game = nullptr;
};

TEST_F(HideHomeButtonTest, TheChildCanNoLongerLeaveOnceTheEndingPlays) {
    // Without this first click, the silence after hiding could also mean that the button never
    // worked.
    Click();
    EXPECT_EQ(Played(w), (std::vector<std::string>{"Swipe Left @0 1.0"})) << "the button works before";
    w.trace().Clear();

    game->HideHomeButton();
    // Both ways out close in the same call, before any time passes: the back key is switched off
    // and a click on the button makes no sound.
    EXPECT_FALSE(windows->IsBackButtonEnable);
    Click();
    EXPECT_TRUE(Played(w).empty());

    // The shrinking is bracketed in time: below 0.2 but not yet gone after 0.15 s, and exactly
    // zero after 0.35 s in all.
    w.Advance(0.15);
    EXPECT_GT(buttonScale(), 0);
    EXPECT_LT(buttonScale(), 0.2f) << "shrinks fast at first";
    w.Advance(0.2);
    EXPECT_FLOAT_EQ(buttonScale(), 0);
    EXPECT_FLOAT_EQ(homeButton->transform()->localScale().z, 0);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST(GameBaseHudTest, SetHudTakesTheBarTheFarmerAndTheHomeButton) {
    gametest::GameWorld w;
    GameObject* hud = GameObject::CreateUI("Hud");
    Farm::GameHud parts;
    parts.progressBar = hud->AddComponent<Farm::GameProgressBar>();
    parts.progressCharacter = hud->AddComponent<Farm::GameProgressCharacter>();
    parts.homeButton = hud->AddComponent<RiloCore::OpenHomeSceneButton>();
    auto* game = GameObject::Create("Controller")->AddComponent<DefaultGame>();
    // Checked without a step, so SetHud has to store the three pointers at once and not at the
    // scene's start.
    game->SetHud(parts);
    EXPECT_EQ(game->progressBar(), parts.progressBar);
    EXPECT_EQ(game->progressCharacter(), parts.progressCharacter);
    EXPECT_EQ(game->homeButton(), parts.homeButton);
}

// A continuing scene as its recipe builds it: the controller, a bar with its stars and fill, and a
// full-screen cover that the recipe leaves switched off.
class ContinueGameBaseTest : public ::testing::Test {
  protected:
    ContinueGameBaseTest() {
        // The recipe runs when LoadScene is called below, and it fills the fixture's fields
        // through the captured this. Those pointers stay null until then.
        engine::SceneManager::Register("Continued", [this](engine::Scene&) {
            GameObject* barObject = GameObject::CreateUI("ProgressBar");
            fill = GameObject::CreateUI("Fill", barObject->transform())->AddComponent<engine::ui::Image>();
            // Starts empty with all stars off, so the two thirds and two stars seen later must
            // come from the game.
            fill->fillAmount = 0;
            for (int i = 0; i < 3; ++i) {
                stars.push_back(GameObject::CreateUI("Star", barObject->transform()));
                stars.back()->SetActive(false);
            }
            auto* bar = barObject->AddComponent<Farm::GameProgressBar>();
            bar->SetFill(fill);
            bar->SetStars(stars[0], stars[1], stars[2]);

            cover = GameObject::CreateUI("Cover");
            shade = cover->AddComponent<engine::ui::Image>();
            cover->SetActive(false);

            game = GameObject::Create("Controller")->AddComponent<ContinuedGame>();
            // The bar and the cover are handed over within the recipe, before the step that ends
            // the constructor, so the game has both on its first frame.
            game->SetProgressBar(bar);
            game->SetCover(cover);
        });
        w.LoadScene("Continued");
        w.Step();
    }

    gametest::GameWorld w;
    ContinuedGame* game = nullptr;
    engine::ui::Image* fill = nullptr;
    std::vector<GameObject*> stars;
    GameObject* cover = nullptr;
    engine::ui::Image* shade = nullptr;
};

TEST_F(ContinueGameBaseTest, OpensWithTwoStarsFromBehindTheCover) {
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(cover->activeSelf()) << "shown as the scene is made";
    EXPECT_EQ(game->progressBar()->currentProgress(), 2);
    EXPECT_FLOAT_EQ(fill->fillAmount, 2.0f / 3);
    EXPECT_TRUE(stars[0]->activeSelf() && stars[1]->activeSelf());
    EXPECT_FALSE(stars[2]->activeSelf());
    EXPECT_EQ(Played(w), (std::vector<std::string>{"Farm Gameplay Music @100 0.7 loop",
                                                   "Farm Gameplay BG @101 0.7 loop"}));
    // The two stars are shown without a star event, so progress made in the earlier scene isn't
    // reported twice.
    EXPECT_TRUE(w.trace().Filter("star").empty()) << "the earlier scene earned those stars";

    // After 0.25 s the cover is partly transparent and still on. After 0.55 s its alpha is 0 and
    // the object is switched off, so it no longer lies over the game.
    w.Advance(0.25);
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_GT(shade->color.a, 0);
    EXPECT_LT(shade->color.a, 1);
    w.Advance(0.3);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_FLOAT_EQ(shade->color.a, 0);

    // Counting goes on from the two stages shown at the start, so one more stage gives 3.
    EXPECT_EQ(game->progressBar()->Proceed(), 3) << "the last stage ends the game";
    EXPECT_EQ(w.logs().Count(), 0u);
}

}  // namespace
