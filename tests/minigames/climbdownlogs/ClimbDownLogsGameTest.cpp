/*
 * Plays the log-dragging game through a simulated finger in a headless world and checks it from
 * the row of logs to the game over. The world class loads the real scene, finds its manager and
 * offers helpers that look up logs and gaps afresh, because what is active changes from pile to
 * pile. The tests drag logs with those helpers, advance game time and then read sounds, stars and
 * loaded scenes from the trace. Some game state is static and outlives a world, so the world's
 * destructor resets it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/WindowManager.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZonesGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/ChickCharacter.h"
#include "game/Walker.h"
#include "game/WalkersManager.h"
#include "minigames/GameSceneWorld.h"
#include "minigames/climbdownlogs/ClimbDownLogsDragDropItem.h"
#include "minigames/climbdownlogs/ClimbDownLogsDragDropManager.h"
#include "minigames/climbdownlogs/ClimbDownLogsDropZone.h"
#include "minigames/climbdownlogs/ClimbDownLogsManager.h"
#include "minigames/climbdownlogs/ClimbDownLogsScene.h"
#include "minigames/endgamecoop/EndGameCoopManager.h"
#include "minigames/endgamecoop/EndGameCoopScene.h"

namespace climbdownlogstest {
namespace {

using ClimbDownLogs::ClimbDownLogsDragDropItem;
using ClimbDownLogs::ClimbDownLogsDropZone;
using ClimbDownLogs::ClimbDownLogsManager;

// Adds this game's lookups and gestures to the shared scene world. The base constructor has
// already loaded the scene and run a frame by the time the members here are set.
class ClimbDownLogsWorld : public minigametest::GameSceneWorld {
  public:
    explicit ClimbDownLogsWorld(minigametest::GameSceneOptions options = {})
        : GameSceneWorld(options, Register, "ClimbDownLogs") {
        manager = FindInScene<ClimbDownLogsManager>();
        w.Step();  // the troop sets off a frame after its first
    }

    // The callback list and the walker count are static: left alone, they would carry one test's
    // handlers and chicks into the next world.
    ~ClimbDownLogsWorld() {
        Farm::Walker::OnReachedLastTargetAction.Clear();
        EndGameCoop::EndGameCoopManager::WalkersAmount = 0;
    }

    ClimbDownLogs::ClimbDownLogsDragDropManager* logs() const { return manager->dragDropManager(); }

    // The logs in the panel's row, in the row's order.
    std::vector<ClimbDownLogsDragDropItem*> Row() const {
        // Children without the log component are passed over, and inactive logs are kept, so this
        // gives the logs of later piles too.
        std::vector<ClimbDownLogsDragDropItem*> row;
        engine::Transform* holder = logs()->Panel()->horizontalLayoutGroup()->transform();
        for (int i = 0; i < holder->childCount(); ++i)
            if (auto* log = holder->GetChild(i)->gameObject()->GetComponent<ClimbDownLogsDragDropItem>())
                row.push_back(log);
        return row;
    }

    // Narrows the row to the logs active in the hierarchy. The order stays that of the row, so
    // index 0 is the first log of the pile on offer.
    std::vector<ClimbDownLogsDragDropItem*> OnOffer() const {
        std::vector<ClimbDownLogsDragDropItem*> offered;
        for (ClimbDownLogsDragDropItem* log : Row())
            if (log->gameObject()->activeInHierarchy()) offered.push_back(log);
        return offered;
    }

    // Finds a gap by its log's ID among the zones that are active now. The result is null when no
    // active zone has the ID, so callers check it before use where that may happen.
    ClimbDownLogsDropZone* GapOf(const std::string& id) const {
        for (const auto& zone : logs()->zones())
            if (zone && zone->ID() == id && zone->gameObject()->activeInHierarchy())
                return dynamic_cast<ClimbDownLogsDropZone*>(zone.get());
        return nullptr;
    }

    // The start is read from the log's present position, so the press lands on it wherever the row
    // has moved it.
    void Drop(const ClimbDownLogsDragDropItem& log, engine::Vector2 to) {
        const engine::Vector2 from = Centre(log);
        finger.Press(from.x, from.y);
        finger.DragTo(to.x, to.y, 6);
        finger.Release();
    }

    // Every log on offer into its gap, as quickly as a hand can.
    void FillPile() {
        // OnOffer returns a copy of the list, so the loop keeps to the logs offered at the start
        // even if filling the pile changes the offer.
        for (ClimbDownLogsDragDropItem* log : OnOffer()) {
            ClimbDownLogsDropZone* gap = GapOf(log->ID());
            // A failed ASSERT leaves only this helper, not the test that called it; the test goes
            // on and its own checks run against a half-filled pile.
            ASSERT_NE(gap, nullptr) << log->ID();
            Drop(*log, Centre(*gap));
            w.Advance(0.45);
        }
    }

    // Inactive objects are searched as well, since the tests must find the blocker when it is
    // switched off to see that it is.
    engine::GameObject* ClickBlocker() const {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            for (engine::Transform* child : root->GetComponentsInChildren<engine::Transform>(true))
                if (child->gameObject()->name() == "ClickBlocker") return child->gameObject();
        return nullptr;
    }

    ClimbDownLogsManager* manager = nullptr;

  private:
    // Handed to the base constructor, which calls it just before loading the scene. It is static
    // because the derived object doesn't exist yet at that point. The co-op scene is registered
    // too, as the last pile leads into it.
    static void Register(bool autoplay) {
        Farm::ChickCharacter::Register();
        ClimbDownLogs::RegisterClimbDownLogsScene(autoplay);
        EndGameCoop::RegisterEndGameCoopScene(autoplay);
    }
};

// Cuts the ID at "_log", so "x_log2" gives "x". An ID without that part comes back whole, because
// find then returns npos.
std::string PileOf(const std::string& id) {
    return id.substr(0, id.find("_log"));
}

TEST(ClimbDownLogsStart, ThePanelHoldsThePlayedPilesLogsPileByPileInTheirGapsOrder) {
    ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the sounds come from the build";
    std::set<std::string> pilesSeen;
    for (uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ClimbDownLogsWorld t({.seed = seed});
        std::vector<std::string> played;
        // Drops the first five characters of the group's name, leaving the pile's part that the
        // log IDs begin with.
        for (const auto& pile : t.logs()->dropZonesGroups()) played.push_back(pile->name().substr(5));
        ASSERT_EQ(played.size(), 3u);
        pilesSeen.insert(played.begin(), played.end());

        std::vector<std::string> row;
        for (ClimbDownLogsDragDropItem* log : t.Row()) row.push_back(log->ID());
        std::vector<std::string> expected;
        // Three piles of three logs make nine IDs: for a pile "x" they are x_log0, x_log1 and
        // x_log2, then the next pile's follow.
        for (const std::string& pile : played)
            for (int k = 0; k < 3; ++k) expected.push_back(pile + "_log" + std::to_string(k));
        EXPECT_EQ(row, expected) << "the unplayed piles' logs are gone, the others in pile and gap order";
        for (ClimbDownLogsDragDropItem* log : t.OnOffer())
            EXPECT_EQ(PileOf(log->ID()), played.front()) << "only the first pile's logs on offer";
        EXPECT_EQ(t.OnOffer().size(), 3u);
        EXPECT_EQ(t.Problems(), 0u);
    }
    // One seed gives three piles, so more than three different names over the four seeds means
    // that the choice has varied.
    EXPECT_GT(pilesSeen.size(), 3u) << "the piles played change from seed to seed";
}

class ClimbDownLogsGame : public ::testing::Test {
  protected:
    // GoogleTest makes a new fixture for each test, so each starts from a freshly loaded scene
    // with the default seed 1.
    ClimbDownLogsWorld t;
};

TEST_F(ClimbDownLogsGame, ALogLetGoOverAnotherGapGoesBackWithItsSound) {
    std::vector<ClimbDownLogsDragDropItem*> offer = t.OnOffer();
    ASSERT_EQ(offer.size(), 3u);
    // The top gap, well away from the bottom log's own.
    ClimbDownLogsDropZone* wrong = t.GapOf(offer[2]->ID());
    t.Drop(*offer[0], minigametest::GameSceneWorld::Centre(*wrong));
    // Gives the log time to travel back before the checks. One pick-up and one no-fit sound show
    // that the drop was turned down once, and the gap must still be empty.
    t.w.Advance(0.6);
    EXPECT_EQ(t.CountClip(ClimbDownLogsDragDropItem::PICK_UP_SOUND), 1u);
    EXPECT_EQ(t.CountClip(ClimbDownLogsDragDropItem::NO_FIT_SOUND), 1u);
    EXPECT_FALSE(offer[0]->InsideDropZone());
    EXPECT_EQ(wrong->ContainsItem(), nullptr);
}

TEST_F(ClimbDownLogsGame, AFullPileKeepsItsLogsInSightAndTheNextOpensASecondAfterTheChicksArrive) {
    const std::vector<ClimbDownLogsDragDropItem*> first = t.OnOffer();
    t.FillPile();
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1}));
    EXPECT_EQ(t.CountClip(ClimbDownLogsDragDropItem::FIT_SOUND), 3u);
    Farm::WalkersManager* troop = t.manager->walkersManager();
    engine::GameObject* blocker = t.ClickBlocker();
    ASSERT_NE(blocker, nullptr);
    // The walk-in, then down the pile and up to the next ledge.
    t.w.Advance(1);
    // Without this check the wait below could end at once, before the troop had set off.
    ASSERT_TRUE(troop->IsWalking());
    ASSERT_TRUE(t.AdvanceUntil([&] { return !troop->IsWalking(); }, 20));
    // The two advances bracket the one-second pause: the blocker is still on at 0.8 s and off at
    // 1.1 s. AdvanceUntil looks every 0.05 s and may notice the stop that much late, which the
    // margins on both sides allow for.
    t.w.Advance(0.8);
    EXPECT_TRUE(blocker->activeSelf()) << "still moving the next pile in";
    t.w.Advance(0.3);
    EXPECT_FALSE(blocker->activeSelf());
    // The pointers were taken before the pile was filled, so these are the first pile's logs and
    // not the ones now on offer.
    for (ClimbDownLogsDragDropItem* log : first) {
        EXPECT_TRUE(log->InsideDropZone());
        EXPECT_TRUE(log->gameObject()->activeInHierarchy()) << log->ID() << " stays in its gap";
    }
    EXPECT_EQ(t.OnOffer().size(), 3u) << "the next pile's logs";
    EXPECT_EQ(t.Problems(), 0u);
}

TEST_F(ClimbDownLogsGame, AfterTheThirdPileTheChicksWalkOffIntoTheCoopScene) {
    for (int pile = 0; pile < 3; ++pile) {
        SCOPED_TRACE(pile);
        // Both conditions are needed before dragging: three logs on offer, and the blocker off so
        // that the finger can reach them. The first pass waits in the same way for the opening to
        // finish.
        ASSERT_TRUE(
            t.AdvanceUntil([&] { return t.OnOffer().size() == 3u && !t.ClickBlocker()->activeSelf(); }, 20));
        t.FillPile();
    }
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1, 2})) << "the third star is the co-op scene's";
    t.w.Advance(1.0);
    EXPECT_FALSE(RiloCore::WindowManager::instance()->IsBackButtonEnable) << "off while the chicks walk off";
    ASSERT_TRUE(t.AdvanceUntil([&] { return t.Loaded("EndGameCoop"); }, 30));
    // Read while the world is still alive, as its destructor sets the count back to 0.
    EXPECT_EQ(EndGameCoop::EndGameCoopManager::WalkersAmount, 5);
    EXPECT_EQ(t.Problems(), 0u);
}

// As `farm --scene ClimbDownLogs --autoplay` plays it, to the end of the co-op scene.
TEST(ClimbDownLogsAutoPlay, PlaysEveryPileToTheGameOver) {
    for (uint64_t seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ClimbDownLogsWorld t({.seed = seed, .autoplay = true});
        // The time is game time and has to cover all three piles, the walks between them and the
        // co-op scene.
        t.w.Advance(150);
        EXPECT_TRUE(t.GameOverLoaded());
        // Three piles of three logs fit exactly nine times. Pick-ups are checked with "at least",
        // so a log lifted more than once doesn't fail the test.
        EXPECT_EQ(t.CountClip(ClimbDownLogsDragDropItem::FIT_SOUND), 9u);
        EXPECT_GE(t.CountClip(ClimbDownLogsDragDropItem::PICK_UP_SOUND), 9u);
        EXPECT_EQ(t.Problems(), 0u);
    }
}

}  // namespace
}  // namespace climbdownlogstest
