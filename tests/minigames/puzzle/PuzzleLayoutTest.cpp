/*
 * Checks that the puzzle's JSON layout is read into boards and holes, that a hole's bounds are
 * turned into a centre relative to the board, and that unusable text gives no layout and one
 * logged error. Each parse runs with a TestWorld alive, whose log is where the messages are
 * counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestWorld.h"
#include "minigames/puzzle/PuzzleLayout.h"

namespace {

using Puzzle::PuzzleLayout;

// Bounds are x, y, width and height in the art's pixels. The second board has no holes, which is
// allowed.
const char* kTwoBoards = R"({
  "boardSize": [1600, 760],
  "boards": [
    {"board": "Art/Puzzle/board0", "holes": [
      {"id": "0", "name": "sun", "bounds": [62, 22, 216, 216], "hole": "Art/Puzzle/board0_hole0", "piece": "Art/Puzzle/board0_piece0"},
      {"id": "1", "name": "door", "bounds": [412, 374, 216, 234], "hole": "Art/Puzzle/board0_hole1", "piece": "Art/Puzzle/board0_piece1"}
    ]},
    {"board": "Art/Puzzle/board1", "holes": []}
  ]
})";

TEST(PuzzleLayout, ReadsBoardsAndHolesAndPlacesHolesAroundTheBoardCentre) {
    farmtest::TestWorld w;
    const auto layout = PuzzleLayout::Parse(kTwoBoards);
    ASSERT_TRUE(layout);
    // A good layout logs nothing at any level, not merely no errors.
    EXPECT_EQ(w.logs().Count(), 0u);
    EXPECT_EQ(layout->boardSize, (engine::Vector2{1600, 760}));
    ASSERT_EQ(layout->boards.size(), 2u);
    EXPECT_EQ(layout->boards[0].picture, "Art/Puzzle/board0");
    ASSERT_EQ(layout->boards[0].holes.size(), 2u);
    EXPECT_TRUE(layout->boards[1].holes.empty());
    const PuzzleLayout::Hole& door = layout->boards[0].holes[1];
    EXPECT_EQ(door.id, "1");
    EXPECT_EQ(door.piecePicture, "Art/Puzzle/board0_piece1");
    EXPECT_EQ(door.bounds, (engine::Rect{412, 374, 216, 234}));
    // 412 + 108 - 800 across; 380 - (374 + 117) up, as the art's y runs down.
    EXPECT_EQ(layout->HoleCentreOnBoard(door), (engine::Vector2{-280, -111}));
}

TEST(PuzzleLayout, AnUnusableLayoutGivesNothingAndOneError) {
    // In order: no JSON, no board size, no boards, a board without picture, a hole without
    // pictures, a hole of zero width and a hole without ID.
    const std::string cases[] = {
        "not json",
        R"({"boards": [{"board": "b", "holes": []}]})",
        R"({"boardSize": [1600, 760], "boards": []})",
        R"({"boardSize": [1600, 760], "boards": [{"holes": []}]})",
        R"({"boardSize": [1600, 760], "boards": [{"board": "b", "holes": [{"id": "0", "bounds": [1, 2, 3, 4]}]}]})",
        R"({"boardSize": [1600, 760], "boards": [{"board": "b", "holes": [{"id": "0", "bounds": [1, 2, 0, 4], "hole": "h", "piece": "p"}]}]})",
        R"({"boardSize": [1600, 760], "boards": [{"board": "b", "holes": [{"bounds": [1, 2, 3, 4], "hole": "h", "piece": "p"}]}]})",
    };
    for (const std::string& text : cases) {
        // A new world for each case starts with an empty log, so every case must log its own
        // single error.
        farmtest::TestWorld w;
        EXPECT_FALSE(PuzzleLayout::Parse(text)) << text;
        EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 1u) << text;
    }
}

}  // namespace
