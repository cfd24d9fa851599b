/*
 * Plays the tool wall game with a simulated finger and checks where tools end up, which sounds are
 * heard and when walls change. The fixture loads the scene, waits for the panel and offers helpers
 * that pair a tool with its shape by ID, drag it there and fill a whole wall. The timing tests
 * build on HangWall, which returns 0.3 s after its last drop, so their later waits are counted
 * from that moment. Each wall has four tools, and the third one leads to the game over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/WindowManager.h"
#include "drag/DropZone.h"
#include "drag/ZoneHint.h"
#include "minigames/GameSceneWorld.h"
#include "minigames/matchtools/MatchToolsDragDropItem.h"
#include "minigames/matchtools/MatchToolsDragDropManager.h"
#include "minigames/matchtools/MatchToolsManager.h"
#include "minigames/matchtools/MatchToolsScene.h"

namespace {

using MatchTools::MatchToolsDragDropItem;
using MatchTools::MatchToolsManager;
using minigametest::GameSceneWorld;

class MatchToolsGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the sounds come from the build";
        manager = GameSceneWorld::FindInScene<MatchToolsManager>();
        ASSERT_NE(manager, nullptr);
        t.w.Advance(1.0);  // the panel slides in
        // Every test starts from a full first wall's worth of tools, and this stops it early if
        // the panel has not delivered them.
        ASSERT_EQ(OnOffer().size(), 4u);
    }

    // A tool is on offer while it is active and not yet hung. Tools of the other walls are
    // inactive and drop out, as do all of them while the panel is away.
    std::vector<MatchToolsDragDropItem*> OnOffer() const {
        std::vector<MatchToolsDragDropItem*> offered;
        for (const auto& item : manager->dragDropManager()->items()) {
            auto* tool = dynamic_cast<MatchToolsDragDropItem*>(item.get());
            if (tool && tool->gameObject()->activeInHierarchy() && !tool->InsideDropZone())
                offered.push_back(tool);
        }
        return offered;
    }

    // Gives null for an ID without a shape. The callers dereference the result directly, so they
    // pass only IDs of tools in play.
    RiloCore::DropZone* ShapeOf(const std::string& id) const {
        for (const auto& zone : manager->dragDropManager()->zones())
            if (zone && zone->ID() == id) return dynamic_cast<RiloCore::DropZone*>(zone.get());
        return nullptr;
    }

    void Drop(const MatchToolsDragDropItem& tool, engine::Vector2 to) {
        const engine::Vector2 from = GameSceneWorld::Centre(tool);
        t.finger.Press(from.x, from.y);
        t.finger.DragTo(to.x, to.y, 6);
        t.finger.Release();
    }

    // Hangs every tool on offer; the last one settles 0.3 s after its drop.
    void HangWall() {
        // OnOffer returns a new list and the loop runs over that one, so hanging a tool does not
        // disturb the iteration although it is no longer on offer.
        for (MatchToolsDragDropItem* tool : OnOffer()) {
            Drop(*tool, GameSceneWorld::Centre(*ShapeOf(tool->ID())));
            t.w.Advance(0.3);
            EXPECT_TRUE(tool->InsideDropZone()) << tool->ID();
        }
    }

    bool Blocked() const {
        // The blocker is looked up by its path below the manager's parent, so renaming those
        // objects in the scene breaks this helper.
        return manager->transform()->parent()->Find("Screen/ClickBlocker")->gameObject()->activeInHierarchy();
    }
    size_t Cheers() { return t.CountSoundEvent("JohnnySuccess"); }

    GameSceneWorld t{{}, MatchTools::RegisterMatchToolsScene, "MatchTools"};
    MatchToolsManager* manager = nullptr;
};

TEST_F(MatchToolsGame, AToolHangsOnlyOnItsOwnShapeWithTheSoundOfEach) {
    const std::vector<MatchToolsDragDropItem*> tools = OnOffer();
    MatchToolsDragDropItem* tool = tools[0];
    RiloCore::DropZone* wrong = ShapeOf(tools[1]->ID());
    Drop(*tool, GameSceneWorld::Centre(*wrong));
    t.w.Advance(0.5);
    EXPECT_FALSE(tool->InsideDropZone());
    // The refused tool must leave no trace in the wrong shape, or the shape would count as filled.
    EXPECT_EQ(wrong->ContainsItem(), nullptr);
    EXPECT_EQ(t.CountClip(MatchToolsDragDropItem::PICK_UP_SOUND), 1u);
    EXPECT_EQ(t.CountClip(MatchToolsDragDropItem::WRONG_SOUND), 1u);
    EXPECT_EQ(t.CountClip(MatchToolsDragDropItem::HANG_SOUND), 0u);

    Drop(*tool, GameSceneWorld::Centre(*ShapeOf(tool->ID())));
    t.w.Advance(0.5);
    EXPECT_TRUE(tool->InsideDropZone());
    EXPECT_EQ(t.CountClip(MatchToolsDragDropItem::HANG_SOUND), 1u);
    // Hung, it covers its shape: as big on the wall as the shape it was drawn for.
    const auto held = tool->transform()->Find("Picture")->gameObject()->rectTransform()->GetWorldCorners();
    const auto shape = ShapeOf(tool->ID())->rectTransform()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their difference in x is the width. The picture
    // is measured, not the tool's own rectangle, and may differ from the shape by 1 at most.
    EXPECT_NEAR(held[2].x - held[0].x, shape[2].x - shape[0].x, 1);
    EXPECT_NEAR(GameSceneWorld::Centre(*tool).x, GameSceneWorld::Centre(*ShapeOf(tool->ID())).x, 1);
}

TEST_F(MatchToolsGame, ATapOnAShapeShowsItsToolInThePanel) {
    MatchToolsDragDropItem* tool = OnOffer().back();
    // A copy taken before the tap, since the wiggle is read as a distance from the resting place.
    const engine::Vector3 before = tool->transform()->position();
    const engine::Vector2 shape = GameSceneWorld::Centre(*ShapeOf(tool->ID()));
    t.finger.Tap(shape.x, shape.y);
    t.w.Advance(0.1);
    EXPECT_EQ(t.CountClip(RiloCore::ZoneHint::SOUND), 1u);
    EXPECT_GT(std::abs(tool->transform()->position().x - before.x), 0.5f) << "the tool wiggles";
}

TEST_F(MatchToolsGame, AFullWallEarnsAStarAndTheNextWallSlidesInThreeSecondsLaterBlockingInputMeanwhile) {
    HangWall();
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1}));
    EXPECT_EQ(Cheers(), 1u);
    // Nothing to drag while the panel is away, and nothing blocked.
    t.w.Advance(2.6);
    // At this point 0.3 + 2.6 = 2.9 s have passed since the last drop, just before the next wall
    // sets off.
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(OnOffer().empty());
    t.w.Advance(0.2);  // 3.1 s after the last tool's drop, 2.8 s after it settled
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(OnOffer().size(), 4u) << "the second wall's tools";
    // Groups count from 0, so the second wall is group 1.
    for (MatchToolsDragDropItem* tool : OnOffer()) EXPECT_EQ(tool->Group(), 1);
    t.w.Advance(0.7);
    EXPECT_FALSE(Blocked());
    // The second wall has come to the middle of the screen.
    const float middle = t.w.world().screen().width / 2.0f;
    // The parent of a shape is moved with its wall, so its x tells where the wall has come to
    // rest.
    EXPECT_NEAR(ShapeOf(OnOffer().front()->ID())->transform()->parent()->position().x, middle, 1);
    EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Error) + t.w.logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(MatchToolsGame, TheThirdWallEndsTheGameTwoAndAHalfSecondsLaterWithoutTheFarmer) {
    for (int wall = 0; wall < 3; ++wall) {
        SCOPED_TRACE(wall);
        // The change of walls is over 3.5 s after HangWall returns, as the test above shows; 4 s
        // leaves some room. The first wall is ready after SetUp.
        if (wall > 0) t.w.Advance(4.0);
        ASSERT_EQ(OnOffer().size(), 4u);
        HangWall();
    }
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1, 2, 3}));
    // The way back is already shut while the ending is still to come.
    EXPECT_FALSE(RiloCore::WindowManager::instance()->IsBackButtonEnable);
    t.w.Advance(2.1);  // 2.4 s after the last tool settled
    EXPECT_FALSE(t.GameOverLoaded());
    // Together with HangWall's own 0.3 s this makes 2.6 s since the last drop, after 2.4 s at the
    // check before, so the game over falls between the two.
    t.w.Advance(0.2);
    EXPECT_TRUE(t.GameOverLoaded());
    // Three stars but two cheers: the last wall goes to the game over without one.
    EXPECT_EQ(Cheers(), 2u) << "the farmer cheers the first two walls only";
    EXPECT_EQ(t.w.logs().Count(engine::LogLevel::Error) + t.w.logs().Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
