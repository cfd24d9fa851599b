/*
 * Checks how FlipLayout mirrors a container for right-to-left languages. The fixture's Speak picks
 * the direction first, then Build makes a layout from a recipe, and the test reads the finished
 * rectangles. What is mirrored depends on the container: a plain one mirrors its children, a grid
 * changes its starting corner, a row reverses its children and a column changes only its
 * alignment. The last test adds a component that positions itself later, to see that the mirror
 * survives it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LanguageFixture.h"
#include "core/FlipLayout.h"
#include "core/FlipParams.h"
#include "core/UniversalRectTransfromToScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace RiloCore;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Alignment;
using Corner = engine::ui::GridLayoutGroup::Corner;

namespace {

// The pivot is centred in height and y is 25 for every child, so a mirror that touched the
// vertical axis would show.
GameObject* Child(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                  float pivotX, float x) {
    GameObject* child = GameObject::CreateUI(name, parent.transform());
    engine::RectTransform* rect = child->rectTransform();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = {pivotX, 0.5f};
    rect->anchoredPosition = {x, 25};
    return child;
}

// Built as a scene recipe builds: the fields are set before the components wake.
GameObject* Build(const std::function<void(GameObject&)>& recipe) {
    return engine::Instantiate(engine::ObjectTemplate{"Layout", true, recipe});
}

// Corners of a screen: pinned left, pinned right, centred, stretched, and children that keep parts.
void Corners(GameObject& root) {
    Child(root, "Left", {0, 1}, {0, 1}, 0, 36);
    Child(root, "Right", {1, 1}, {1, 1}, 1, -36);
    // The pivot is off centre on purpose: 0.3 must become 0.7, whereas 0.5 would look the same
    // either way.
    Child(root, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, 0.3f, 40);
    Child(root, "Stretched", {0, 0}, {1, 1}, 0.5f, 10);
    // From here on the children share anchor 0, pivot 0.2 and x 50, and differ only in the flag
    // that holds one part back. A full mirror would give anchor 1, pivot 0.8 and x -50.
    Child(root, "KeepsPivot", {0, 0}, {0, 0}, 0.2f, 50)->AddComponent<FlipParams>()->param.dontChangePivot =
        true;
    Child(root, "KeepsAnchor", {0, 0}, {0, 0}, 0.2f, 50)->AddComponent<FlipParams>()->param.dontChangeAnchor =
        true;
    Child(root, "KeepsPlace", {0, 0}, {0, 0}, 0.2f, 50)
        ->AddComponent<FlipParams>()
        ->param.dontChangePosition = true;
    Child(root, "Untouched", {0, 0}, {0, 0}, 0.2f, 50)->AddComponent<FlipParams>()->param.dontFlip = true;
    // Made with Create and not CreateUI, to check that a child which is no UI object does not
    // upset the mirroring of the others.
    GameObject::Create("NoRectangle", root.transform());
    root.AddComponent<FlipLayout>();
}

// Horizontal values only, since the mirror leaves the vertical ones alone.
struct ChildAfter {
    const char* name;
    float anchorMinX, anchorMaxX, pivotX, x;
};

// Children are looked up by name, so the order of the list does not matter, but each name must
// exist under root.
void ExpectChildren(GameObject& root, const std::vector<ChildAfter>& expected) {
    for (const ChildAfter& e : expected) {
        SCOPED_TRACE(e.name);
        const engine::RectTransform* rect = root.transform()->Find(e.name)->gameObject()->rectTransform();
        EXPECT_FLOAT_EQ(rect->anchorMin.x, e.anchorMinX);
        EXPECT_FLOAT_EQ(rect->anchorMax.x, e.anchorMaxX);
        EXPECT_NEAR(rect->pivot.x, e.pivotX, 1e-6);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, e.x);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 25);
    }
}

using Flip = languagetest::LanguageFixture;

// Mirroring gives 1 - anchorMax as the new left anchor, 1 - anchorMin as the right one, 1 - pivot
// and -x. "Left" goes from anchors 0, pivot 0, x 36 to 1, 1, -36; "Stretched" keeps its anchors 0
// and 1, because they swap places, and only its x changes sign.
TEST_F(Flip, APlainContainerMirrorsItsDirectChildrenInARightToLeftLanguage) {
    Speak(true);
    GameObject* root = Build(Corners);
    EXPECT_TRUE(root->GetComponent<FlipLayout>()->flipped());
    ExpectChildren(*root, {
                              {"Left", 1, 1, 1, -36},
                              {"Right", 0, 0, 0, 36},
                              {"Centre", 0.5f, 0.5f, 0.7f, -40},
                              {"Stretched", 0, 1, 0.5f, -10},
                              {"KeepsPivot", 1, 1, 0.2f, -50},
                              {"KeepsAnchor", 0, 0, 0.8f, -50},
                              {"KeepsPlace", 1, 1, 0.8f, 50},
                              {"Untouched", 0, 0, 0.2f, 50},
                          });
}

// The values expected here are the ones Corners sets, so any stray change fails.
TEST_F(Flip, NothingChangesInALeftToRightLanguage) {
    Speak(false);
    GameObject* root = Build(Corners);
    EXPECT_FALSE(root->GetComponent<FlipLayout>()->flipped());
    ExpectChildren(*root, {
                              {"Left", 0, 0, 0, 36},
                              {"Right", 1, 1, 1, -36},
                              {"Centre", 0.5f, 0.5f, 0.3f, 40},
                              {"KeepsPivot", 0, 0, 0.2f, 50},
                          });
}

// Left and right swap in the starting corner while upper and lower stay. The alignment follows
// only with gridChildAlignment set: MiddleLeft then becomes MiddleRight.
TEST_F(Flip, AGridStartsFromTheOtherCornerAndMirrorsItsAlignmentOnlyWhenAsked) {
    Speak(true);
    struct GridCase {
        Corner before, after;
        bool gridChildAlignment;
        Alignment alignmentAfter;
    };
    const std::vector<GridCase> cases = {
        {Corner::UpperLeft, Corner::UpperRight, false, Alignment::MiddleLeft},
        {Corner::UpperRight, Corner::UpperLeft, false, Alignment::MiddleLeft},
        {Corner::LowerLeft, Corner::LowerRight, true, Alignment::MiddleRight},
        {Corner::LowerRight, Corner::LowerLeft, true, Alignment::MiddleRight},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        GameObject* root = Build([&](GameObject& object) {
            auto* grid = object.AddComponent<engine::ui::GridLayoutGroup>();
            grid->startCorner = c.before;
            grid->childAlignment = Alignment::MiddleLeft;
            Child(object, "Cell", {0, 1}, {0, 1}, 0, 30);
            object.AddComponent<FlipLayout>()->gridChildAlignment = c.gridChildAlignment;
        });
        const auto* grid = root->GetComponent<engine::ui::GridLayoutGroup>();
        EXPECT_EQ(grid->startCorner, c.after);
        EXPECT_EQ(grid->childAlignment, c.alignmentAfter);
        // The group places its children; they are not mirrored one by one.
        EXPECT_FLOAT_EQ(root->transform()->GetChild(0)->gameObject()->rectTransform()->anchoredPosition.x,
                        30);
    }
}

TEST_F(Flip, ARowRunsTheOtherWayAndAColumnOnlyMirrorsItsAlignment) {
    Speak(true);
    // Joins the children's names in sibling order, so "dcba" means the row was reversed.
    const auto names = [](GameObject* root) {
        std::string order;
        for (int i = 0; i < root->transform()->childCount(); ++i)
            order += root->transform()->GetChild(i)->gameObject()->name();
        return order;
    };
    const auto group = [](bool row) {
        // The flag is captured by value because this inner function outlives the call that made
        // it.
        return [row](GameObject& object) {
            // The two branches yield different pointer types, so one is cast to the shared base to
            // give the expression a single type.
            engine::ui::LayoutGroup* layout =
                row ? static_cast<engine::ui::LayoutGroup*>(
                          object.AddComponent<engine::ui::HorizontalLayoutGroup>())
                    : object.AddComponent<engine::ui::VerticalLayoutGroup>();
            layout->childAlignment = Alignment::LowerLeft;
            for (const char* name : {"a", "b", "c", "d"}) GameObject::CreateUI(name, object.transform());
            object.AddComponent<FlipLayout>();
        };
    };
    GameObject* row = Build(group(true));
    EXPECT_EQ(names(row), "dcba");
    EXPECT_EQ(row->GetComponent<engine::ui::LayoutGroup>()->childAlignment, Alignment::LowerRight);
    GameObject* column = Build(group(false));
    // Reversing a column would turn it upside down, so its order stays although its alignment is
    // mirrored from left to right.
    EXPECT_EQ(names(column), "abcd");
    EXPECT_EQ(column->GetComponent<engine::ui::LayoutGroup>()->childAlignment, Alignment::LowerRight);
}

// The home button's place sets its position for the screen on its first frame, after the mirror.
TEST_F(Flip, APositionSetForTheScreenKeepsTheMirror) {
    Speak(true);
    GameObject* root = Build([](GameObject& object) {
        GameObject* place = Child(object, "Place", {0, 1}, {0, 1}, 0, 36);
        auto* placement = place->AddComponent<UniversalRectTransfromToScreen>();
        // The same position is given for all six screen shapes, so the outcome does not depend on
        // the test's screen.
        const engine::Vector2 corner{36, -36};
        placement->SetPlacements({.positionPortrait = corner,
                                  .positionTall = corner,
                                  .positionVeryTall = corner,
                                  .positionLandscape = corner,
                                  .positionWide = corner,
                                  .positionVeryWide = corner});
        object.AddComponent<FlipLayout>();
    });
    // The component writes its position during these frames, after the mirror has been applied.
    w.Step(2);
    const engine::RectTransform* place = root->transform()->GetChild(0)->gameObject()->rectTransform();
    EXPECT_FLOAT_EQ(place->anchorMin.x, 1);
    // Child set y to 25, so -36 proves that the component did write its position. The negative x
    // proves that it kept the mirror; a plain write would have left 36.
    EXPECT_EQ(place->anchoredPosition, Vector2(-36, -36));
}

}  // namespace
