/*
 * Plays the ClimbShapes scene with a simulated finger, from the first stack to the change into the
 * co-op scene. The fixture loads the scene and waits a second for the stacks and the panel; its
 * helpers then find the pieces on offer, match them to holes by ID and drag them there. Filling a
 * stack sends the chicks over it, and new pieces on offer are the sign that they have reached the
 * next one. The tests look at the deal, at a wrong and a right drop, and at the whole run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "TroopWorld.h"
#include "drag/DropZone.h"
#include "drag/DropZonesGroup.h"
#include "engine/ui/Graphic.h"
#include "game/WalkersManager.h"
#include "minigames/climbshapes/ClimbShapesDragDropItem.h"
#include "minigames/climbshapes/ClimbShapesDragDropManager.h"
#include "minigames/climbshapes/ClimbShapesManager.h"
#include "minigames/endgamecoop/EndGameCoopWalkersManager.h"

namespace trooptest {
namespace {

using ClimbShapes::ClimbShapesDragDropItem;

// Where the stacks stand in the field: stage g's foot at x = g * kStretch.
constexpr float kStretch = 2400;
constexpr float kFootY = -300;
// The top of a stack is 600 above its foot, at -300 + 600 = 300.
constexpr float kStackTop = kFootY + 600;

class ClimbShapesGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the sounds come from the build";
        manager = t.FindInScene<ClimbShapes::ClimbShapesManager>();
        ASSERT_NE(manager, nullptr);
        t.w.Advance(1.0);  // the stacks dealt, the panel in
    }

    ClimbShapes::ClimbShapesDragDropManager* holes() const { return manager->dragDropManager(); }
    Farm::WalkersManager* troop() const { return manager->walkersManager(); }

    // Leaves out placed pieces and those of stacks whose turn has not come. The list is therefore
    // empty once a stack is full and fills again when the next one is offered, which the climbing
    // test uses as its signal.
    std::vector<ClimbShapesDragDropItem*> OnOffer() const {
        std::vector<ClimbShapesDragDropItem*> offered;
        for (const auto& item : holes()->items()) {
            auto* piece = dynamic_cast<ClimbShapesDragDropItem*>(item.get());
            if (piece && piece->gameObject()->activeInHierarchy() && !piece->InsideDropZone())
                offered.push_back(piece);
        }
        return offered;
    }

    // Takes the first zone with this ID, so it relies on IDs being unique over all stacks; null if
    // there is none.
    RiloCore::DropZone* HoleOf(const std::string& id) const {
        for (const auto& zone : holes()->zones())
            if (zone && zone->ID() == id) return dynamic_cast<RiloCore::DropZone*>(zone.get());
        return nullptr;
    }

    void Drop(const ClimbShapesDragDropItem& piece, engine::Vector2 to) {
        const engine::Vector2 from = TroopWorld::Centre(piece);
        t.finger.Press(from.x, from.y);
        t.finger.DragTo(to.x, to.y, 6);
        t.finger.Release();
    }

    void FillStack() {
        // OnOffer returns a list of its own, so pieces that leave the offer as they are placed do
        // not disturb the loop.
        for (ClimbShapesDragDropItem* piece : OnOffer()) {
            Drop(*piece, TroopWorld::Centre(*HoleOf(piece->ID())));
            t.w.Advance(0.35);
            EXPECT_TRUE(piece->InsideDropZone()) << piece->ID();
        }
    }

    TroopWorld t{"ClimbShapes"};
    ClimbShapes::ClimbShapesManager* manager = nullptr;
};

TEST_F(ClimbShapesGame, ThreeOfTheSixStacksStandAtTheStagesWithTheFirstStacksPiecesOnOffer) {
    const auto& played = holes()->dropZonesGroups();
    ASSERT_EQ(played.size(), 3u);
    int standing = 0;
    // Find gives null for a stack that was removed, and each comparison adds 0 or 1 to the count.
    for (int i = 0; i < 6; ++i) standing += engine::GameObject::Find("Stack " + std::to_string(i)) != nullptr;
    EXPECT_EQ(standing, 3) << "the other stacks are gone";
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        // A played stack's group is its stage, whichever of the six it is; the stages stand at x =
        // 0, 2400 and 4800.
        EXPECT_EQ(played[g]->GetGroup(), g);
        EXPECT_NEAR(played[g]->transform()->localPosition().x, g * kStretch, 1e-3);
    }
    std::set<std::string> firstStack, offered;
    for (const auto& hole : played[0]->DropZones()) firstStack.insert(hole->ID());
    for (ClimbShapesDragDropItem* piece : OnOffer()) offered.insert(piece->ID());
    // Compared as sets, since the pieces may be offered in any order.
    EXPECT_EQ(offered, firstStack);
    EXPECT_EQ(t.Problems(), 0u) << "every hole of the scene has an ID of its own";
}

// Uses one piece for both drops, so the right drop also shows that a piece sent back can be picked
// up again.
TEST_F(ClimbShapesGame, AFilledHoleFadesOutUnderItsPieceAndAWrongHoleSendsThePieceBack) {
    const std::vector<ClimbShapesDragDropItem*> pieces = OnOffer();
    ClimbShapesDragDropItem* piece = pieces[0];
    RiloCore::DropZone* wrong = HoleOf(pieces[1]->ID());
    Drop(*piece, TroopWorld::Centre(*wrong));
    t.w.Advance(0.5);
    EXPECT_FALSE(piece->InsideDropZone());
    EXPECT_EQ(t.CountSoundEvent(ClimbShapesDragDropItem::NO_FIT_EVENT), 1u);
    EXPECT_EQ(t.CountClip(ClimbShapesDragDropItem::PICK_UP_SOUND), 1u);

    RiloCore::DropZone* hole = HoleOf(piece->ID());
    auto* picture = hole->image()->GetComponent<engine::ui::Graphic>();
    Drop(*piece, TroopWorld::Centre(*hole));
    // A single frame after the release the fit is already decided, but the hole's picture has only
    // begun to fade, so its alpha must lie strictly between the two limits.
    t.w.Step();
    EXPECT_TRUE(piece->InsideDropZone());
    EXPECT_EQ(t.CountSoundEvent(ClimbShapesDragDropItem::FIT_EVENT), 1u);
    EXPECT_GT(picture->color.a, 0.1f) << "fading";
    EXPECT_LT(picture->color.a, 1.0f) << "fading";
    t.w.Advance(0.3);
    EXPECT_NEAR(picture->color.a, 0, 1e-3);
    EXPECT_NEAR(TroopWorld::Centre(*piece).x, TroopWorld::Centre(*hole).x, 1);
}

TEST_F(ClimbShapesGame, TheChicksClimbEachFilledStackAndAfterTheThirdGoOnIntoTheCoopSceneWithTwoStars) {
    for (int stack = 0; stack < 3; ++stack) {
        SCOPED_TRACE(stack);
        ASSERT_EQ(OnOffer().size(), 4u);
        FillStack();
        // No further stack follows the third, so waiting for new pieces would only run into the
        // frame limit.
        if (stack == 2) break;
        // Starting values far outside the field, so that the first chick measured replaces them.
        float highest = -1e9f, rearmost = 1e9f;
        // Steps frame by frame to catch the highest point any chick reaches, until the next pieces
        // are offered or 840 frames, 14 seconds at 60 per second, have gone by.
        for (int frame = 0; frame < 60 * 14 && OnOffer().empty(); ++frame) {
            t.w.Step();
            for (const auto& chick : troop()->walkers())
                highest = std::max(highest, chick->transform()->localPosition().y);
        }
        for (const auto& chick : troop()->walkers())
            rearmost = std::min(rearmost, chick->transform()->localPosition().x);
        EXPECT_NEAR(highest, kStackTop, 30) << "up on the top bale";
        // Measured once the next pieces are out: after the second stack the last chick must be
        // beyond 2400 + 560 = 2960.
        EXPECT_GT(rearmost, stack * kStretch + 560) << "every chick is over the stack";
        // Gives the newly offered pieces time to settle before the next round reads their
        // positions and drags them.
        t.w.Advance(0.7);
    }
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1, 2})) << "the third star is the co-op scene's";
    EXPECT_FALSE(RiloCore::WindowManager::instance()->IsBackButtonEnable);
    // Covers the last climb and the walk on into the next scene, which no new pieces announce.
    t.w.Advance(16);
    ASSERT_TRUE(t.Loaded("EndGameCoop"));
    EXPECT_EQ(EndGameCoop::EndGameCoopManager::WalkersAmount, 5);
    EXPECT_EQ(t.Problems(), 0u);
}

}  // namespace
}  // namespace trooptest
