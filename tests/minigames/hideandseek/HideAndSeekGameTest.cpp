/*
 * Plays the hide-and-seek scene in a headless world by tapping chicks and advancing game time,
 * then checks sounds, stars, log and scene changes. HideAndSeekWorld registers the scenes and aims
 * the taps; the HideAndSeekGame fixture adds helpers that sort chicks by what is in view. A chick
 * goes from hiding to peeking out, being found and reaching the gathering place, and the tests tap
 * it at different points on that path. Other tests use worlds of their own, to vary the seed, load
 * a deliberately bad scene or let the built-in player run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ExtensionFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "game/ChickCharacter.h"
#include "game/ShellCanvas.h"
#include "minigames/GameSceneWorld.h"
#include "minigames/endgamecoop/EndGameCoopManager.h"
#include "minigames/endgamecoop/EndGameCoopScene.h"
#include "minigames/hideandseek/HideAndSeekEntity.h"
#include "minigames/hideandseek/HideAndSeekManager.h"
#include "minigames/hideandseek/HideAndSeekScene.h"

namespace hideandseektest {
namespace {

using HideAndSeek::HideAndSeekEntity;
using HideAndSeek::HideAndSeekManager;

class HideAndSeekWorld : public minigametest::GameSceneWorld {
  public:
    // Register is static, so it can be handed to the base constructor before this object exists.
    // The second argument picks which of the registered scenes is loaded.
    explicit HideAndSeekWorld(minigametest::GameSceneOptions options = {},
                              const std::string& scene = "HideAndSeek")
        : GameSceneWorld(options, Register, scene) {}

    // WalkersAmount is static and outlives the world. A game played to its end leaves 9 there,
    // which would otherwise carry over into the next test of the same process.
    ~HideAndSeekWorld() { EndGameCoop::EndGameCoopManager::WalkersAmount = 0; }

    void TapChick(const HideAndSeekEntity& chick) {
        // The tap aims 0.4 of a chick's size above its origin. The point is given in the chick's
        // own space, so TransformPoint carries it along with the chick's current position and
        // scale.
        const engine::Vector3 body =
            chick.transform()->TransformPoint({0, Farm::ChickCharacter::SIZE * 0.4f, 0});
        finger.Tap(body.x, body.y);
    }

  private:
    // The co-op scene is registered too because the game loads it after the last screen.
    // StrayChick is a test scene that is only entered when asked for by name.
    static void Register(bool autoplay) {
        Farm::ChickCharacter::Register();
        HideAndSeek::RegisterHideAndSeekScene(autoplay);
        EndGameCoop::RegisterEndGameCoopScene(autoplay);
        engine::SceneManager::Register("StrayChick", BuildStrayChickScene);
    }

    // Two screens of one chick each; the second chick hides beyond its screen's box.
    static void BuildStrayChickScene(engine::Scene&) {
        engine::GameObject* canvas = Farm::CreateShellCanvas();
        engine::GameObject* landscape = Farm::CreateFullScreen("Landscape", canvas->transform());
        std::vector<HideAndSeekManager::Screen> screens;
        for (int s = 0; s < 2; ++s) {
            engine::GameObject* box = engine::GameObject::CreateUI("Box", landscape->transform());
            box->rectTransform()->sizeDelta = {600, 600};
            // The boxes are 600 wide around x = 0 and x = 1000, so the second ends at 1300 and the
            // stray chick at 1450 hides 150 beyond it.
            box->rectTransform()->anchoredPosition = {s * 1000.0f, 0};
            engine::GameObject* chick = Farm::ChickCharacter::Create(landscape->transform());
            chick->SetName(s == 0 ? "Chick in place" : "Stray chick");
            chick->rectTransform()->anchoredPosition = {s == 0 ? 0 : 1450.0f, 0};
            auto* entity = chick->AddComponent<HideAndSeekEntity>();
            // Both chicks peek out at a point inside their box, 100 right of its middle, so only
            // the hiding place of the second one is wrong.
            entity->SetVisiblePosition({s * 1000.0f + 100, 0});
            screens.push_back({box->rectTransform(), {entity}});
        }
        auto* manager = engine::GameObject::Create("Manager")->AddComponent<HideAndSeekManager>();
        // Matches the one chick each screen is given here.
        manager->SetEntitiesPerGroup(1);
        manager->SetScreens(screens);
    }
};

// The world t is a member, so the scene is already loaded when SetUp looks for the manager. A
// failed ASSERT in SetUp keeps the test body from running.
class HideAndSeekGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the sounds come from the build";
        manager = t.FindInScene<HideAndSeekManager>();
        ASSERT_NE(manager, nullptr);
        t.w.Step();  // every chick has started
    }

    // Lists the chicks still to be found on the screen now in view, either those that can be found
    // (true) or those in hiding or on their way (false). Chicks of other screens drop out because
    // their positions lie outside 1920 x 1080, found ones because of Found().
    std::vector<HideAndSeekEntity*> OnScreen(bool visible) const {
        std::vector<HideAndSeekEntity*> chicks;
        for (const auto& chick : manager->entities()) {
            const engine::Vector3 at = chick->transform()->position();
            const bool onScreen = at.x > 0 && at.x < 1920 && at.y > 0 && at.y < 1080;
            if (onScreen && !chick->Found() && chick->IsVisible() == visible) chicks.push_back(chick.get());
        }
        return chicks;
    }

    // Finds every chick of the screen as soon as it peeks out.
    void ClearScreen() {
        // The wait ends when a chick shows itself or when none is left in hiding. If nobody is
        // visible after it, both lists are empty and the screen is done. With three chicks this
        // means three taps, then a last pass that returns at once.
        while (t.AdvanceUntil([&] { return !OnScreen(true).empty() || OnScreen(false).empty(); }, 30)) {
            if (OnScreen(true).empty()) return;
            t.TapChick(*OnScreen(true).front());
        }
        FAIL() << "no chick peeked out for 30 s";
    }

    // Being found is not enough: a chick still running to the gathering place makes this false.
    bool AllGathered() const {
        for (const auto& chick : manager->entities())
            if (!chick->ReachedGatheringPosition()) return false;
        return true;
    }

    HideAndSeekWorld t;
    HideAndSeekManager* manager = nullptr;
};

// The seed changes which chicks are drawn, but each of the three screens must still get three of
// its own.
TEST(HideAndSeekChicks, EveryScreenGetsItsOwnWhateverTheShuffle) {
    for (uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HideAndSeekWorld world({.seed = seed});
        world.w.Step();
        auto* game = world.FindInScene<HideAndSeekManager>();
        ASSERT_EQ(game->entities().size(), 9u);
        std::map<std::string, int> perScreen;
        for (const auto& chick : game->entities()) {
            ASSERT_TRUE(chick->gameObject()->activeInHierarchy());
            // The first seven characters of the name hold the screen number, so chicks of one
            // screen share a key.
            ++perScreen[chick->name().substr(0, 7)];  // "Chick s"
        }
        EXPECT_EQ(perScreen, (std::map<std::string, int>{{"Chick 0", 3}, {"Chick 1", 3}, {"Chick 2", 3}}));
        int active = 0;
        // entities() holds just the chosen chicks, so the whole scene is searched, inactive
        // objects included, to see that no others were left switched on.
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            for (auto* chick : root->GetComponentsInChildren<HideAndSeekEntity>(true))
                active += chick->gameObject()->activeSelf();
        EXPECT_EQ(active, 9) << "the fourth chick of each screen never appears";
        EXPECT_EQ(world.Problems(), 0u);
    }
}

TEST_F(HideAndSeekGame, OnlyAChickThatShowsItselfIsFound) {
    HideAndSeekEntity* chick = manager->entities().front().get();
    // Kept to notice the first movement: as soon as x differs from this, the chick has started on
    // its way out.
    const engine::Vector3 hidden = chick->transform()->localPosition();
    t.TapChick(*chick);
    EXPECT_FALSE(chick->Found());
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::NOT_YET_EVENT), 1u) << "tapped in hiding";

    // On its way out it is not findable yet.
    ASSERT_TRUE(t.AdvanceUntil([&] { return chick->transform()->localPosition().x != hidden.x; }, 15));
    // Guards the premise of the next tap. Were the chick visible already, the tap would rightly
    // find it.
    ASSERT_FALSE(chick->IsVisible());
    t.TapChick(*chick);
    EXPECT_FALSE(chick->Found());
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::NOT_YET_EVENT), 2u);

    ASSERT_TRUE(t.AdvanceUntil([&] { return chick->IsVisible(); }, 2));
    t.TapChick(*chick);
    EXPECT_TRUE(chick->Found());
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::FOUND_EVENT), 1u);
    // Tapped again right after being found, the chick is still on its way to the others, and
    // neither sound is played. Once it has gathered, a tap is answered again, as
    // EveryTapIsAnswered shows.
    t.TapChick(*chick);
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::FOUND_EVENT), 1u) << "a found chick is not found again";
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::NOT_YET_EVENT), 2u);

    ASSERT_TRUE(t.AdvanceUntil([&] { return chick->ReachedGatheringPosition(); }, 6));
    // On reaching the others the chick has become a child of the road.
    EXPECT_EQ(chick->transform()->parent(), manager->Road());
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::JOINS_GROUP_EVENT), 1u);
    // One chick of three does not clear the screen, so there is no star yet.
    EXPECT_TRUE(t.Stars().empty());
    EXPECT_EQ(t.Problems(), 0u);
}

TEST_F(HideAndSeekGame, EveryTapIsAnswered) {
    // The scenery: the "not yet" sound.
    const engine::Vector3 road = engine::GameObject::Find("Road 0")->transform()->TransformPoint({0, 0, 0});
    t.finger.Tap(road.x, road.y);
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::NOT_YET_EVENT), 1u);

    // A found chick waiting with the others jumps for joy again, and its tap goes no further.
    HideAndSeekEntity* chick = manager->entities().front().get();
    ASSERT_TRUE(t.AdvanceUntil([&] { return chick->IsVisible(); }, 15));
    t.TapChick(*chick);
    ASSERT_TRUE(t.AdvanceUntil([&] { return chick->ReachedGatheringPosition(); }, 6));
    t.TapChick(*chick);
    // One sound from finding the chick and one from the tap while it waits. The "not yet" count
    // below stays at the one from the road, which shows that the tap did not fall through to the
    // scenery.
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::FOUND_EVENT), 2u);
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::NOT_YET_EVENT), 1u);
    EXPECT_TRUE(chick->Found());
    EXPECT_EQ(t.Problems(), 0u);
}

TEST_F(HideAndSeekGame, AChickTurningBackIsStillFound) {
    HideAndSeekEntity* chick = manager->entities().front().get();
    ASSERT_TRUE(t.AdvanceUntil([&] { return chick->IsVisible(); }, 15));
    // The place where the chick stands while out. An equal x later proves that it has not begun to
    // walk back.
    const engine::Vector3 out = chick->transform()->localPosition();
    // Past the 1.5 s out, into its turn.
    t.w.Advance(HideAndSeekEntity::VISIBLE_SECONDS + 0.1);
    ASSERT_TRUE(chick->IsVisible());
    ASSERT_EQ(chick->transform()->localPosition().x, out.x) << "turning on the spot";
    t.TapChick(*chick);
    EXPECT_TRUE(chick->Found());
}

TEST_F(HideAndSeekGame, ThreeScreensClearedOneAfterAnotherLeadIntoTheCoopScene) {
    for (int screen = 0; screen < 3; ++screen) {
        SCOPED_TRACE("screen " + std::to_string(screen));
        // Hidden and visible chicks together must be three. On the later screens this also shows
        // that the march has brought the next screen into view.
        ASSERT_EQ(OnScreen(false).size() + OnScreen(true).size(), 3u) << "this screen's chicks are in view";
        ClearScreen();
        if (screen < 2) {
            // The last found chick still runs to the gathering place: the screen is not clear yet.
            EXPECT_EQ(t.Stars().size(), static_cast<size_t>(screen));
            // The star comes once the last chick has gathered, not when it is tapped, hence a wait
            // after the check that the count has not changed.
            ASSERT_TRUE(
                t.AdvanceUntil([&] { return t.Stars().size() == static_cast<size_t>(screen + 1); }, 6));
            EXPECT_EQ(manager->screensCleared(), screen + 1);
            // The march to the next screen, the landscape settling there.
            t.w.Advance(9);
        }
    }
    // The third screen takes another path: gathering its last chick ends the game, so
    // screensCleared stays at 2 while the third star is still given.
    ASSERT_TRUE(t.AdvanceUntil([&] { return AllGathered(); }, 6));
    EXPECT_EQ(manager->screensCleared(), 2) << "the last chick ends the game, it does not clear a screen";
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1, 2, 3}));
    ASSERT_TRUE(t.AdvanceUntil([&] { return t.Loaded("EndGameCoop"); }, 12));
    // The number of chicks is handed to the next scene through this static: 3 screens of 3.
    EXPECT_EQ(EndGameCoop::EndGameCoopManager::WalkersAmount, 9);
    EXPECT_EQ(t.CountSoundEvent(HideAndSeekEntity::FOUND_EVENT), 9u);
    EXPECT_EQ(t.Problems(), 0u);
}

TEST(HideAndSeekRule, AChickHiddenOutsideItsScreensBoxIsNamedAndLeftOut) {
    // Builds its own world because the fixture's would load the regular scene.
    HideAndSeekWorld t({}, "StrayChick");
    t.w.Step();
    EXPECT_TRUE(t.w.logs().Contains(engine::LogLevel::Error, "[Stray chick]"));
    EXPECT_FALSE(t.w.logs().Contains(engine::LogLevel::Error, "[Chick in place]"));
    auto* manager = t.FindInScene<HideAndSeekManager>();
    ASSERT_EQ(manager->entities().size(), 1u);
    EXPECT_EQ(manager->entities().front()->name(), "Chick in place");
    EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Error), 2u) << "the chick, and the screen left without one";
}

// As `farm --scene HideAndSeek --autoplay` plays it: through the real input path only, misses
// included, to the end of the co-op scene.
TEST(HideAndSeekAutoPlay, FindsEveryChickAndEndsInTheGameOver) {
    for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HideAndSeekWorld t({.seed = seed, .autoplay = true});
        ASSERT_TRUE(t.AdvanceUntil([&] { return t.GameOverLoaded(); }, 200));
        // At least nine and not exactly nine, because tapping a gathered chick plays the found
        // sound again.
        EXPECT_GE(t.CountSoundEvent(HideAndSeekEntity::FOUND_EVENT), 9u);
        EXPECT_GT(t.CountSoundEvent(HideAndSeekEntity::NOT_YET_EVENT), 0u) << "it taps chicks in hiding too";
        EXPECT_GT(t.CountClip(HideAndSeekManager::MARCHING_SOUND), 1u);
        EXPECT_EQ(t.Problems(), 0u);
    }
}

}  // namespace
}  // namespace hideandseektest
