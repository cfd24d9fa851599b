/*
 * Checks that UI tweens move an image's or a group's colour and alpha as the world steps, from the
 * start value through the delay to the exact target, and that they end with the object they belong
 * to. The numbers rest on 60 frames a second: 9 steps are 0.15 s.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "UiTestScene.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiTween.h"

namespace uitest {
namespace {

using farmtest::TestWorld;

class UiTweens : public ::testing::Test {
  protected:
    // Runs after the member initializers, so the image already exists; the system must be in the
    // world before a test starts a tween.
    UiTweens() { TweenSystem::Install(w.world()); }

    TestWorld w;
    GameObject* canvas = MakeCanvas();
    Image* image = MakeBox("Cloud", canvas, {0, 0, 100, 100})->GetComponent<Image>();
};

TEST_F(UiTweens, AFadeEndsOnItsFrameAtItsTarget) {
    image->color = {1, 1, 1, 0.8f};
    bool done = false;
    UiTween::AlphaOf(image, 0, 0.3).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    // 9 of 18 frames take 0.8 halfway to 0. After 17 frames the fade must still be running, and
    // the 18th has to land on exactly 0.
    w.Step(9);
    EXPECT_NEAR(image->color.a, 0.4f, 1e-4);
    w.Step(8);
    EXPECT_GT(image->color.a, 0);
    EXPECT_FALSE(done);
    w.Step();
    EXPECT_EQ(image->color.a, 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(image->color.r, 1);
}

TEST_F(UiTweens, AColourTweenStartsFromTheColourFoundWhenItBegins) {
    UiTween::ColorOf(image, {0, 0, 1, 1}, 0.2).SetDelay(0.1).SetEase(Ease::Linear);
    w.Step(3);
    image->color = {1, 0, 0, 0.5f};  // changed during the delay
    w.Step(9);                       // 0.1 s of delay, then half the tween
    // Halfway from {1, 0, 0, 0.5} to {0, 0, 1, 1}. Starting from the image's original white would
    // leave blue and alpha at 1.
    EXPECT_NEAR(image->color.r, 0.5f, 1e-3);
    EXPECT_NEAR(image->color.b, 0.5f, 1e-3);
    EXPECT_NEAR(image->color.a, 0.75f, 1e-3);
    w.Advance(0.2);
    EXPECT_EQ(image->color, (Color{0, 0, 1, 1}));
}

TEST_F(UiTweens, AGroupFadeReachesEveryGraphicBelowIt) {
    auto* group = canvas->AddComponent<CanvasGroup>();
    UiTween::AlphaOf(group, 0.25f, 0.5).SetEase(Ease::Linear);
    w.Advance(0.25);
    // Alpha falls from 1 to 0.25, so halfway it is 0.625. The image's own alpha stays 1 and is
    // multiplied by the group's when the list is built.
    EXPECT_NEAR(BuildDrawList().items.at(0).color.a, 0.625f, 1e-3);
    w.Advance(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(BuildDrawList().items.at(0).color.a, 0.25f);
}

TEST_F(UiTweens, FadesBelongToTheirObject) {
    UiTween::AlphaOf(image, 0, 1);
    EXPECT_TRUE(Tween::IsTweening(image->gameObject()));
    w.Step(5);
    Tween::Stop(image->gameObject());
    const float stoppedAt = image->color.a;
    w.Step(5);
    EXPECT_EQ(image->color.a, stoppedAt);

    UiTween::AlphaOf(image, 0, 1);
    Destroy(image);  // the component, not the object: the tween goes on with nothing to fade
    w.Step(5);
    UiTween::AlphaOf(static_cast<Graphic*>(nullptr), 0, 1);
    // Counts over the whole test: one error in all, although one tween lost its image and another
    // was asked for on null.
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace uitest
