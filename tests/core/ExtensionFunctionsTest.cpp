/*
 * Checks the list and rectangle helpers of ExtensionFunctions. Fixed results are compared with
 * worked tables, while the two random helpers are run many times and judged by the spread of what
 * comes out. Tests that build game objects or read the log make a TestWorld first, which lasts for
 * that test alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/ExtensionFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

using namespace RiloCore;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;
using Lists = std::vector<std::vector<int>>;

namespace {

// Each list first gets a run of size / listsAmount items, then the leftovers are dealt one per
// list from the front. For 8 into 3 the runs are {1, 2}, {3, 4}, {5, 6}; 7 then goes to the first
// list and 8 to the second.
TEST(Split, RunsFirstThenTheRestRoundRobin) {
    struct Case {
        std::vector<int> items;
        int listsAmount;
        Lists expected;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6, 7}, 3, {{1, 2, 7}, {3, 4}, {5, 6}}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, 3, {{1, 2, 7}, {3, 4, 8}, {5, 6}}},
        {{1, 2, 3, 4, 5, 6}, 3, {{1, 2}, {3, 4}, {5, 6}}},
        {{1, 2}, 3, {{1}, {2}, {}}},
        {{}, 2, {{}, {}}},
        // Equal items are all kept, each in one list.
        {{4, 4, 4, 4}, 3, {{4, 4}, {4}, {4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items.size() << " into " << c.listsAmount);
        EXPECT_EQ(ExtensionFunctions::Split(c.items, c.listsAmount), c.expected);
    }
}

TEST(Split, NoListsIsAnError) {
    farmtest::TestWorld w;
    EXPECT_TRUE(ExtensionFunctions::Split(std::vector<int>{1, 2}, 0).empty());
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "listsAmount [0]"));
}

TEST(Shuffle, KeepsTheItemsAndGivesEveryOrderAlike) {
    farmtest::TestWorld w;
    std::vector<int> empty, single{5};
    ExtensionFunctions::Shuffle(empty);
    ExtensionFunctions::Shuffle(single);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{5});

    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 6000;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> list{1, 2, 3};
        ExtensionFunctions::Shuffle(list);
        ++seen[list];
    }
    // All 3! = 6 orders must turn up. The tolerance of 90 below is about three times the usual
    // spread, yet less than the 111 by which a biased shuffle would miss.
    ASSERT_EQ(seen.size(), 6u);
    // About 1000 each, give or take 29; swapping with any index instead would give 889 or 1111.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 90);
}

// A quarter turn makes the 10 by 20 child 20 wide and 10 high. The parent's scale of 2 makes that
// 40 by 20 around (100, 50), so x runs from 80 to 120 and y from 40 to 60.
TEST(GetBounds, TheWorldBoxAroundTheCornersOfATurnedRectangle) {
    farmtest::TestWorld w;
    GameObject* parent = GameObject::CreateUI("Parent");
    parent->transform()->SetPosition({100, 50, 5});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::CreateUI("Child", parent->transform());
    child->rectTransform()->sizeDelta = {10, 20};
    child->transform()->SetLocalRotation(90);
    const Bounds bounds = ExtensionFunctions::GetBounds(*child->rectTransform());
    EXPECT_NEAR(bounds.min.x, 80, 1e-3);
    EXPECT_NEAR(bounds.max.x, 120, 1e-3);
    EXPECT_NEAR(bounds.min.y, 40, 1e-3);
    EXPECT_NEAR(bounds.max.y, 60, 1e-3);
    EXPECT_EQ(bounds.min.z, 5);
    EXPECT_EQ(bounds.max.z, 5);
}

TEST(GetBounds, BoxesThatOnlyTouchIntersect) {
    const Bounds a{{0, 0, 0}, {10, 10, 0}};
    EXPECT_TRUE(a.Intersects({{10, 10, 0}, {20, 20, 0}}));
    EXPECT_TRUE(a.Intersects({{-5, 2, 0}, {0, 3, 0}}));
    // Limits are inclusive, but a gap of 0.01 on one axis is enough to miss.
    EXPECT_FALSE(a.Intersects({{10.01f, 0, 0}, {20, 10, 0}}));
    EXPECT_FALSE(a.Intersects({{0, 0, 1}, {10, 10, 1}}));
}

TEST(GetRandomPointInside, StaysInsideTheRectangleAtItsDepthAndSpreadsOverIt) {
    farmtest::TestWorld w;
    GameObject* area = GameObject::CreateUI("Area");
    area->rectTransform()->sizeDelta = {200, 100};
    area->transform()->SetPosition({500, 300, 4});
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 500; ++i) {
        const Vector3 p = ExtensionFunctions::GetRandomPointInside(*area->rectTransform());
        ASSERT_GE(p.x, 400);
        ASSERT_LE(p.x, 600);
        ASSERT_GE(p.y, 250);
        ASSERT_LE(p.y, 350);
        ASSERT_EQ(p.z, 4);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Each strip is a twentieth of its side, so 500 evenly spread points will practically never
    // all miss one.
    EXPECT_LT(minX, 410);
    EXPECT_GT(maxX, 590);
    EXPECT_LT(minY, 255);
    EXPECT_GT(maxY, 345);
}

}  // namespace
