/*
 * Plays the Puzzle scene with a simulated finger and checks the pictures, sounds, stars and delays
 * a player would meet. Each test gets a fresh world with the same seed, whose first board offers
 * three pieces, and a trace cleared in SetUp so that what is counted later comes from the test's
 * own actions. Pieces and holes are found through PuzzleWorld, which matches them by ID. The
 * trace's events carry times, from which the later tests measure the waits between a star, the
 * next board and the closing scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PuzzleWorld.h"
#include "core/OpenHomeSceneButton.h"
#include "core/WindowManager.h"
#include "drag/ZoneHint.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "game/GameProgressBar.h"

namespace puzzletest {
namespace {

using Puzzle::PuzzleDragDropItem;
using RiloCore::DragItemBase;

class PuzzleGame : public ::testing::Test {
  protected:
    // The scene is already loaded here, as the world is a member. The manager is checked before
    // the pieces are asked for, because PiecesOnOffer reads through it; a failed assertion keeps
    // the test body from running.
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the pieces and sounds come from the build";
        ASSERT_NE(p.manager, nullptr);
        ASSERT_EQ(p.PiecesOnOffer().size(), 3u);
        p.w.trace().Clear();
    }

    // The other piece of the board whose hole is free.
    PuzzleDragDropItem* OtherPiece(const PuzzleDragDropItem& piece) {
        // Placed pieces are not on offer, so the hole of whatever is returned is still empty. The
        // result is null when the given piece is the last one left.
        for (auto* other : p.PiecesOnOffer()) {
            if (other != &piece) return other;
        }
        return nullptr;
    }

    // The piece's own picture: its thumbnail in the panel, its big picture held and placed.
    static engine::GameObject* Picture(const PuzzleDragDropItem& piece) {
        return piece.transform()->Find("Picture")->gameObject();
    }

    // Looked up afresh at each call by its path beside the manager, which also finds it while it
    // is inactive.
    engine::GameObject* ClickBlocker() {
        return p.manager->transform()->parent()->Find("Screen/ClickBlocker")->gameObject();
    }

    PuzzleWorld p{{.seed = 5}};
};

TEST_F(PuzzleGame, APieceDroppedInItsHoleFitsAndGoesWithItsHole) {
    PuzzleDragDropItem* piece = p.PiecesOnOffer().front();
    RiloCore::DropZone* hole = p.HoleOf(*piece);
    p.finger.Press(PuzzleWorld::Centre(*piece).x, PuzzleWorld::Centre(*piece).y);
    // The mode changes on the press itself, before the finger has moved.
    EXPECT_EQ(piece->currentMode(), DragItemBase::Mode::Big);
    p.finger.DragTo(PuzzleWorld::Centre(*hole).x, PuzzleWorld::Centre(*hole).y);
    // Held over the board it is as big as its hole there.
    const auto held = Picture(*piece)->rectTransform()->GetWorldCorners();
    const auto slot = hole->rectTransform()->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their differences are the width and the height,
    // allowed to differ by half a pixel.
    EXPECT_NEAR(held[2].x - held[0].x, slot[2].x - slot[0].x, 0.5);
    EXPECT_NEAR(held[2].y - held[0].y, slot[2].y - slot[0].y, 0.5);
    p.finger.Release();
    p.w.Advance(0.3);

    EXPECT_TRUE(piece->InsideDropZone());
    EXPECT_FALSE(hole->gameObject()->activeSelf());
    // Comparing the whole list also rules out any further sound, such as the one for a miss.
    EXPECT_EQ(p.Clips(), (std::vector<std::string>{PuzzleDragDropItem::PICK_UP_SOUND,
                                                   PuzzleDragDropItem::SUCCESS_SOUND}));
    EXPECT_EQ(p.PiecesOnOffer().size(), 2u);
}

TEST_F(PuzzleGame, TappingAHoleWigglesItsPieceInThePanel) {
    PuzzleDragDropItem* piece = p.PiecesOnOffer().back();
    RiloCore::DropZone* hole = p.HoleOf(*piece);
    const float x = piece->transform()->position().x;
    p.w.trace().Clear();
    p.finger.Tap(PuzzleWorld::Centre(*hole).x, PuzzleWorld::Centre(*hole).y);
    // Four frames in, the wiggle is still on its outward swing; a second later the piece has to be
    // back where it began.
    p.w.Step(4);
    EXPECT_GT(piece->transform()->position().x, x + 5);
    EXPECT_EQ(p.Clips(), std::vector<std::string>{RiloCore::ZoneHint::SOUND});
    p.w.Advance(1);
    EXPECT_NEAR(piece->transform()->position().x, x, 0.01);
}

TEST_F(PuzzleGame, AWrongDropSoundsWrongAndSendsThePieceBackToItsBubble) {
    PuzzleDragDropItem* piece = p.PiecesOnOffer().front();
    const engine::Vector3 inPanel = piece->transform()->position();
    const float thumbWidth = Picture(*piece)->transform()->lossyScale().x;

    struct Miss {
        const char* where;
        bool nearAnotherHole;
    };
    // Both misses happen to the same piece in one world, so the second also shows that a returned
    // piece can be picked up again, and the fail counter reaches 2.
    for (const Miss miss : {Miss{"on another piece's hole", true}, Miss{"far from every hole", false}}) {
        // Without this the second round would still count the first round's sounds and find two
        // where one is expected.
        p.w.trace().Clear();
        const engine::Vector2 to =
            miss.nearAnotherHole ? PuzzleWorld::Centre(*p.HoleOf(*OtherPiece(*piece)))
                                 : engine::Vector2{20, static_cast<float>(engine::Screen::height()) * 0.6f};
        p.Drop(*piece, to);
        // The extra feedback event belongs to a drop on another hole only; the miss sound itself
        // plays in both cases.
        EXPECT_EQ(p.CountSoundEvent("NegativeFeedback"), miss.nearAnotherHole ? 1u : 0u) << miss.where;
        EXPECT_EQ(p.CountClip(PuzzleDragDropItem::NO_SUCCESS_SOUND), 1u) << miss.where;
        EXPECT_EQ(p.CountClip(PuzzleDragDropItem::SUCCESS_SOUND), 0u) << miss.where;
        p.w.Advance(0.3);
        EXPECT_FALSE(piece->InsideDropZone()) << miss.where;
        EXPECT_EQ(piece->currentMode(), DragItemBase::Mode::Thumb) << miss.where;
        EXPECT_LT(engine::Vector3::Distance(piece->transform()->position(), inPanel), 0.5f) << miss.where;
        // The world scale takes in the parents' scales too, so this proves the picture is shown at
        // its thumbnail size again.
        EXPECT_FLOAT_EQ(Picture(*piece)->transform()->lossyScale().x, thumbWidth) << miss.where;
        EXPECT_TRUE(piece->transform()->Find("Bubble")->gameObject()->activeSelf()) << miss.where;
    }
    // Two misses in a row: the next drop reaches four times as far.
    EXPECT_EQ(p.dragDrop()->failCounter(), 2);
    EXPECT_EQ(p.w.logs().Count(engine::LogLevel::Error), 0u);
}

// Counted from the star, the next pieces appear at 2.0 seconds and input returns at 2.6. The first
// tap comes at 2.3, between the two, and has to be ignored.
TEST_F(PuzzleGame, InputIsBlockedFromACompletedBoardUntilTheNextBoardHasBeenOfferedFor06Seconds) {
    p.FillBoard();
    ASSERT_EQ(p.Stars(), (std::vector<int64_t>{1}));
    ASSERT_TRUE(ClickBlocker()->activeSelf());
    const double completed = p.w.trace().Filter("star").front()["t"].AsDouble();

    // Pressing a piece of the next board as soon as it is on screen does nothing yet.
    p.w.Advance(completed + 2.3 - engine::Time::time());
    std::vector<PuzzleDragDropItem*> next = p.PiecesOnOffer();
    ASSERT_EQ(next.size(), 4u);
    for (auto* piece : next) EXPECT_EQ(piece->Group(), 1);
    p.finger.Tap(PuzzleWorld::Centre(*next.front()).x, PuzzleWorld::Centre(*next.front()).y);
    // The three pick-ups are those of the first board; the blocked tap has added none.
    EXPECT_EQ(p.CountClip(PuzzleDragDropItem::PICK_UP_SOUND), 3u);

    // Of several "Bubble Show" sounds the last one counts. The wait for the blocker ends five
    // seconds after completion at the latest, so a blocker that stays makes the check fail and
    // does not hang the test.
    double shown = -1, unblocked = -1;
    for (const engine::Json& event : p.w.trace().Filter("sound")) {
        if (event["clip"].AsString() == "Bubble Show") shown = event["t"].AsDouble();
    }
    while (ClickBlocker()->activeSelf() && engine::Time::time() < completed + 5) p.w.Step();
    unblocked = engine::Time::time();
    EXPECT_NEAR(shown - completed, 2.0, 1e-6);
    EXPECT_NEAR(unblocked - shown, 0.6, 1e-6);

    p.finger.Tap(PuzzleWorld::Centre(*next.front()).x, PuzzleWorld::Centre(*next.front()).y);
    EXPECT_EQ(p.CountClip(PuzzleDragDropItem::PICK_UP_SOUND), 4u);
}

TEST_F(PuzzleGame, TheThirdBoardEndsTheGameWithoutAWayHome) {
    for (int board = 0; board < 3; ++board) {
        p.FillBoard();
        // Longer than the 2.6 seconds until input returns, so the next FillBoard can pick up its
        // pieces, and longer than the 2.5 seconds from the last star to the closing scene.
        p.w.Advance(2.7);
    }
    EXPECT_EQ(p.Stars(), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_FALSE(RiloCore::WindowManager::instance()->IsBackButtonEnable);
    EXPECT_EQ(p.manager->homeButton()->transform()->localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(ClickBlocker()->activeSelf());
    EXPECT_TRUE(p.GameOverLoaded());
    const double lastStar = p.w.trace().Filter("star").back()["t"].AsDouble();
    const double gameOver = p.w.trace().Filter("scene_loaded").back()["t"].AsDouble();
    // The scene can only appear on a frame boundary, hence the tolerance of one frame at 60 per
    // second.
    EXPECT_NEAR(gameOver - lastStar, 2.5, 1.0 / 60 + 1e-6);
    // One for each piece placed: 3 on the first board and 4 on each of the other two.
    EXPECT_EQ(p.CountClip(PuzzleDragDropItem::SUCCESS_SOUND), 11u);
    EXPECT_EQ(p.w.logs().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace puzzletest
