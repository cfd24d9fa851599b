/*
 * Loads the Puzzle scene at many screen sizes and measures where its main parts end up. OnScreen
 * turns an object's world corners into a rectangle, and the tests compare these rectangles with
 * the screen, with each other and with shares of the screen's size. The parameterised test covers
 * every listed shape with rules that hold for all of them; the separate one asks more of tall
 * phones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "PuzzleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace puzzletest {
namespace {

struct Shape {
    int width;
    int height;
};

// Corner 0 is the lower left and corner 2 the upper right, with y running up. The result is
// compared directly with a screen rectangle that starts at 0, 0.
engine::Rect OnScreen(const engine::GameObject* object) {
    const auto corners = object->rectTransform()->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

class PuzzleScreenShapes : public ::testing::TestWithParam<Shape> {};

// The board with its frame, the home button, the progress bar and the item panel are whole on
// every shape of screen, and none covers another; the panel's bubbles are evenly spread.
TEST_P(PuzzleScreenShapes, NothingIsCutOffOrCovered) {
    PuzzleWorld world({.width = GetParam().width, .height = GetParam().height});
    world.w.Step(3);
    const engine::Rect screen{0, 0, static_cast<float>(GetParam().width),
                              static_cast<float>(GetParam().height)};
    struct Part {
        const char* name;
        engine::Rect rect;
    };
    std::vector<Part> parts;
    for (const char* name : {"FrameOutside", "HomeButton", "ProgressBar", "ItemPanel"}) {
        const engine::GameObject* part = engine::GameObject::Find(name);
        ASSERT_NE(part, nullptr) << name;
        parts.push_back({name, OnScreen(part)});
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        // With two opposite corners inside, the whole upright rectangle is inside.
        EXPECT_TRUE(screen.Contains(parts[i].rect.min()) && screen.Contains(parts[i].rect.max()))
            << parts[i].name << " leaves the screen";
        // Starting at i + 1 takes each pair once, six pairs for four parts.
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].rect.Overlaps(parts[j].rect))
                << parts[i].name << " overlaps " << parts[j].name;
    }

    // A tall tray holds its bubbles in rows: each row on its own is evenly spread.
    const engine::Transform* row = engine::GameObject::Find("Row")->transform();
    std::map<int, std::vector<engine::Rect>> rows;
    for (int i = 0; i < row->childCount(); ++i) {
        // Pieces of the boards not shown wait in the row as inactive children and take up no
        // visible place.
        if (!row->GetChild(i)->gameObject()->activeSelf()) continue;
        const engine::Rect bubble = OnScreen(row->GetChild(i)->gameObject());
        // Rounding the centre's height to a whole pixel puts bubbles into one row despite tiny
        // float differences: 211.8 and 212.3 both give 212.
        rows[static_cast<int>(std::lround(bubble.center().y))].push_back(bubble);
    }
    size_t shown = 0;
    for (const auto& [y, bubbles] : rows) shown += bubbles.size();
    // With fewer than two bubbles the loop below would have no gap to check and would pass without
    // testing anything.
    ASSERT_GE(shown, 2u);
    for (auto& [y, bubbles] : rows) {
        // The row's child order need not run from left to right, and a gap only makes sense
        // between neighbours.
        std::sort(bubbles.begin(), bubbles.end(),
                  [](const engine::Rect& a, const engine::Rect& b) { return a.x < b.x; });
        std::vector<float> gaps;
        // From the right edge of one bubble to the left edge of the next: at x 100 and 260 with
        // width 120 the gap is 40, above the least allowed 0.2 * 120 = 24. A row of one bubble
        // yields no gaps and is skipped below.
        for (size_t i = 1; i < bubbles.size(); ++i) gaps.push_back(bubbles[i].x - bubbles[i - 1].max().x);
        for (float gap : gaps) EXPECT_NEAR(gap, gaps.front(), 1.0f);
        if (!gaps.empty()) EXPECT_GT(gaps.front(), 0.2f * bubbles.front().width) << "the bubbles huddle";
    }
}

// On a tall phone the board is limited by the width; the height left is the pieces' tray's, right
// under the board, not empty bands of sky and meadow around them.
TEST(PuzzleTallScreens, TheBoardAndTheTrayTakeMostOfTheHeight) {
    for (const Shape shape : {Shape{1080, 1920}, Shape{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        PuzzleWorld world({.width = shape.width, .height = shape.height});
        world.w.Step(3);
        const engine::Rect board = OnScreen(engine::GameObject::Find("FrameOutside"));
        const engine::Rect tray = OnScreen(engine::GameObject::Find("ItemPanel"));
        const float height = static_cast<float>(shape.height);
        EXPECT_GE(board.height + tray.height, 0.5f * height);
        // The board's lower edge less the tray's upper edge; at a height of 1920 at most 57.6
        // pixels may lie between them.
        EXPECT_LE(board.y - tray.max().y, 0.03f * height) << "a band of meadow between board and tray";
        const engine::Rect bubble =
            OnScreen(engine::GameObject::Find("Row")->transform()->GetChild(0)->gameObject());
        EXPECT_GE(bubble.width, 0.25f * static_cast<float>(shape.width)) << "bubbles for small fingers";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PuzzleScreenShapes,
                         ::testing::Values(Shape{1920, 1080}, Shape{2400, 1080}, Shape{1024, 768},
                                           Shape{2048, 1536}, Shape{800, 480}, Shape{1080, 1920},
                                           Shape{1080, 2400}, Shape{768, 1024}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // The size becomes part of the test's name, as in "1024x768", so a
                             // failure tells its shape; the names have to be unique within the
                             // suite.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace puzzletest
