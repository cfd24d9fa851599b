/*
 * Checks the geometry and the hierarchy rules of transforms, with expected values that can be
 * worked out by hand. The first tests convert between local and world space through a parent's
 * scale, rotation and position, then cover reparenting, sibling order and lookups. The
 * RectTransform tests add anchors, pivot and size, from which both the rectangle and the local
 * position are derived. Each test builds its own small hierarchy in a fresh TestWorld, and
 * positions are compared through ExpectNear, because rotations leave small rounding errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

using namespace engine;
using farmtest::TestWorld;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

TEST(Transforms, WorldPositionThroughRotationAndScale) {
    TestWorld w;
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition({100, 50});
    parent->transform()->SetLocalRotation(90);
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({10, 0});
    // The parent applies scale, then rotation, then position: (10, 0) becomes (20, 0), a quarter
    // turn counterclockwise makes it (0, 20), and adding (100, 50) gives (100, 70).
    ExpectNear(child->transform()->position(), {100, 70, 0});
    EXPECT_NEAR(child->transform()->rotation(), 90, 1e-4);
    ExpectNear(child->transform()->InverseTransformPoint({100, 70}), {0, 0});
    // The same path backwards: (90, 50) lies (-10, 0) from the parent, turning back gives (0, 10),
    // and dividing by the scale of 2 gives (0, 5).
    child->transform()->SetPosition({90, 50});
    ExpectNear(child->transform()->localPosition(), {0, 5});
}

TEST(Transforms, MirroringFlipsLocalX) {
    TestWorld w;
    GameObject* parent = GameObject::Create("P");
    parent->transform()->SetLocalScale({-1, 1, 1});
    GameObject* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({30, 5});
    ExpectNear(child->transform()->position(), {-30, 5});
}

TEST(Transforms, SetParentKeepsOrResetsTheWorldPosition) {
    TestWorld w;
    GameObject* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({100, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    GameObject* moving = GameObject::Create("M");
    moving->transform()->SetLocalPosition({140, 20});
    // By default the world placement is kept and the local values are recomputed: (140 - 100) / 2
    // = 20, 20 / 2 = 10, and a scale of 1 / 2.
    moving->transform()->SetParent(a->transform());
    ExpectNear(moving->transform()->position(), {140, 20});
    ExpectNear(moving->transform()->localPosition(), {20, 10});
    ExpectNear(moving->transform()->localScale(), {0.5f, 0.5f, 1});

    GameObject* other = GameObject::Create("O");
    // With false the local values stay as they are, so the object jumps to its new parent's
    // origin.
    other->transform()->SetParent(a->transform(), false);
    ExpectNear(other->transform()->localPosition(), {0, 0});
    ExpectNear(other->transform()->position(), {100, 0});
}

TEST(Transforms, RefusesCycles) {
    TestWorld w;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    // B is already below A, so this would close a loop. The call is refused with a logged error
    // and both parent links stay as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "child of itself"));
}

TEST(Transforms, SiblingOrderAndLookups) {
    TestWorld w;
    GameObject* root = GameObject::Create("Root");
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, root->transform());
    Transform* t = root->transform();
    // Moves "c" to the front, giving c, a, b.
    t->GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(t->GetChild(0)->gameObject()->name(), "c");
    // An index past the end is clamped to the last place, which restores a, b, c.
    t->GetChild(0)->SetSiblingIndex(99);
    EXPECT_EQ(t->GetChild(2)->gameObject()->name(), "c");
    EXPECT_EQ(t->Find("b")->GetSiblingIndex(), 1);
    GameObject::Create("deep", t->Find("b"))->SetActive(false);
    // A path lookup from a transform does find inactive objects, unlike the search by name in
    // GameObject::Find below.
    EXPECT_NE(t->Find("b/deep"), nullptr);
    EXPECT_EQ(t->Find("b/none"), nullptr);
    EXPECT_EQ(GameObject::Find("deep"), nullptr);  // inactive objects are not found by name
    EXPECT_NE(GameObject::Find("c"), nullptr);
}

TEST(Transforms, ComponentLookupsIncludeInactiveOnlyWhenAsked) {
    TestWorld w;
    struct Tag : Component {};
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    hidden->AddComponent<Tag>();
    hidden->SetActive(false);
    GameObject::Create("Shown", root->transform())->AddComponent<Tag>();
    EXPECT_EQ(root->GetComponentsInChildren<Tag>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(true).size(), 2u);
    // Hidden was created before Shown, so it comes first once inactive objects are included.
    EXPECT_EQ(root->GetComponentInChildren<Tag>(true)->gameObject(), hidden);
    // The search upwards begins at the object itself, not at its parent.
    EXPECT_EQ(hidden->transform()->GetComponentInParent<Transform>(), hidden->transform());
}

TEST(RectTransforms, AnchorsAndPivotAgainstTheParentRectangle) {
    TestWorld w;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    RectTransform* root = canvas->rectTransform();
    root->sizeDelta = {2048, 945};
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expectedRect;
        Vector3 expectedLocal;
    };
    // The size is the anchor span times the parent's size plus sizeDelta, and the rectangle starts
    // at minus pivot times size. For the third case the width is 2048 - 100 = 1948 and x is -974.
    // Local positions are measured from the parent's centre, so the parent's top edge is at 472.5
    // and its left edge at -1024.
    const Case cases[] = {
        // centred box
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}, {0, 0}},
        // bottom-left corner, pivot at its own corner
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, {0, 0, 200, 100}, {-1024 + 10, -472.5f + 20}},
        // stretched over the parent with a 50-pixel margin each side
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, {-974, -422.5f, 1948, 845}, {0, 0}},
        // stretched horizontally along the top
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}, {-1024, -80, 2048, 80}, {0, 472.5f - 10}},
    };
    for (const Case& c : cases) {
        GameObject* child = GameObject::CreateUI("Child", root);
        RectTransform* r = child->rectTransform();
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->anchoredPosition = c.anchoredPosition;
        r->sizeDelta = c.sizeDelta;
        // Compared exactly, which works because these sizes and halves have exact float values.
        EXPECT_EQ(r->rect(), c.expectedRect);
        ExpectNear(r->localPosition(), c.expectedLocal);
    }
}

TEST(RectTransforms, WorldCornersAndSettingLocalPositionMovesTheAnchoredPosition) {
    TestWorld w;
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->rectTransform()->sizeDelta = {1000, 500};
    canvas->transform()->SetLocalPosition({500, 250});
    GameObject* box = GameObject::CreateUI("Box", canvas->transform());
    RectTransform* r = box->rectTransform();
    r->sizeDelta = {100, 50};
    r->SetLocalRotation(90);
    const auto corners = r->GetWorldCorners();
    // The corner lies (-50, -25) from the box's centre. The quarter turn makes that (25, -50), and
    // the centre at (500, 250) brings it to (525, 200).
    ExpectNear(corners[0], {525, 200});  // bottom-left of the box, turned a quarter
    ExpectNear(corners[2], {475, 300});
    r->anchorMin = r->anchorMax = {0, 0};
    // The anchor is now the canvas's bottom-left corner, at (-500, -250) from its centre. Reaching
    // (-400, -200) therefore needs an anchored position of (100, 50).
    r->SetLocalPosition({-400, -200});
    EXPECT_EQ(r->anchoredPosition, Vector2(100, 50));
    // Axis 0 is the horizontal one.
    r->SetSizeWithCurrentAnchors(0, 300);
    EXPECT_EQ(r->rect().width, 300);
}

}  // namespace
