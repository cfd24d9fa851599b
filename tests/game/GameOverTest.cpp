/*
 * Plays the game-over scene on top of a finished game and checks its counters, the offer of more
 * games, the farmer's cheer, the balloons and the way home. The fixture brings up the window
 * manager, and FinishAGame then loads the game and adds the game-over scene over it. The counters
 * live in PlayerPrefs and carry over from one game to the next within a test. Timings are measured
 * from the end of FinishAGame, when the scene has already run its first frame.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ReadyCatalogue.h"
#include "ShellFixture.h"
#include "core/Constants.h"
#include "core/EndSessionLayout.h"
#include "core/Window.h"
#include "core/WindowManager.h"
#include "core/WindowTemplates.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/LogCapture.h"
#include "game/FarmUtils.h"
#include "game/GameOverManager.h"
#include "game/GameOverPopable.h"
#include "game/GameOverPopablesSpawner.h"

namespace shelltest {
namespace {

using GameOver::GameOverPopable;
using GameOver::GameOverPopablesSpawner;

// Sounds the popup layer knows, so that opening and closing it log nothing.
class MoreGamesWindow : public RiloCore::Window {
  public:
    MoreGamesWindow() {
        openWindowSoundName = "Select Scene";
        closeWindowSoundName = "Swipe Left";
    }
};

// The game-over scene over a finished stand-in game, with the popup layer.
class GameOverScene : public ShellFixture {
  protected:
    GameOverScene() {
        RiloCore::WindowTemplates::Register();
        // Instantiating the manager's template is what makes WindowManager::instance() available
        // on the next line.
        engine::Instantiate(*RiloCore::WindowTemplates::Manager());
        windows = RiloCore::WindowManager::instance();
        w.Step();
        // Forgets what the window layer traced while starting, so the tests begin with an empty
        // trace.
        w.trace().Clear();
    }

    static void AddMoreGamesWindow() {
        // The key is the manager's folder path followed by the window's name, which is where the
        // offer looks for its window.
        engine::Resources::Add<engine::ObjectTemplate>(
            std::string(RiloCore::WindowManager::WINDOWS_PATH) + RiloCore::Constants::WindowsNames::MoreGames,
            std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{
                "MoreGames", true, [](engine::GameObject& root) { root.AddComponent<MoreGamesWindow>(); }}));
    }

    // The game ends as games end it: back key off, game-over scene on top. Runs its first frame.
    void FinishAGame() {
        w.LoadScene("Puzzle");
        // Switched off so that a test can see the game-over scene switch it on again.
        windows->IsBackButtonEnable = false;
        // Additive loading keeps the Puzzle scene loaded underneath; a plain load would replace
        // it.
        engine::SceneManager::LoadScene(Farm::Utils::GAME_OVER_SCENE, engine::LoadSceneMode::Additive);
        w.Step(2);
        // By now the first balloon is out, and several tests count on finding exactly one.
        spawner = Find("Balloons")->GetComponent<GameOverPopablesSpawner>();
    }

    int MoreGamesOpened() {
        int opened = 0;
        for (const engine::Json& event : w.trace().Filter("window_open"))
            opened += event["name"] == engine::Json("MoreGames");
        return opened;
    }

    RiloCore::WindowManager* windows = nullptr;
    GameOverPopablesSpawner* spawner = nullptr;
};

TEST_F(GameOverScene, EveryGameOverCountsAndTheSecondFifthAndEighthOfEveryEightOfferMoreGames) {
    AddMoreGamesWindow();
    // The offer needs a ready catalogue: the next test leaves it out and nothing opens.
    farmtest::ReadyCatalogue catalogue(w, 1);
    ASSERT_TRUE(catalogue.ready());
    w.trace().Clear();
    // Ten games go past the end of one round of eight, so the tenth offers again just as the
    // second did. The stored number is the count modulo 8, which is why the eighth game stores 0.
    const bool offers[] = {false, true, false, false, true, false, false, true, false, true};
    const int stored[] = {1, 2, 3, 4, 5, 6, 7, 0, 1, 2};
    for (int game = 0; game < 10; ++game) {
        SCOPED_TRACE("game-over " + std::to_string(game + 1));
        w.trace().Clear();
        FinishAGame();
        EXPECT_TRUE(windows->IsBackButtonEnable);
        EXPECT_EQ(w.trace().Filter("sound_event").at(0)["name"], engine::Json("EndSession"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GameOver::GameOverManager::SESSIONS_PLAYED_KEY), stored[game]);
        // Unlike the session count, this one doesn't wrap and reaches 10 at the end.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RiloCore::Constants::PlayerPrefsKeys::FINISH_GAME), game + 1);
        w.Advance(0.5);
        // The two waits bracket the delay: nothing at 0.5 s, and the window, if there is one, at
        // 0.65 s.
        EXPECT_EQ(MoreGamesOpened(), 0) << "not before 0.6 s";
        w.Advance(0.15);
        EXPECT_EQ(MoreGamesOpened(), offers[game] ? 1 : 0);
        // Removes the offered window, so that it isn't still open when the next game ends. In
        // rounds without an offer there is none.
        if (auto* window = windows->GetActiveWindow()) engine::Destroy(window->gameObject());
    }
    for (const auto& line : w.logs().lines()) ADD_FAILURE() << line.text;
}

TEST_F(GameOverScene, WithoutACatalogueTheOfferOpensNothingAndLogsNothing) {
    // Two games, because the second is the first one to make an offer.
    FinishAGame();
    FinishAGame();
    w.Advance(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameOver::GameOverManager::SESSIONS_PLAYED_KEY), 2);
    EXPECT_EQ(windows->GetActiveWindow(), nullptr);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(GameOverScene, CountersAtTheirLargestValueDoNotWrap) {
    // 2147483647 leaves 7 when divided by 8, so the next session count is 0, and it must be
    // reached without adding 1 to the largest int first. The count of finished games stays at its
    // largest value instead.
    const int largest = std::numeric_limits<int>::max();
    engine::PlayerPrefs::SetInt(GameOver::GameOverManager::SESSIONS_PLAYED_KEY, largest);
    engine::PlayerPrefs::SetInt(RiloCore::Constants::PlayerPrefsKeys::FINISH_GAME, largest);
    FinishAGame();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameOver::GameOverManager::SESSIONS_PLAYED_KEY), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RiloCore::Constants::PlayerPrefsKeys::FINISH_GAME), largest);
}

TEST_F(GameOverScene, TheFarmerGivesAThumbsUpAndCheers) {
    FinishAGame();
    const double start = engine::Time::time();  // his first frame
    auto* farmer = Find("GameOverScreen")->GetComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_NE(farmer, nullptr);
    ASSERT_NE(farmer->GetCurrent(0), nullptr);
    EXPECT_EQ(farmer->GetCurrent(0)->name, "thumb_up");
    w.Advance(1);
    std::vector<double> cheers;
    for (const engine::Json& event : w.trace().Filter("sound")) {
        // Event times count from the world's start, so the farmer's first frame is subtracted
        // before comparing with 0.7 s.
        if (event["clip"] == engine::Json("johnny_Woho")) cheers.push_back(event["t"].AsDouble() - start);
    }
    ASSERT_EQ(cheers.size(), 1u);
    EXPECT_NEAR(cheers[0], 0.7, 1e-6);
}

TEST_F(GameOverScene, BalloonsRiseFromTheBandEveryHalfSecondForSevenSeconds) {
    int gone = 0;
    // Counts the balloons that have gone. Live ones plus gone ones give the number ever spawned,
    // even though early balloons expire during the long wait.
    const auto token = GameOverPopable::OnDestroyAction.Add([&](GameOverPopable*) { ++gone; });
    FinishAGame();
    ASSERT_EQ(spawner->popables().size(), 1u);
    const engine::Rect band = ScreenRect(spawner->gameObject());
    GameOverPopable* first = spawner->popables()[0].get();
    const engine::Vector3 born = first->transform()->position();
    // Born inside the band, and risen since by a frame's step or two.
    EXPECT_GE(born.x, band.x);
    EXPECT_LE(born.x, band.x + band.width);
    EXPECT_GE(born.y, band.y);
    // Two frames at 7 local units each, turned into world units by the spawner's scale, are
    // allowed above the band.
    EXPECT_LE(born.y, band.y + band.height + 2 * 7 * spawner->transform()->lossyScale().y);
    const float factor = first->transform()->localScale().x;
    EXPECT_GE(factor, 1.f);
    EXPECT_LE(factor, 1.5f);

    const float y = first->transform()->localPosition().y;
    w.Step(3);
    // Measured in local units, so the canvas scale plays no part: three frames of 7 make 21.
    EXPECT_FLOAT_EQ(first->transform()->localPosition().y, y + 21) << "7 units a frame";

    w.Advance(0.5);
    EXPECT_EQ(spawner->popables().size(), 2u);
    w.Advance(7.5);
    // One at the start and one every half second up to 6.5 s gives 13 steps and 14 balloons.
    EXPECT_EQ(spawner->popables().size() + gone, 14u) << "at 0, 0.5, ... 6.5 s";
    const size_t spawned = spawner->popables().size() + gone;
    w.Advance(2);
    EXPECT_EQ(spawner->popables().size() + gone, spawned) << "none after seven seconds";
    GameOverPopable::OnDestroyAction.Remove(token);
}

TEST_F(GameOverScene, BalloonsLeaveTheListWhenTheyBurstOrExpire) {
    FinishAGame();
    ASSERT_EQ(spawner->popables().size(), 1u);
    // A Ref turns false once its object is destroyed, so it can still be asked after the balloon
    // has gone; a raw pointer could not.
    const engine::Ref<GameOverPopable> burst = spawner->popables()[0];
    w.trace().Clear();
    TapOn(burst->gameObject());
    EXPECT_FALSE(burst) << "burst on touch";
    EXPECT_TRUE(spawner->popables().empty());
    EXPECT_EQ(Clips(), std::vector<std::string>{"Baloon Opt 2"});
    engine::GameObject* stars = Find("BalloonBurst");
    ASSERT_NE(stars, nullptr);
    // The stars hang on the spawner and not on the balloon, so they survive its destruction.
    EXPECT_EQ(stars->transform()->parent(), spawner->transform());
    EXPECT_GT(stars->GetComponent<engine::ParticleSystem>()->particleCount(), 0);

    w.Advance(0.5);
    // The first balloon has burst, so the only one in the list is the one born at half a second.
    ASSERT_EQ(spawner->popables().size(), 1u);
    const engine::Ref<GameOverPopable> expiring = spawner->popables()[0];
    // About 6.4 s after the burst, so its 5 s stars are gone, while the second balloon is 5.9 s
    // old and just short of its 6 s.
    w.Advance(5.9);
    EXPECT_TRUE(expiring);
    EXPECT_EQ(Find("BalloonBurst"), nullptr) << "the stars go after 5 s";
    w.Advance(0.15);
    EXPECT_FALSE(expiring) << "gone after 6 s";
    // Later balloons are still rising, so the list isn't empty. It must hold live entries alone,
    // without the expired one.
    for (const auto& live : spawner->popables()) {
        EXPECT_TRUE(live);
        EXPECT_NE(live.get(), expiring.get());
    }
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(GameOverScene, TheHomeButtonSlidesHomeAndTakesTheGameOverSceneAlong) {
    FinishAGame();
    ASSERT_NE(RiloCore::EndSessionLayout::Instance(), nullptr);
    engine::GameObject* home = Find("HomeButton");
    ASSERT_NE(home, nullptr);
    w.trace().Clear();
    TapOn(home);
    EXPECT_EQ(Clips(), std::vector<std::string>{"Swipe Left"});
    // The button slides before the scene changes, so the test steps until nothing is moving or
    // loading any more.
    StepUntilIdle();
    EXPECT_EQ(ActiveScene(), "Home");
    // Going home must unload both layers, the finished game and the scene added over it, and the
    // layout's static instance must be cleared with them.
    EXPECT_EQ(engine::SceneManager::GetSceneByName(Farm::Utils::GAME_OVER_SCENE), nullptr);
    EXPECT_EQ(RiloCore::EndSessionLayout::Instance(), nullptr);
}

}  // namespace
}  // namespace shelltest
