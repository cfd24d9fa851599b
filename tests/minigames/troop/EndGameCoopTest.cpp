/*
 * Plays the co-op scene in a headless TroopWorld and checks the troop, the tools and the hiding
 * chicks. Each test builds its own world, then calls Find to fetch that world's manager, through
 * which it reaches the walkers, tools and home button. The first two tests look at the scene as it
 * starts and as the troop walks in; the last lets the built-in player run it to the GameOver scene
 * and counts the sounds it left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TroopWorld.h"
#include "core/OpenHomeSceneButton.h"
#include "drag/DragActionItemBase.h"
#include "engine/core/Screen.h"
#include "minigames/endgamecoop/EndGameCoopDragActionManager.h"
#include "minigames/endgamecoop/EndGameCoopManager.h"
#include "minigames/endgamecoop/EndGameCoopPeekingChicks.h"
#include "minigames/endgamecoop/EndGameCoopTools.h"
#include "minigames/endgamecoop/EndGameCoopWalkersManager.h"

namespace trooptest {
namespace {

using EndGameCoop::EndGameCoopManager;

class EndGameCoopScene : public ::testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no world is built when either
    // directory is unset.
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the sounds come from the build";
    }

    // Needs a living TroopWorld, because it searches the scene that is loaded at the moment.
    void Find() {
        manager = TroopWorld::FindInScene<EndGameCoopManager>();
        ASSERT_NE(manager, nullptr);
    }

    // True when every tool is active and the height of its centre lies within the screen; x is not
    // looked at. An empty list also gives true, which is why the number of tools is checked
    // separately.
    bool ToolsOnScreen() const {
        for (const auto& tool : manager->dragActionManager()->items()) {
            const engine::Vector2 at = TroopWorld::Centre(*tool);
            if (!tool->gameObject()->activeInHierarchy() || at.y < 0 || at.y > engine::Screen::height())
                return false;
        }
        return true;
    }

    // Belongs to the current world, so Find must run again after each new TroopWorld.
    EndGameCoopManager* manager = nullptr;
};

TEST_F(EndGameCoopScene, TheTroopHasAsManyAnimalsAsTookPartLowerOnesInFront) {
    for (int amount : {1, 5, 12}) {
        SCOPED_TRACE(amount);
        // Built anew in each round: its destructor sets the static WalkersAmount back to 0, so no
        // number leaks into the next world.
        TroopWorld t("EndGameCoop", {}, amount);
        Find();
        const auto& walkers = manager->walkersManager()->walkers();
        ASSERT_EQ(static_cast<int>(walkers.size()), amount);
        for (size_t i = 0; i + 1 < walkers.size(); ++i) {
            const auto* a = walkers[i]->transform();
            for (size_t j = 0; j < walkers.size(); ++j) {
                const auto* b = walkers[j]->transform();
                // A walker standing higher must come earlier among its siblings, and so behind the
                // lower ones. Walkers at equal height may come in either order.
                if (a->localPosition().y > b->localPosition().y)
                    EXPECT_LT(a->GetSiblingIndex(), b->GetSiblingIndex());
            }
        }
        EXPECT_EQ(t.Problems(), 0u);
    }
}

TEST_F(EndGameCoopScene, AloneItHasADefaultTroopAndOffersEveryToolOnceTheTroopHasWalkedIn) {
    // With no number given, WalkersAmount is 0 and the manager falls back to its default troop.
    TroopWorld t("EndGameCoop");
    Find();
    EXPECT_EQ(manager->walkersManager()->WalkersCount(), EndGameCoopManager::DEFAULT_WALKERS_AMOUNT);
    // The child plays here again: the back key and the home button both work.
    EXPECT_TRUE(RiloCore::WindowManager::instance()->IsBackButtonEnable);
    ASSERT_NE(manager->homeButton(), nullptr);
    EXPECT_TRUE(manager->homeButton()->IsClickable());
    t.w.Step();  // the troop sets off a frame after the controller's first
    ASSERT_TRUE(manager->walkersManager()->IsWalking());
    // The tools must still be off the screen here; otherwise the check after the walk-in would not
    // show that they arrived.
    EXPECT_FALSE(ToolsOnScreen());
    while (manager->walkersManager()->IsWalking()) t.w.Step();
    t.w.Advance(0.4);  // the panel slides up
    EXPECT_TRUE(ToolsOnScreen());
    EXPECT_EQ(manager->dragActionManager()->items().size(), 3u);
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{})) << "two stars are lit without a sound";
}

// The built-in player clears the way; nine animals arrive for six hiding chicks.
TEST_F(EndGameCoopScene, ToolsClearTheWayForTheThirdStarAndAChickPopsUpForEachArrival) {
    // The fixed seed makes the played run repeatable; 9 is the number of walkers.
    TroopWorld t("EndGameCoop", {.seed = 4, .autoplay = true}, 9);
    Find();
    t.w.Advance(60);
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{3}));
    EXPECT_TRUE(t.Loaded("GameOver"));
    EXPECT_EQ(t.Problems(), 0u);

    EXPECT_FALSE(engine::GameObject::Find("Step1") || engine::GameObject::Find("Step2") ||
                 engine::GameObject::Find("Step3"))
        << "the mud is gone";
    EXPECT_EQ(engine::GameObject::Find("FullLog"), nullptr);
    ASSERT_NE(engine::GameObject::Find("SplitLog1"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Fixed"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Broken"), nullptr);
    for (const auto& tool : manager->dragActionManager()->items())
        EXPECT_FALSE(tool->gameObject()->activeSelf());

    auto* peeking = t.FindInScene<EndGameCoop::EndGameCoopPeekingChicks>();
    ASSERT_NE(peeking, nullptr);
    // Nine arrivals but only six chicks to show: the count stops at 6, and the last three arrivals
    // add no pop sound either.
    EXPECT_EQ(peeking->shown(), 6);
    EXPECT_EQ(t.CountClip(EndGameCoop::EndGameCoopPeekingChicks::POP_SOUND), 6u);

    // Digging and removing are counted apart, so each of the four digs must also end in a removal.
    EXPECT_EQ(t.CountSoundEvent(EndGameCoop::EndGameCoopShovel::DIG_EVENT), 4u);
    EXPECT_EQ(t.CountSoundEvent(EndGameCoop::EndGameCoopShovel::REMOVE_EVENT), 4u);
    EXPECT_EQ(t.CountClip(EndGameCoop::EndGameCoopSaw::SAWING_SOUND), 1u);
    EXPECT_EQ(t.CountClip("Log Breaks"), 1u);
    EXPECT_EQ(t.CountClip(EndGameCoop::EndGameCoopHammer::HAMMERING_SOUND), 1u);
    EXPECT_FALSE(RiloCore::WindowManager::instance()->IsBackButtonEnable) << "off from the third star on";
    EXPECT_FALSE(manager->homeButton()->IsClickable()) << "like the back key";
}

}  // namespace
}  // namespace trooptest
