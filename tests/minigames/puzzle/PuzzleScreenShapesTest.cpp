#include <gtest/gtest.h>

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
        EXPECT_TRUE(screen.Contains(parts[i].rect.min()) && screen.Contains(parts[i].rect.max()))
            << parts[i].name << " leaves the screen";
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].rect.Overlaps(parts[j].rect))
                << parts[i].name << " overlaps " << parts[j].name;
    }

    const engine::Transform* row = engine::GameObject::Find("Row")->transform();
    std::vector<engine::Rect> bubbles;
    for (int i = 0; i < row->childCount(); ++i) {
        if (row->GetChild(i)->gameObject()->activeSelf())
            bubbles.push_back(OnScreen(row->GetChild(i)->gameObject()));
    }
    ASSERT_GE(bubbles.size(), 2u);
    std::vector<float> gaps;
    for (size_t i = 1; i < bubbles.size(); ++i) gaps.push_back(bubbles[i].x - bubbles[i - 1].max().x);
    for (float gap : gaps) EXPECT_NEAR(gap, gaps.front(), 1.0f);
    EXPECT_GT(gaps.front(), 0.2f * bubbles.front().width) << "the bubbles huddle in the middle";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PuzzleScreenShapes,
                         ::testing::Values(Shape{1920, 1080}, Shape{2400, 1080}, Shape{1024, 768},
                                           Shape{2048, 1536}, Shape{800, 480}, Shape{1080, 1920}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace puzzletest
