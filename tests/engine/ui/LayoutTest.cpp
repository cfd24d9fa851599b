/*
 * Checks where layout groups put their children and how size fitters follow them. Each test makes
 * a frame, adds a group and some children, runs a frame and compares the children's screen
 * rectangles; the last one forces the rebuild directly instead. Children start far from any valid
 * place, so a group that did not run is noticed. Screen y points up, so columns and grids that
 * fill downwards give falling y values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestWorld.h"
#include "UiTestScene.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiRuntime.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

using farmtest::TestWorld;

// Compares field by field with a label, so a failure names the side that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << "width";
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << "height";
}

// Children of the given sizes, placed anywhere: the layout decides.
std::vector<RectTransform*> AddChildren(GameObject* parent, const std::vector<Vector2>& sizes) {
    // Names and sibling order follow the index, and groups place children in sibling order, so
    // children[i] is the i-th in the layout unless it is skipped.
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < sizes.size(); ++i) {
        GameObject* child = GameObject::CreateUI("Child" + std::to_string(i), parent->transform());
        child->rectTransform()->sizeDelta = sizes[i];
        child->rectTransform()->anchoredPosition = {-999, 999};
        children.push_back(child->rectTransform());
    }
    return children;
}

// Shares a world, a canvas and the installed UiRuntime among the layout tests. The member order
// matters: w is declared first, so the world exists when MakeCanvas runs for the next member.
class Layouts : public ::testing::Test {
  protected:
    // Runs after both members are initialised, so the canvas is already there when the runtime is
    // installed. The tests rely on it for the layout that happens in Step.
    Layouts() { UiRuntime::Install(w.world()); }

    GameObject* MakeFrame(Rect area) {
        GameObject* frame = GameObject::CreateUI("Frame", canvas->transform());
        Place(frame, area);
        return frame;
    }

    TestWorld w;
    GameObject* canvas = MakeCanvas();
};

TEST_F(Layouts, ARowPutsChildrenSideBySideAlignedInItsRectangle) {
    struct Case {
        Alignment alignment;
        Padding padding;
        float width;
        float firstLeft;             // screen x of the first child
        std::vector<float> bottoms;  // screen y of each child
    };
    // Children 100 x 50, 120 x 60 and 80 x 40, 20 apart: 340 wide. The row is 200 high at y = 500.
    const Case cases[] = {
        {Alignment::UpperLeft, {}, 340, 100, {650, 640, 660}},
        {Alignment::UpperLeft, {10, 0, 5, 0}, 400, 110, {645, 635, 655}},
        {Alignment::MiddleCenter, {}, 400, 130, {575, 570, 580}},
        {Alignment::LowerRight, {}, 400, 160, {500, 500, 500}},
        {Alignment::LowerRight, {0, 10, 0, 4}, 400, 150, {504, 504, 504}},
    };
    // Padding is left, right, top, bottom. Centred in 400, the row starts at 100 + (400 - 340) / 2
    // = 130, and the first child's bottom is 500 + (200 - 50) / 2 = 575. Aligned lower right with
    // 10 and 4 of padding, it starts at 500 - 10 - 340 = 150 with the bottoms at 504.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        GameObject* row = MakeFrame({100, 500, c.width, 200});
        auto* group = row->AddComponent<HorizontalLayoutGroup>();
        group->spacing = 20;
        group->childAlignment = c.alignment;
        group->padding = c.padding;
        const auto children = AddChildren(row, {{100, 50}, {120, 60}, {80, 40}});
        w.Step();
        ExpectRect(ScreenRect(children[0]), {c.firstLeft, c.bottoms[0], 100, 50});
        // The second child begins after 100 + 20, the third after a further 120 + 20, which makes
        // 260.
        ExpectRect(ScreenRect(children[1]), {c.firstLeft + 120, c.bottoms[1], 120, 60});
        ExpectRect(ScreenRect(children[2]), {c.firstLeft + 260, c.bottoms[2], 80, 40});
        Destroy(row);
        w.Step();
    }
}

TEST_F(Layouts, InactiveAndIgnoringChildrenTakeNoPlaceAndOnlyEnabledGroupsMoveChildren) {
    GameObject* row = MakeFrame({0, 0, 1000, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 10;
    const auto children = AddChildren(row, {{100, 100}, {50, 100}, {70, 100}, {30, 100}});
    children[1]->gameObject()->SetActive(false);
    children[2]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    const Rect ignoredBefore = ScreenRect(children[2]);
    w.Step();
    EXPECT_FLOAT_EQ(ScreenRect(children[0]).x, 0);
    // 100 + 10: the two skipped children cost neither their width nor a gap.
    EXPECT_FLOAT_EQ(ScreenRect(children[3]).x, 110);
    ExpectRect(ScreenRect(children[2]), ignoredBefore);

    // While the group is off, a child keeps the position it is given; enabling the group again
    // pulls it back into the row.
    group->SetEnabled(false);
    children[0]->anchoredPosition.x += 300;
    w.Step();
    EXPECT_FLOAT_EQ(ScreenRect(children[0]).x, 300);
    group->SetEnabled(true);
    w.Step();
    EXPECT_FLOAT_EQ(ScreenRect(children[0]).x, 0);
}

TEST_F(Layouts, AGroupThatAppearsAfterStillFramesPlacesItsChildrenTheNextFrame) {
    GameObject* row = MakeFrame({0, 0, 1000, 100});
    const auto children = AddChildren(row, {{100, 100}, {50, 100}});
    GameObject* hidden = MakeFrame({0, 200, 1000, 100});
    hidden->SetActive(false);
    hidden->AddComponent<HorizontalLayoutGroup>();
    const auto hiddenChildren = AddChildren(hidden, {{100, 100}});
    // Lets several frames pass with no active group, so the ones that appear next must be picked
    // up although nothing was being laid out.
    w.Step(3);
    EXPECT_NE(ScreenRect(children[0]).x, 0) << "no group yet";

    // Two ways for a group to appear: a component added to an active object, and an object
    // activated with its group already on it. One frame must be enough for both.
    row->AddComponent<HorizontalLayoutGroup>()->spacing = 10;
    hidden->SetActive(true);
    w.Step();
    EXPECT_FLOAT_EQ(ScreenRect(children[0]).x, 0);
    EXPECT_FLOAT_EQ(ScreenRect(children[1]).x, 110);
    EXPECT_FLOAT_EQ(ScreenRect(hiddenChildren[0]).x, 0);

    // A child moved in from elsewhere joins the row.
    GameObject* stray = AddChildren(canvas, {{30, 100}})[0]->gameObject();
    // The stray first rests outside the row, so only the change of parent can trigger the new
    // layout. Its place is 100 + 10 + 50 + 10 = 170.
    w.Step(3);
    stray->transform()->SetParent(row->transform(), false);
    w.Step();
    EXPECT_FLOAT_EQ(ScreenRect(stray->rectTransform()).x, 170);
}

TEST_F(Layouts, AGroupThatControlsSizesSharesTheRoomAmongFlexibleChildren) {
    GameObject* row = MakeFrame({0, 0, 400, 200});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // From here on the group sets sizes from the layout elements; the 10 x 10 the children are
    // created with no longer counts.
    group->childControlWidth = group->childControlHeight = true;
    const auto children = AddChildren(row, {{10, 10}, {10, 10}, {10, 10}});
    for (RectTransform* child : children) {
        auto* element = child->gameObject()->AddComponent<LayoutElement>();
        element->preferredWidthOverride = 100;
        element->preferredHeightOverride = 30;
    }
    children[2]->gameObject()->GetComponent<LayoutElement>()->flexibleWidthOverride = 1;
    w.Step();
    // 100 over the preferred 300 goes to the one flexible child; heights are the preferred ones.
    ExpectRect(ScreenRect(children[0]), {0, 170, 100, 30});
    // The flexible child gets its preferred 100 plus the spare 100. Heights stay at 30 and sit at
    // the top of the row, at 200 - 30 = 170.
    ExpectRect(ScreenRect(children[2]), {200, 170, 200, 30});

    // Forced expansion raises a child's flexibility to at least 1. Each gets 100 + 33.3, so the
    // third starts at 266.7, and the heights fill the full 200.
    group->childForceExpandWidth = group->childForceExpandHeight = true;
    w.Step();
    // Now every child is flexible: 1 + 1 + 1 share the 100 (the third child's own 1 is not added).
    ExpectRect(ScreenRect(children[0]), {0, 0, 100 + 100.f / 3, 200});
    ExpectRect(ScreenRect(children[2]), {2 * (100 + 100.f / 3), 0, 100 + 100.f / 3, 200});

    // Less room than preferred: every child shrinks alike (minimum 0).
    row->rectTransform()->sizeDelta.x = 150;
    w.Step();
    // The three preferred widths add up to 300 and 150 is available, so each child gets 50 and the
    // second starts at 50.
    ExpectRect(ScreenRect(children[1]), {50, 0, 50, 200});
}

TEST_F(Layouts, AColumnStacksChildrenFromTheTopAndAFitterTakesItsHeight) {
    GameObject* column = MakeFrame({100, 100, 200, 600});
    column->rectTransform()->pivot = {0, 1};  // grows downwards from its top edge at 700
    // The position refers to the pivot, so after moving the pivot to the top-left corner it has to
    // be set again to keep the frame in the same place.
    column->rectTransform()->anchoredPosition = {100, 700};
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding = {0, 0, 20, 10};
    group->childAlignment = Alignment::UpperCenter;
    const auto children = AddChildren(column, {{80, 100}, {120, 50}});
    w.Step();
    // From the top edge at 700: 20 of padding and 100 of height put the first bottom at 580; 10 of
    // spacing and 50 more put the second at 520. Each child is centred on its own in the 200 of
    // width: 100 + (200 - 80) / 2 = 160.
    ExpectRect(ScreenRect(children[0]), {160, 580, 80, 100});
    ExpectRect(ScreenRect(children[1]), {140, 520, 120, 50});

    column->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    w.Step();
    EXPECT_FLOAT_EQ(column->rectTransform()->rect().height, 20 + 100 + 10 + 50 + 10);
    // The column shrinks from 600 to 190, but its pivot is on the top edge, so that edge and the
    // children under it stay put.
    ExpectRect(ScreenRect(children[1]), {140, 520, 120, 50});
}

TEST_F(Layouts, AGridFillsFixedColumnsFromItsStartCorner) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Alignment alignment;
        // Screen position of children 0, 1, 3 and 6 (of seven).
        Vector2 first, second, fourth, last;
    };
    using Corner = GridLayoutGroup::Corner;
    using Axis = GridLayoutGroup::Axis;
    // Cells 100 x 50, 10 apart across and 20 down, 3 columns, in a 400 x 600 frame at (0, 0).
    const Case cases[] = {
        {Corner::UpperLeft, Axis::Horizontal, Alignment::UpperLeft, {0, 550}, {110, 550}, {0, 480}, {0, 410}},
        {Corner::UpperRight,
         Axis::Horizontal,
         Alignment::UpperLeft,
         {220, 550},
         {110, 550},
         {220, 480},
         {220, 410}},
        {Corner::LowerLeft, Axis::Horizontal, Alignment::UpperLeft, {0, 410}, {110, 410}, {0, 480}, {0, 550}},
        {Corner::UpperLeft, Axis::Vertical, Alignment::UpperLeft, {0, 550}, {0, 480}, {110, 550}, {220, 550}},
        {Corner::UpperLeft,
         Axis::Horizontal,
         Alignment::MiddleCenter,
         {40, 345},
         {150, 345},
         {40, 275},
         {40, 205}},
    };
    // Seven cells in three columns make three rows, a block of 320 x 190. Alignment places the
    // block and the corner chooses where filling begins inside it: from the upper right, child 0
    // is at 320 - 100 = 220, not at the frame's edge. Centred, the block starts at (400 - 320) / 2
    // = 40 and (600 - 190) / 2 = 205.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.corner) << " " << static_cast<int>(c.axis)
                                        << " " << static_cast<int>(c.alignment));
        GameObject* frame = MakeFrame({0, 0, 400, 600});
        auto* grid = frame->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 20};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.alignment;
        // The children's own 30 x 30 must give way to the cell size. With a vertical axis they
        // fill a column of three first, so child 3 opens the second column.
        const auto children = AddChildren(frame, std::vector<Vector2>(7, Vector2{30, 30}));
        w.Step();
        ExpectRect(ScreenRect(children[0]), {c.first.x, c.first.y, 100, 50});
        ExpectRect(ScreenRect(children[1]), {c.second.x, c.second.y, 100, 50});
        ExpectRect(ScreenRect(children[3]), {c.fourth.x, c.fourth.y, 100, 50});
        ExpectRect(ScreenRect(children[6]), {c.last.x, c.last.y, 100, 50});
        Destroy(frame);
        w.Step();
    }
}

TEST_F(Layouts, AFlexibleGridFitsAsManyColumnsAsTheWidthHolds) {
    GameObject* frame = MakeFrame({0, 0, 335, 600});
    auto* grid = frame->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->padding = {5, 0, 0, 0};
    const auto children = AddChildren(frame, std::vector<Vector2>(4, Vector2{1, 1}));
    w.Step();
    // 5 + 3 x 100 + 2 x 10 = 325 <= 335: three columns, the fourth child starts the next row.
    EXPECT_FLOAT_EQ(ScreenRect(children[2]).x, 225);
    // One row down: 600 - 50 - 10 - 50 = 490. Two rows ask for 2 x 50 + 10 = 110, without vertical
    // padding.
    ExpectRect(ScreenRect(children[3]), {5, 490, 100, 50});
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 110);
}

TEST_F(Layouts, SizesAskedOfNestedGroupsReachAFitterAtTheTop) {
    // A scrolling page: a column that fits its height to a header and a grid of seven cells.
    GameObject* page = MakeFrame({0, 0, 500, 10});
    auto* column = page->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    column->padding = {0, 0, 30, 0};
    // The frame's height of 10 is a placeholder that the fitter has to replace. That needs the
    // grid's preferred height first, so sizes must travel up from the nested group before the page
    // is fitted, all within the single step below.
    page->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    GameObject* header = GameObject::CreateUI("Header", page->transform());
    header->AddComponent<LayoutElement>()->preferredHeightOverride = 100;
    GameObject* banners = GameObject::CreateUI("Banners", page->transform());
    auto* grid = banners->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 50};
    grid->spacing = {10, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    AddChildren(banners, std::vector<Vector2>(7, Vector2{1, 1}));
    w.Step();
    // Four rows of two: 4 x 50 + 3 x 20 = 260.
    EXPECT_FLOAT_EQ(banners->rectTransform()->rect().height, 260);
    // The column stretches the grid object to the full 500, although two cells and their gap need
    // just 410.
    EXPECT_FLOAT_EQ(banners->rectTransform()->rect().width, 500);
    EXPECT_FLOAT_EQ(page->rectTransform()->rect().height, 30 + 100 + 260);
}

// Stands outside the fixture because it needs neither UiRuntime nor a step: the call itself must
// place the second child at 100 + 5.
TEST(LayoutRebuild, ForcingARebuildPlacesChildrenWithoutAFrame) {
    TestWorld w;
    GameObject* row = GameObject::CreateUI("Row", MakeCanvas()->transform());
    Place(row, {0, 0, 300, 100});
    row->AddComponent<HorizontalLayoutGroup>()->spacing = 5;
    const auto children = AddChildren(row, {{100, 100}, {100, 100}});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());
    EXPECT_FLOAT_EQ(ScreenRect(children[1]).x, 105);
}

}  // namespace
}  // namespace uitest
