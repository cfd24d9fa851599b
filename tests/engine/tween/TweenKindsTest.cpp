/*
 * Tests what each kind of tween writes: world or local position, single axes, relative moves,
 * scale, rotation, and plain values handed to a callback. Tweens are started on objects in a
 * TweenWorld, Step runs a number of frames at 60 a second, and the results are read from the
 * transform or from the captured variables. Values in the middle of a run are compared with a
 * tolerance, while most end values must match exactly.
 */
#include <gtest/gtest.h>

#include "TweenWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace engine;
using farmtest::TweenWorld;

namespace {

// Compares each axis with a tolerance, for results that went through the parent's transform or
// stopped partway.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TweenKinds, MoveTweensDriveTheirPartOfThePositionOnly) {
    TweenWorld w;
    GameObject* parent = GameObject::Create("Barn");
    parent->transform()->SetLocalPosition({100, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    GameObject* world = GameObject::Create("World", parent->transform());
    GameObject* local = GameObject::Create("Local", parent->transform());
    GameObject* lanes = GameObject::Create("Lanes");
    lanes->transform()->SetLocalPosition({1, 2, 3});
    GameObject* by = GameObject::Create("By");
    by->transform()->SetLocalPosition({3, 4, 0});

    Tween::Move(world, {110, 20, 0}, 0.3);
    Tween::MoveLocal(local, {7, 8, 9}, 0.3);
    Tween::MoveLocalX(lanes, 50, 0.3);
    // The Y move ends after 12 frames and the X move after 18. If either wrote the whole position,
    // it would undo the other or the z of 3, which no tween touches.
    Tween::MoveLocalY(lanes, -50, 0.2);  // on the same object at once: each keeps to its own lane
    Tween::MoveBy(by, {10, -1, 0}, 0.3);
    w.Step(3);
    by->transform()->SetLocalPosition({3, 4, 0});  // no effect: "by" counts from where the tween began
    w.Step(15);

    ExpectNear(world->transform()->position(), {110, 20, 0});
    // The parent sits at x = 100 with scale 2, so the world target (110, 20) is (10 / 2, 20 / 2) =
    // (5, 10) locally.
    ExpectNear(world->transform()->localPosition(), {5, 10, 0});
    EXPECT_EQ(local->transform()->localPosition(), (Vector3{7, 8, 9}));
    EXPECT_EQ(lanes->transform()->localPosition(), (Vector3{50, -50, 3}));
    // Start plus offset: (3 + 10, 4 - 1) = (13, 3).
    EXPECT_EQ(by->transform()->localPosition(), (Vector3{13, 3, 0}));
}

// The explicit start replaces the object's own position of zero, and the offset is added to it: y
// goes from 1 to 1 + 5 = 6.
TEST(TweenKinds, MoveByWithAnExplicitFromAddsToIt) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    Tween::MoveBy(o, {0, 5, 0}, 0.1).From(Vector3{1, 1, 0});
    w.Step(6);
    EXPECT_EQ(o->transform()->localPosition(), (Vector3{1, 6, 0}));
}

// The parent's scale and rotation differ from the defaults, so a tween that worked in world space
// would give other numbers. Halfway, scale x is 1 + 0.5 / 2 = 1.25 and the angle is 45.
TEST(TweenKinds, ScaleAndRotationAreLocal) {
    TweenWorld w;
    GameObject* parent = GameObject::Create("Barn");
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetLocalRotation(30);
    GameObject* o = GameObject::Create("Hen", parent->transform());
    Tween::Scale(o, {1.5f, 0.5f, 1}, 0.3).SetEase(Ease::Linear);
    Tween::RotateZ(o, 90, 0.3).SetEase(Ease::Linear);
    w.Step(9);
    ExpectNear(o->transform()->localScale(), {1.25f, 0.75f, 1});
    EXPECT_NEAR(o->transform()->localRotation(), 45.f, 1e-4f);
    w.Step(9);
    EXPECT_EQ(o->transform()->localScale(), (Vector3{1.5f, 0.5f, 1}));
    EXPECT_EQ(o->transform()->localRotation(), 90.f);
}

TEST(TweenKinds, ValueTweensCallBackWithTheValueOfEachStep) {
    TweenWorld w;
    GameObject* owner = GameObject::Create("Owner");
    float f = -1;
    Vector2 v2;
    Vector3 v3;
    Color color = Color::white();
    int calls = 0;
    // Chosen so that -7.3 + (0.1 - -7.3) * 1 is not 0.1 in floats: the end value is set, not computed.
    Tween::Value(owner, -7.3f, 0.1f, 0.1, [&](float v) {
        f = v;
        ++calls;
    }).SetEase(Ease::Linear);
    Tween::Value(owner, Vector2{0, 0}, Vector2{6, -6}, 0.1, [&](Vector2 v) { v2 = v; }).SetEase(Ease::Linear);
    Tween::Value(owner, Vector3{1, 1, 1}, Vector3{1, 1, 7}, 0.1, [&](Vector3 v) {
        v3 = v;
    }).SetEase(Ease::Linear);
    Tween::Value(owner, Color::white(), Color::clear(), 0.1, [&](Color c) {
        color = c;
    }).SetEase(Ease::Linear);
    // 0.1 seconds are 6 frames, so this is the middle: -7.3 + 7.4 / 2 = -3.6 for the float. The
    // colour fades in its red channel as well as in alpha, since clear is zero in both.
    w.Step(3);
    EXPECT_NEAR(f, -3.6f, 1e-5f);
    EXPECT_NEAR(v2.x, 3.f, 1e-5f);
    EXPECT_NEAR(v2.y, -3.f, 1e-5f);
    EXPECT_NEAR(v3.z, 4.f, 1e-5f);
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);
    EXPECT_NEAR(color.r, 0.5f, 1e-5f);
    w.Step(3);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(v2, (Vector2{6, -6}));
    EXPECT_EQ(v3, (Vector3{1, 1, 7}));
    EXPECT_EQ(color, Color::clear());
    w.Step(3);
    EXPECT_EQ(calls, 6) << "one call a step, none after the end";
}

// The ratio is the eased value, not the elapsed time, so it may pass 1. The position read inside
// the callback already matches it, which shows that the update comes after the step's write.
TEST(TweenKinds, OnUpdateGetsTheRatioBetweenFromAndTo) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    o->transform()->SetLocalPosition({2, 0, 0});
    std::vector<std::pair<float, float>> seen;  // ratio, position after the step
    Tween::MoveLocalX(o, 12, 0.1).SetEase(Ease::OutBack).OnUpdate([&](float ratio) {
        seen.emplace_back(ratio, o->transform()->localPosition().x);
    });
    w.Step(6);
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [ratio, x] : seen) EXPECT_NEAR(x, 2 + 10 * ratio, 1e-4f);
    // The fifth of six steps is at time 5/6, where OutBack is about 1.03.
    EXPECT_GT(seen[4].first, 1.f) << "back overshoots";
    EXPECT_EQ(seen.back().first, 1.f);
}

}  // namespace
