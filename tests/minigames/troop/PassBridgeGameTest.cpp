/*
 * Plays the bridge game with a simulated finger and follows the troop from its walk-in to the
 * co-op scene. The helpers find the planks on offer, match each to its gap by id and drag it
 * there; MendBridge does so for a whole bridge. The tests then advance the world's time and check
 * stars, sounds, walkers and the loaded scene. Order matters: a bridge can be mended only once its
 * planks are on offer, and the next ones come after the troop has crossed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TroopWorld.h"
#include "drag/DragItemsPanel.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/GameProgressBar.h"
#include "game/WalkersManager.h"
#include "minigames/endgamecoop/EndGameCoopWalkersManager.h"
#include "minigames/passbridge/PassBridgeDragDropItem.h"
#include "minigames/passbridge/PassBridgeDragDropManager.h"
#include "minigames/passbridge/PassBridgeDropZone.h"
#include "minigames/passbridge/PassBridgeManager.h"

namespace trooptest {
namespace {

using PassBridge::PassBridgeDragDropItem;
using PassBridge::PassBridgeDropZone;

// The end of the first bridge's deck, in the landscape.
constexpr float kBridgeEnd = 450;

class PassBridgeGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the sounds come from the build";
        manager = t.FindInScene<PassBridge::PassBridgeManager>();
        ASSERT_NE(manager, nullptr);
        t.w.Step();  // the troop sets off a frame after its first
    }

    PassBridge::PassBridgeDragDropManager* planks() const { return manager->dragDropManager(); }
    Farm::WalkersManager* troop() const { return manager->walkersManager(); }

    // Planks that are active and not yet in a gap, which leaves out those already placed and those
    // not shown. The list is a snapshot: planks dropped later stay in it.
    std::vector<PassBridgeDragDropItem*> OnOffer() const {
        std::vector<PassBridgeDragDropItem*> offered;
        for (const auto& item : planks()->items()) {
            auto* plank = dynamic_cast<PassBridgeDragDropItem*>(item.get());
            if (plank && plank->gameObject()->activeInHierarchy() && !plank->InsideDropZone())
                offered.push_back(plank);
        }
        return offered;
    }

    // Only active gaps count, so the id of a plank whose bridge is not shown gives null, as does
    // an unknown id.
    PassBridgeDropZone* GapOf(const std::string& id) const {
        for (const auto& zone : planks()->zones())
            if (zone && zone->ID() == id && zone->gameObject()->activeInHierarchy())
                return dynamic_cast<PassBridgeDropZone*>(zone.get());
        return nullptr;
    }

    // Moves the finger from the centre of the plank to the target in six steps, then lets go. It
    // does not wait for what follows; the caller has to advance the world.
    void Drop(const PassBridgeDragDropItem& plank, engine::Vector2 to) {
        const engine::Vector2 from = TroopWorld::Centre(plank);
        t.finger.Press(from.x, from.y);
        t.finger.DragTo(to.x, to.y, 6);
        t.finger.Release();
    }

    // Every plank on offer into its gap, as quickly as a hand can.
    void MendBridge() {
        // Runs over the list as it was at the start, so placing a plank does not disturb the loop.
        for (PassBridgeDragDropItem* plank : OnOffer()) {
            PassBridgeDropZone* gap = GapOf(plank->ID());
            ASSERT_NE(gap, nullptr) << plank->ID();
            Drop(*plank, TroopWorld::Centre(*gap));
            // Long enough for each plank's settling sound to start before the next is picked up:
            // the first test counts four of them right after this loop.
            t.w.Advance(0.45);
        }
    }

    // The troop walks towards larger x, so the smallest x is the last chick, and once that one is
    // past a point they all are. With no walkers the result stays 1e9.
    float RearmostChickX() const {
        float x = 1e9f;
        for (const auto& walker : troop()->walkers()) x = std::min(x, walker->transform()->localPosition().x);
        return x;
    }

    // A member, so each test gets a fresh world, built before SetUp looks for the manager in it.
    TroopWorld t{"PassBridge"};
    PassBridge::PassBridgeManager* manager = nullptr;
};

TEST_F(PassBridgeGame, ABridgeMendedDuringTheWalkInStillSendsTheTroopAcrossAndShowsTheNext) {
    ASSERT_EQ(OnOffer().size(), 4u);
    // The point of the test: the troop must still be on its way in when the first plank is moved.
    ASSERT_TRUE(troop()->IsWalking());
    MendBridge();
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1}));
    EXPECT_EQ(t.CountSoundEvent(PassBridgeDragDropItem::FIT_EVENT), 4u);
    EXPECT_EQ(t.CountClip(PassBridgeDragDropItem::SETTLED_SOUND), 4u);
    // Still walking in when the troop is told to cross (a second after the last plank).
    t.w.Advance(1.1);
    ASSERT_TRUE(troop()->IsWalking());
    EXPECT_EQ(t.w.trace().Filter("sound_stop").size(), 0u)
        << "the patter goes on from the walk-in into the crossing";

    // The gaps gave way to mended planks on the bridge.
    engine::GameObject* bridge = engine::GameObject::Find("Bridge 0");
    ASSERT_NE(bridge, nullptr);
    // Each comparison adds 0 or 1, so this counts the children whose names start with "Mended ".
    int mended = 0;
    for (int i = 0; i < bridge->transform()->childCount(); ++i)
        mended += bridge->transform()->GetChild(i)->gameObject()->name().starts_with("Mended ");
    EXPECT_EQ(mended, 4);

    t.w.Advance(12);
    EXPECT_FALSE(troop()->IsWalking());
    EXPECT_GT(RearmostChickX(), kBridgeEnd) << "every chick crossed bridge 0";
    EXPECT_EQ(OnOffer().size(), 4u) << "the next bridge's planks";
    EXPECT_EQ(t.Problems(), 0u);
}

TEST_F(PassBridgeGame, APlankInAGapOfTheOtherKindGoesBackWithItsSound) {
    PassBridgeDragDropItem* plank = OnOffer().front();
    // The suffix of the opposite kind. A bridge has two A and two B gaps, so two of the four
    // planks on offer always match it.
    const std::string otherKind = plank->MyType() == PassBridge::BridgePartType::A ? "-b" : "-a";
    PassBridgeDropZone* wrong = nullptr;
    for (PassBridgeDragDropItem* other : OnOffer())
        if (other->ID().ends_with(otherKind)) wrong = GapOf(other->ID());
    ASSERT_NE(wrong, nullptr);
    // Read before the drop, since the plank has to come back to this place.
    const engine::Vector3 start = plank->transform()->position();
    Drop(*plank, TroopWorld::Centre(*wrong));
    t.w.Advance(0.5);
    EXPECT_EQ(t.CountClip(PassBridgeDragDropItem::NO_FIT_SOUND), 1u);
    EXPECT_FALSE(plank->InsideDropZone());
    EXPECT_NEAR(plank->transform()->position().x, start.x, 1);
    EXPECT_EQ(wrong->ContainsItem(), nullptr);
}

TEST_F(PassBridgeGame, AfterTheThirdBridgeTheTroopWalksOffIntoTheCoopSceneWithTwoStars) {
    for (int bridge = 0; bridge < 3; ++bridge) {
        SCOPED_TRACE(bridge);
        // The first bridge's planks are there from the start. Later rounds wait 9 seconds for the
        // troop to cross and the next planks to appear.
        t.w.Advance(bridge == 0 ? 0 : 9);
        ASSERT_EQ(OnOffer().size(), 4u);
        MendBridge();
    }
    EXPECT_EQ(t.Stars(), (std::vector<int64_t>{1, 2})) << "the third star is the co-op scene's";
    t.w.Advance(1.0);
    EXPECT_FALSE(RiloCore::WindowManager::instance()->IsBackButtonEnable) << "off while the troop walks off";
    // The cover hides the game completely before the co-op scene replaces it.
    engine::GameObject* cover = engine::GameObject::Find("Cover");
    ASSERT_EQ(cover, nullptr) << "not shown before the troop has walked off";
    float coverAlpha = 0;
    // At most 1200 frames, so a scene that never loads ends in the failed assertion below and not
    // in an endless loop.
    for (int frame = 0; frame < 20 * 60 && !t.Loaded("EndGameCoop"); ++frame) {
        // Read before each step, so when the loop ends the value is from the last frame before the
        // co-op scene was loaded.
        if (engine::GameObject* shown = engine::GameObject::Find("Cover"))
            coverAlpha = shown->GetComponent<engine::ui::Image>()->color.a;
        t.w.Step();
    }
    ASSERT_TRUE(t.Loaded("EndGameCoop"));
    EXPECT_GT(coverAlpha, 0.99f) << "in the frame before the fade ends and the co-op scene loads";
    // This world was made with 0 walkers, so the 5 must have been set by the bridge game on its
    // way out. The static carries the number into the next scene, where the troop is counted again
    // below.
    EXPECT_EQ(EndGameCoop::EndGameCoopManager::WalkersAmount, 5);
    t.w.Advance(1);
    auto* coopTroop = t.FindInScene<EndGameCoop::EndGameCoopWalkersManager>();
    ASSERT_NE(coopTroop, nullptr);
    EXPECT_EQ(coopTroop->WalkersCount(), 5);
    EXPECT_EQ(t.Problems(), 0u);
}

}  // namespace
}  // namespace trooptest
