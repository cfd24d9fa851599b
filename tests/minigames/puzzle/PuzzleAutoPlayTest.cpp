/*
 * Lets the built-in player solve the puzzle for 90 s per seed and judges the run by its results.
 * Play builds a world, runs it and copies stars, placed pieces, clips and misses into a
 * PlayRecord. One test checks ten seeds against the sounds and stars a full game must give, the
 * other that a seed decides the run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PuzzleWorld.h"
#include "engine/services/Log.h"

namespace puzzletest {
namespace {

using Puzzle::PuzzleDragDropItem;

// Holds copies only, because the world it is taken from is gone when Play returns.
struct PlayRecord {
    std::vector<int64_t> stars;
    std::vector<size_t> placedPerBoard;
    bool gameOver = false;
    size_t errors = 0;
    std::vector<std::string> clips;
    size_t wrongHoles = 0;
};

// 90 s of the built-in player, as `farm --autoplay --seconds 90` runs it.
PlayRecord Play(uint64_t seed) {
    PuzzleWorld p({.seed = seed, .autoplay = true});
    p.w.Advance(90);
    PlayRecord run;
    run.stars = p.Stars();
    for (const auto& [group, pieces] : p.PiecesByGroup()) {
        size_t placed = 0;
        for (const auto* piece : pieces) placed += piece->InsideDropZone();
        // Groups below zero belong to no board and are left out.
        if (group >= 0) run.placedPerBoard.push_back(placed);
    }
    run.gameOver = p.GameOverLoaded();
    run.errors = p.w.logs().Count(engine::LogLevel::Error);
    run.clips = p.Clips();
    run.wrongHoles = p.CountSoundEvent("NegativeFeedback");
    return run;
}

size_t Count(const std::vector<std::string>& clips, const std::string& clip) {
    size_t count = 0;
    for (const std::string& played : clips) count += played == clip;
    return count;
}

class PuzzleAutoPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("FARM_SOURCE_DIR"), nullptr) << "the art comes from the source tree";
        ASSERT_NE(std::getenv("FARM_BINARY_DIR"), nullptr) << "the pieces and sounds come from the build";
    }
};

// Through the real input path only, with the game's sounds, no error and, now and then, a miss of
// either kind.
TEST_F(PuzzleAutoPlay, PlaysEveryBoardToItsStarForEverySeed) {
    size_t farMisses = 0, wrongHoles = 0;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        const PlayRecord run = Play(seed);
        EXPECT_EQ(run.stars, (std::vector<int64_t>{1, 2, 3})) << "seed " << seed;
        EXPECT_EQ(run.placedPerBoard, (std::vector<size_t>{3, 4, 4})) << "seed " << seed;
        EXPECT_TRUE(run.gameOver) << "seed " << seed;
        EXPECT_EQ(run.errors, 0u) << "seed " << seed;
        // One success for each piece: 3 + 4 + 4.
        EXPECT_EQ(Count(run.clips, PuzzleDragDropItem::SUCCESS_SOUND), 11u) << "seed " << seed;
        const size_t misses = Count(run.clips, PuzzleDragDropItem::NO_SUCCESS_SOUND);
        // Every pick-up ends in a success or a miss, so with 2 misses there are 13.
        EXPECT_EQ(Count(run.clips, PuzzleDragDropItem::PICK_UP_SOUND), 11u + misses) << "seed " << seed;
        EXPECT_EQ(Count(run.clips, "Farm Gameplay Music"), 1u) << "seed " << seed;
        EXPECT_EQ(Count(run.clips, "Farm Gameplay BG"), 0u) << "seed " << seed;
        // The miss sound covers both kinds of miss and run.wrongHoles just one, so the rest are
        // drops away from any hole.
        farMisses += misses - run.wrongHoles;
        wrongHoles += run.wrongHoles;
    }
    // Summed over all ten seeds, since a single run need not contain both kinds.
    EXPECT_GT(farMisses, 0u);
    EXPECT_GT(wrongHoles, 0u);
}

TEST_F(PuzzleAutoPlay, ASeedRepeatsItsRun) {
    const PlayRecord first = Play(42), again = Play(42), other = Play(43);
    EXPECT_EQ(first.clips, again.clips);
    // Without a differing seed, the equality above would also hold for a player that ignores its
    // seed.
    EXPECT_NE(first.clips, other.clips);
}

}  // namespace
}  // namespace puzzletest
