/*
 * Checks the values AnimationUtils gives an object at the call, on the way and at the end. A test
 * starts an animation on the fixture's picture, or on a small recording component, then steps the
 * world at 60 frames a second and compares alpha, position, scale or reported values with the
 * expected curve. Tests with several cases reuse the same world, and often the same picture, so
 * they put back the state a previous case changed. Step counts are therefore tied to durations: 21
 * frames are half of a 0.7 second animation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "AnimationWorld.h"
#include "animation/AnimationUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using engine::Ease;
using engine::EaseValue;
using engine::GameObject;
using engine::LogLevel;
using engine::Tween;
using engine::Vector3;
using RiloCore::AnimationUtils;

namespace {

using Samples = std::vector<std::pair<double, float>>;  // seconds since the call, value

// Steps to each sample time and compares what `read` gives there.
void ExpectCurve(farmtest::TestWorld& w, const std::function<float()>& read, float atCall,
                 const Samples& samples) {
    // Read before the first step, so the animation has to set its start value during the call
    // itself and not on the next frame.
    EXPECT_FLOAT_EQ(read(), atCall) << "at the call";
    long frame = 0;
    for (const auto& [seconds, expected] : samples) {
        // Sample times count from the call, not from the previous sample, so they must be in
        // ascending order. Samples at 0.1 and 0.3 s become frames 6 and 18, stepped as 6 and then
        // 12.
        const long target = std::lround(seconds * 60);
        w.Step(static_cast<int>(target - frame));
        frame = target;
        EXPECT_NEAR(read(), expected, 1e-4) << "at " << seconds << " s";
    }
}

// Something with a group alpha, the way a panel fades its canvas group.
class Panel : public engine::Component, public AnimationUtils::IGroupFadable {
  public:
    GameObject* GetGameObject() override { return gameObject(); }
    // Keeps the whole history: the last entry serves as the current alpha, and the size tells how
    // many reports have come.
    void OnUpdateCanvasGroupFade(float value) override { values.push_back(value); }
    std::vector<float> values;
};

// Something that fills, the way a progress bar does.
class Bar : public engine::Component, public AnimationUtils::IFillable {
  public:
    GameObject* GetGameObject() override { return gameObject(); }
    void OnUpdateFillAmount(float value) override { values.push_back(value); }
    std::vector<float> values;
};

// A picture at world (500, 300): local (200, 100) under a holder at (100, 100) scaled twice.
class AnimationUtilsTest : public ::testing::Test {
  protected:
    AnimationUtilsTest() {
        // The holder's offset and scale make local and world numbers differ, so mixing up the two
        // spaces shows: x is 100 + 2 x 200 = 500 and y is 100 + 2 x 100 = 300.
        holder->transform()->SetLocalPosition({100, 100, 0});
        holder->transform()->SetLocalScale({2, 2, 1});
        picture->transform()->SetLocalPosition({200, 100, 0});
        // Three different colour channels, and an alpha that is none of the start values used in
        // the fade tests, so a wrong write is visible.
        image->color = {0.2f, 0.4f, 0.6f, 0.9f};
    }

    float alpha() const { return image->color.a; }
    Vector3 world() const { return picture->transform()->position(); }
    Vector3 local() const { return picture->transform()->localPosition(); }
    Vector3 scale() const { return picture->transform()->localScale(); }

    // Members are built in the order they are declared: the world first, then the holder, then the
    // picture that needs it as parent.
    animtest::AnimationWorld w;
    GameObject* holder = GameObject::Create("Holder");
    GameObject* picture = GameObject::CreateUI("Picture", holder->transform());
    engine::ui::Image* image = picture->AddComponent<engine::ui::Image>();
};

TEST_F(AnimationUtilsTest, FadeSetsTheStartAlphaThenFadesLinearly) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> fade;
        float atCall;
        Samples samples;
    };
    // In the second case the fade runs from 0.1 to 0.5 s, so 0.3 s is its middle: 1 - 0.75 / 2 =
    // 0.625.
    const std::vector<Case> cases{
        {"defaults: 0 to 1 in 0.2 s",
         [](GameObject* o) { AnimationUtils::AnimateFade(o); },
         0,
         {{0.1, 0.5f}, {0.2, 1}}},
        {"1 to 0.25 in 0.4 s after 0.1 s",
         [](GameObject* o) { AnimationUtils::AnimateFade(o, 1, 0.25f, 0.1f, 0.4f); },
         1,
         {{0.1, 1}, {0.3, 0.625f}, {0.5, 0.25f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ends at alpha 1, which is also where the second one starts. Without
        // the reset, its check at the call would pass even if nothing had been set.
        image->color = {0.2f, 0.4f, 0.6f, 0.9f};
        c.fade(picture);
        ExpectCurve(
            w, [&] { return alpha(); }, c.atCall, c.samples);
        // The last sample falls on the final frame, so the tween must be gone on that frame and
        // not one later.
        EXPECT_FALSE(Tween::IsTweening(picture)) << "over at its end";
        EXPECT_EQ(image->color.r, 0.2f);
        EXPECT_EQ(image->color.g, 0.4f);
        EXPECT_EQ(image->color.b, 0.6f);
    }
}

TEST_F(AnimationUtilsTest, AnObjectWithoutAGraphicHasNoAlphaToFade) {
    GameObject* plain = GameObject::Create("Plain");
    AnimationUtils::AnimateFade(plain);
    // An object that exists but has no graphic is passed over without a log, unlike a null object,
    // which logs an error.
    EXPECT_FALSE(Tween::IsTweening(plain));
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(AnimationUtilsTest, GroupFadeReportsEachValueToTheGroup) {
    struct Case {
        const char* what;
        std::function<void(Panel*)> fade;
        float atCall;
        Samples samples;
    };
    const std::vector<Case> cases{
        {"defaults", [](Panel* p) { AnimationUtils::AnimateFade(p); }, 0, {{0.1, 0.5f}, {0.2, 1}}},
        {"1 to 0 in 0.2 s after 0.1 s",
         [](Panel* p) { AnimationUtils::AnimateFade(p, 1, 0, 0.1f, 0.2f); },
         1,
         {{0.1, 1}, {0.2, 0.5f}, {0.3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new panel for each case, so its history starts empty and the count of one below
        // belongs to this call.
        auto* panel = GameObject::CreateUI("Panel")->AddComponent<Panel>();
        c.fade(panel);
        ASSERT_EQ(panel->values.size(), 1u) << "the start alpha is reported at once";
        ExpectCurve(
            w, [&] { return panel->values.back(); }, c.atCall, c.samples);
        const size_t reported = panel->values.size();
        // The curve has already reached its end here, so further frames must add no reports.
        w.Step(5);
        EXPECT_EQ(panel->values.size(), reported) << "nothing after the end";
    }
}

TEST_F(AnimationUtilsTest, FadeUpRisesBackToWhereItWasInWorldSpace) {
    AnimationUtils::AnimateFadeUp(picture);
    // The lift is given in local units. The holder's scale of 2 doubles it, so the world y starts
    // at 200 instead of 300.
    EXPECT_EQ(local(), (Vector3{200, 50, 0})) << "50 local units lower, 100 on the screen";
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    w.Step(21);  // half of 0.7 s
    // The position follows the ease while the alpha runs linearly. OutCubic is 0.875 at half time,
    // so y is already at 287.5 when the alpha is only midway between 0.5 and 1.
    EXPECT_NEAR(world().y, 200 + 100 * EaseValue(Ease::OutCubic, 0.5f), 1e-3);
    EXPECT_NEAR(alpha(), 0.75f, 1e-4) << "linear";
    w.Step(21);
    EXPECT_EQ(world(), (Vector3{500, 300, 0}));
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(AnimationUtilsTest, GroupFadeUpMovesTheObjectAndReportsTheAlpha) {
    // The picture now has both an image and a group, which lets the end of the test tell which of
    // the two was faded.
    auto* panel = picture->AddComponent<Panel>();
    // Delay 0.1 s, alpha from 0.2 to 0.6, 10 local units lower, 0.4 s long. That makes 6 frames of
    // waiting and 24 of moving.
    AnimationUtils::AnimateFadeUp(panel, 0.1f, 0.2f, -10, 0.4f, 0.6f);
    EXPECT_EQ(local(), (Vector3{200, 90, 0}));
    ASSERT_EQ(panel->values.size(), 1u);
    EXPECT_FLOAT_EQ(panel->values[0], 0.2f);
    w.Step(6);
    EXPECT_EQ(local(), (Vector3{200, 90, 0})) << "still in its delay";
    w.Step(12);
    // Twelve frames into the move is half of it. The 10 local units are 20 in the world, so y runs
    // from 280 to 300.
    EXPECT_NEAR(world().y, 280 + 20 * EaseValue(Ease::OutCubic, 0.5f), 1e-3);
    EXPECT_NEAR(panel->values.back(), 0.4f, 1e-4);
    w.Step(12);
    EXPECT_EQ(world(), (Vector3{500, 300, 0}));
    EXPECT_FLOAT_EQ(panel->values.back(), 0.6f);
    EXPECT_FLOAT_EQ(alpha(), 0.9f) << "a group fade leaves the graphic alone";
}

TEST_F(AnimationUtilsTest, FadeUpToAnEndPositionInWorldOrLocalSpace) {
    struct Case {
        bool islocal;
        Vector3 endWorld;
    };
    // Both cases pass the same end numbers. Taken as local they go through the holder: 100 + 2 x
    // 300 = 700 and 100 + 2 x 200 = 500.
    for (const Case& c : {Case{false, {300, 200, 0}}, Case{true, {700, 500, 0}}}) {
        SCOPED_TRACE(c.islocal ? "local" : "world");
        // The first case leaves the picture at its end position, so the second needs the start put
        // back.
        picture->transform()->SetLocalPosition({200, 100, 0});
        AnimationUtils::AnimateFadeUp(picture, Vector3{300, 200, 0}, c.islocal);
        EXPECT_EQ(world(), (Vector3{500, 300, 0})) << "starts where it is";
        EXPECT_FLOAT_EQ(alpha(), 0.5f);
        w.Step(21);
        // With the ease at 0.875, the world case should be at (325, 212.5) here.
        const Vector3 mid = Vector3::Lerp({500, 300, 0}, c.endWorld, EaseValue(Ease::OutCubic, 0.5f));
        EXPECT_NEAR(world().x, mid.x, 1e-2);
        EXPECT_NEAR(world().y, mid.y, 1e-2);
        EXPECT_NEAR(alpha(), 0.75f, 1e-4);
        w.Step(21);
        EXPECT_EQ(world(), c.endWorld);
        EXPECT_FLOAT_EQ(alpha(), 1);
    }
}

TEST_F(AnimationUtilsTest, PopsAndScalesStartAtTheirScaleAndFollowTheirCurve) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> animate;
        float from;
        Vector3 to;
        Ease ease;
        double delay;
        double time;
    };
    const std::vector<Case> cases{
        {"pop out",
         [](GameObject* o) { AnimationUtils::AnimatePopOut(o); },
         1,
         {0, 0, 1},
         Ease::InBack,
         0,
         0.7},
        {"pop in",
         [](GameObject* o) { AnimationUtils::AnimatePopIn(o); },
         0,
         {1, 1, 1},
         Ease::OutBack,
         0,
         0.7},
        {"pop in, given",
         [](GameObject* o) { AnimationUtils::AnimatePopIn(o, 0.2f, 0.4f, 0.5f, 2); },
         0.5f,
         {2, 2, 1},
         Ease::OutBack,
         0.2,
         0.4},
        {"bounce in",
         [](GameObject* o) { AnimationUtils::AnimateBounceIn(o); },
         0,
         {1, 1, 0},
         Ease::OutBounce,
         0,
         0.7},
        {"quart out",
         [](GameObject* o) { AnimationUtils::AnimateQuartOut(o); },
         1,
         {0, 0, 0},
         Ease::OutQuart,
         0,
         0.7},
        {"quart out, given",
         [](GameObject* o) { AnimationUtils::AnimateQuartOut(o, 3, 0.2f, 0.5f); },
         0.5f,
         {3, 3, 0},
         Ease::OutQuart,
         0,
         0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A scale that no case uses on any axis, so the check after the call proves that x, y and
        // z were all set.
        picture->transform()->SetLocalScale({7, 7, 7});
        c.animate(picture);
        // The start scale has z at 0 in all the cases, also where the end has it at 1.
        EXPECT_EQ(scale(), (Vector3{c.from, c.from, 0}));
        const float eased = EaseValue(c.ease, 0.5f);
        // The first sample is the end of the delay, where the scale must not have moved yet; the
        // second is the middle of the curve. For the given pop in these are 0.2 s and 0.4 s, the
        // latter expecting 0.5 + 1.5 x eased.
        ExpectCurve(w, [&] { return scale().x; }, c.from,
                    {{c.delay, c.from}, {c.delay + c.time / 2, c.from + (c.to.x - c.from) * eased}});
        // As z starts from 0, its value is simply the target times the ease, and it stays 0 where
        // the target is 0.
        EXPECT_NEAR(scale().z, c.to.z * eased, 1e-4);
        // The remaining half of the animation, after which the scale must match its target
        // exactly.
        w.Step(static_cast<int>(std::lround(c.time / 2 * 60)));
        EXPECT_EQ(scale(), c.to);
        EXPECT_FALSE(Tween::IsTweening(picture));
    }
}

TEST_F(AnimationUtilsTest, OnlyThePopsStopWhatTheObjectIsDoing) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> animate;
        bool stops;
    };
    const std::vector<Case> cases{
        {"pop in", [](GameObject* o) { AnimationUtils::AnimatePopIn(o); }, true},
        {"pop out", [](GameObject* o) { AnimationUtils::AnimatePopOut(o); }, true},
        {"bounce in", [](GameObject* o) { AnimationUtils::AnimateBounceIn(o); }, false},
        {"quart out", [](GameObject* o) { AnimationUtils::AnimateQuartOut(o); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that doesn't stop the move leaves it running, and it would disturb the next case.
        Tween::Stop(picture);
        picture->transform()->SetLocalPosition({200, 100, 0});
        // From 200 to 800 in one second is 10 units a frame, hence the 60 expected over the six
        // frames below.
        Tween::MoveLocalX(picture, 800, 1).SetEase(Ease::Linear);
        w.Step(6);
        c.animate(picture);
        // Taken after the call, so the comparison covers only what happens from then on.
        const float x = local().x;
        w.Step(6);
        if (c.stops) {
            EXPECT_EQ(local().x, x);
        } else {
            EXPECT_NEAR(local().x, x + 60, 1e-2) << "the move goes on";
        }
    }
}

TEST_F(AnimationUtilsTest, MovesEaseOutCubicOverASecondByDefault) {
    AnimationUtils::AnimateMoveTo(picture, {300, 200, 0});
    w.Step(30);
    const float eased = EaseValue(Ease::OutCubic, 0.5f);
    // Half of the default second: 500 - 200 x 0.875 = 325.
    EXPECT_NEAR(world().x, 500 - 200 * eased, 1e-2);
    w.Step(30);
    EXPECT_EQ(world(), (Vector3{300, 200, 0})) << "a world position";

    AnimationUtils::AnimateMoveToLocal(picture, {10, 20, 0}, 0.5f);
    w.Step(15);
    // The first move ended at world (300, 200), which is local (100, 50) under the holder. So y
    // now runs from 50 to 20, and 15 frames are half of the given 0.5 s.
    EXPECT_NEAR(local().y, 50 - 30 * eased, 1e-2);
    w.Step(15);
    EXPECT_EQ(local(), (Vector3{10, 20, 0})) << "a local position";
}

TEST_F(AnimationUtilsTest, ShakeSwaysAroundItsPlaceAndSettlesThere) {
    struct Case {
        int shakes;
        float size;
        int settledFrame;  // 0.03 s out, shakes x 0.06 s of swaying, 0.03 s back
    };
    // Six shakes take 0.03 + 0.36 + 0.03 = 0.42 s, or 25.2 frames, so the picture has settled by
    // frame 26. Two take 0.18 s, or 10.8 frames, which is over by frame 12.
    for (const Case& c : {Case{6, 20, 26}, Case{2, 5, 12}}) {
        SCOPED_TRACE(c.shakes);
        picture->transform()->SetLocalPosition({100, 50, 0});
        if (c.shakes == 6) {
            // The row's 6 and 20 are still what the checks expect, so this case also fixes the
            // default count and size.
            AnimationUtils::AnimateShake(picture);  // the defaults
        } else {
            AnimationUtils::AnimateShake(picture, c.shakes, c.size);
        }
        const std::vector<float> xs = animtest::Sample(w, c.settledFrame, [&] { return local().x; });
        const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
        // The sway must stay within its size yet use more than three quarters of it on both sides.
        // For size 20 the lowest x lies between 80 and 85 and the highest between 115 and 120.
        EXPECT_GE(*low, 100 - c.size - 1e-3);
        EXPECT_LE(*high, 100 + c.size + 1e-3);
        EXPECT_LT(*low, 100 - 0.75f * c.size);
        EXPECT_GT(*high, 100 + 0.75f * c.size);
        EXPECT_NE(xs[c.settledFrame - 3], 100.f) << "still shaking shortly before";
        EXPECT_EQ(local(), (Vector3{100, 50, 0}));
        EXPECT_FALSE(Tween::IsTweening(picture));
    }
}

TEST_F(AnimationUtilsTest, ShakeRunsOnlyWhenStartedAndNeedsAHost) {
    picture->transform()->SetLocalPosition({100, 50, 0});
    // Creating the routine moves nothing; it needs a component to run it, here the image. It is
    // handed over by move, so the local variable must not be used afterwards.
    engine::Routine shake = AnimationUtils::Shake(picture, 6, 20);
    w.Step(5);
    EXPECT_EQ(local().x, 100) << "not started yet";
    image->StartRoutine(std::move(shake));
    w.Step(5);
    EXPECT_NE(local().x, 100);

    // No component is added to this object, so there is nothing to run the shake on. The call logs
    // one error that names the object.
    GameObject* bare = GameObject::Create("Bare");
    AnimationUtils::AnimateShake(bare);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "[Bare]"));
}

TEST_F(AnimationUtilsTest, FillReportsFromFirstAndTakesTwoSecondsAWholeFill) {
    struct Case {
        float from, to, delay;
        Samples samples;
    };
    // The duration follows the distance, at two seconds for a whole fill. From 0.75 to 0.25 is
    // half a fill and takes 1 s after its 0.5 s delay, ending at 1.5 s. Equal ends leave no
    // distance, so that fill must be over after a single frame.
    const std::vector<Case> cases{
        {0, 1, 0, {{1, 0.5f}, {2, 1}}},
        {0.75f, 0.25f, 0.5f, {{0.5, 0.75f}, {1, 0.5f}, {1.5, 0.25f}}},
        {0.4f, 0.4f, 0, {{1.0 / 60, 0.4f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        auto* bar = GameObject::CreateUI("Bar")->AddComponent<Bar>();
        AnimationUtils::AnimateFillAmount(bar, c.from, c.to, c.delay);
        // The start value is reported during the call, even when a delay follows.
        ASSERT_EQ(bar->values.size(), 1u);
        ExpectCurve(
            w, [&] { return bar->values.back(); }, c.from, c.samples);
        EXPECT_FALSE(Tween::IsTweening(bar->gameObject())) << "over at its end";
    }
    // Covers the fill without distance too: it is a normal input and not an error.
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(AnimationUtilsTest, StopAnimationsStopsOnlyThatObject) {
    GameObject* other = GameObject::Create("Other");
    AnimationUtils::AnimateMoveToLocal(picture, {0, 0, 0});
    AnimationUtils::AnimateBounceIn(picture);
    AnimationUtils::AnimateMoveToLocal(other, {50, 0, 0});
    // Ten frames are well inside both the one second move and the 0.7 s bounce, so it is the stop
    // that freezes them and not their end.
    w.Step(10);
    AnimationUtils::StopAnimations(picture);
    const Vector3 position = local(), size = scale();
    const float otherX = other->transform()->localPosition().x;
    w.Step(10);
    EXPECT_EQ(local(), position);
    EXPECT_EQ(scale(), size);
    // The other object's move must go on, which shows that the stop is limited to the object it
    // was given.
    EXPECT_GT(other->transform()->localPosition().x, otherX);
}

TEST_F(AnimationUtilsTest, MissingObjectsAreLoggedOnce) {
    // Typed null pointers, because the fades have overloads for objects and for groups and a plain
    // nullptr would not tell the compiler which one is meant.
    GameObject* none = nullptr;
    Panel* noPanel = nullptr;
    Bar* noBar = nullptr;
    const std::vector<std::function<void()>> calls{
        [&] { AnimationUtils::AnimateShake(none); },
        [&] { AnimationUtils::AnimateFade(none); },
        [&] { AnimationUtils::AnimateFade(noPanel); },
        [&] { AnimationUtils::AnimateFadeUp(none); },
        [&] {
            AnimationUtils::AnimateFadeUp(none, Vector3{1, 2, 0});
        },
        [&] { AnimationUtils::AnimateFadeUp(noPanel); },
        [&] { AnimationUtils::AnimatePopOut(none); },
        [&] { AnimationUtils::AnimatePopIn(none); },
        [&] { AnimationUtils::AnimateBounceIn(none); },
        [&] { AnimationUtils::AnimateQuartOut(none); },
        [&] { AnimationUtils::AnimateMoveTo(none, {}); },
        [&] { AnimationUtils::AnimateMoveToLocal(none, {}); },
        [&] { AnimationUtils::AnimateFillAmount(noBar, 0, 1); },
        [&] { AnimationUtils::StopAnimations(none); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        // Clears the log before each call, so that the count below belongs to this call alone; the
        // traced index tells which one failed.
        w.logs().Clear();
        calls[i]();
        EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
    }
}

}  // namespace
