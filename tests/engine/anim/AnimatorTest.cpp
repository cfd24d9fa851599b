/*
 * Checks the Animator on a small chick whose controller has states with tracks for position,
 * rotation, scale, alpha and sprites. The fixture fills the controller, builds the objects and
 * hands the controller to the animator; the tests then play states or set bools, step the world
 * and read the pose from the transforms and the image. A step is 1/60 s, so 15 steps are a quarter
 * of a second of state time. Further tests cover layers, a disabled animator, scaled time and the
 * errors logged for names that do not exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

std::shared_ptr<const Sprite> MakeSprite(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

// A chick: "Chick" carries the animator, "Body" an image, "Body/Head" a plain object.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        // Added first, so this is the state the animator starts in.
        controller->AddState("Idle", 1, true).Position("Body", {{0, {0, 0}}, {1, {100, 0}}});
        controller->AddState("Walk", 0.5f, true).Rotation("Body/Head", {{0, 0}, {0.5f, 90}});
        controller->AddState("Jump", 1)
            .Scale("Body", {{0, {1, 1, 1}}, {1, {2, 2, 1}}})
            .Alpha("Body", {{0, 1}, {1, 0}});
        // Three sprites of 0.1 s each fill the state's 0.3 s.
        controller->AddState("Blink", 0.3f).Frames("Body", {open, half, shut}, 0.1f);
        // The two transitions form a pair on one bool. None leads out of Jump or Blink, so those
        // stay until another Play.
        controller->AddTransition("Idle", "Walking", true, "Walk");
        controller->AddTransition("Walk", "Walking", false, "Idle");

        chick = GameObject::CreateUI("Chick");
        body = GameObject::CreateUI("Body", chick->transform());
        image = body->AddComponent<ui::Image>();
        head = GameObject::Create("Head", body->transform());
        animator = chick->AddComponent<Animator>(controller);
    }

    float BodyX() const { return body->transform()->localPosition().x; }
    // Goes on past 1: the whole part counts the lengths played, the fraction is the place within
    // the current one.
    double Normalized() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime; }

    // Members are built in this order and destroyed in reverse, so the world is there before the
    // sprites and the controller and outlives them.
    farmtest::TestWorld w;
    std::shared_ptr<const Sprite> open = MakeSprite("open"), half = MakeSprite("half"),
                                  shut = MakeSprite("shut");
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    GameObject* chick;
    GameObject* body;
    GameObject* head;
    ui::Image* image;
    Animator* animator;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndSamplesKeysAtExactTimes) {
    EXPECT_TRUE(animator->IsInState("Idle"));
    w.Step();  // the animator's first update runs in the frame after its creation
    // Starts the state over at time 0, so that the steps below count from an exact start.
    animator->Play("Idle");
    EXPECT_FLOAT_EQ(BodyX(), 0);
    w.Step(15);
    EXPECT_NEAR(BodyX(), 25, 1e-3);
    w.Step(15);
    EXPECT_NEAR(BodyX(), 50, 1e-3) << "0.5 s into a 1 s state";
    EXPECT_NEAR(Normalized(), 0.5, 1e-9);
}

TEST_F(AnimatorTest, LoopingStateWrapsAndCountsItsLoops) {
    animator->Play("Idle");
    w.Step(120);  // summed frame times fall a hair short of 2 s here
    // Read plainly, a time just short of 2 s would be the very end of the second loop, with the
    // body near 100. It has to count as the start of the third.
    EXPECT_NEAR(BodyX(), 0, 1e-3) << "the end of a loop is the start of the next";
    w.Step(15);
    EXPECT_NEAR(BodyX(), 25, 1e-3);
    // 135 frames are 2.25 s: two whole loops and a quarter.
    EXPECT_NEAR(Normalized(), 2.25, 1e-9);
}

TEST_F(AnimatorTest, StateThatDoesNotLoopHoldsItsLastPoseAndFinishesOnce) {
    std::vector<std::string> finished;
    animator->stateFinished.Add([&](const std::string& state, int layer) {
        finished.push_back(state + "@" + std::to_string(layer));
    });
    animator->Play("Jump");
    w.Step(30);
    // Half way through, the scale is between 1 and 2 and the alpha between 1 and 0.
    EXPECT_NEAR(body->transform()->localScale().x, 1.5f, 1e-4);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
    EXPECT_TRUE(finished.empty());
    w.Step(30);
    EXPECT_EQ(finished, std::vector<std::string>{"Jump@0"}) << "finishes in the frame it reaches its length";
    w.Step(30);
    EXPECT_NEAR(body->transform()->localScale().x, 2, 1e-4);
    EXPECT_NEAR(image->color.a, 0, 1e-4);
    // After 90 frames the time has run on to 1.5 lengths, while the pose stays at the last keys
    // and the event is not sent again.
    EXPECT_NEAR(Normalized(), 1.5, 1e-9);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AnimatorTest, PlayStartsTheStateOverOrFromAGivenPoint) {
    animator->Play("Jump");
    w.Step(45);
    animator->Play("Jump");
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1) << "playing the current state restarts it at once";
    EXPECT_EQ(Normalized(), 0);

    // The last argument is a fraction of the state's length: 0.5 starts Jump in the middle, at
    // scale 1.5, and 30 more frames reach its end.
    animator->Play("Jump", 0, 0.5f);
    EXPECT_FLOAT_EQ(body->transform()->localScale().x, 1.5f);
    w.Step(30);
    EXPECT_NEAR(Normalized(), 1, 1e-9);
    const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Jump"));
    EXPECT_FLOAT_EQ(info.length, 1);
    EXPECT_FALSE(info.loop);
}

TEST_F(AnimatorTest, BoolSwitchesStatesThroughTransitions) {
    // Set before any state has turned the head, so that Idle has a value other than 0 to return
    // to.
    head->transform()->SetLocalRotation(10);  // its rest pose, outside the walk
    animator->Play("Idle");
    EXPECT_FALSE(animator->GetBool("Walking"));

    animator->SetBool("Walking", true);
    EXPECT_TRUE(animator->IsInState("Walk")) << "a transition is immediate";
    EXPECT_TRUE(animator->GetBool("Walking"));
    EXPECT_FLOAT_EQ(head->transform()->localRotation(), 0) << "the walk's first key is written at once";
    w.Step(15);
    // 0.25 s is half of the walk's 0.5 s, so half of the 90 degrees.
    EXPECT_NEAR(head->transform()->localRotation(), 45, 1e-3);
    // 45 frames in all are 0.75 s, longer than the walk, which loops and does not leave by itself.
    w.Step(30);
    EXPECT_TRUE(animator->IsInState("Walk")) << "a state stays while its bool does not change";

    animator->SetBool("Walking", false);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FLOAT_EQ(head->transform()->localRotation(), 10) << "what Idle does not animate returns to rest";
}

TEST_F(AnimatorTest, TransitionsAlsoFollowAPlayedState) {
    animator->SetBool("Walking", true);
    // SetBool has already led from Idle to Walk; Play goes back to Idle. Play itself does not
    // follow transitions, the next update does.
    animator->Play("Idle");  // Idle leads on to Walk while Walking is set
    EXPECT_TRUE(animator->IsInState("Idle"));
    w.Step();
    EXPECT_TRUE(animator->IsInState("Walk"));
}

TEST_F(AnimatorTest, SpriteKeysStepWithoutBlending) {
    struct Case {
        int frames;  // since Play
        const char* sprite;
    };
    // A sprite lasts 0.1 s or 6 frames, so the changes fall exactly on frames 6 and 12. Frame 60
    // is long after the end and still shows the last sprite.
    const Case cases[] = {{0, "open"}, {5, "open"}, {6, "half"}, {11, "half"}, {12, "shut"}, {60, "shut"}};
    animator->Play("Blink");
    int stepped = 0;
    for (const Case& c : cases) {
        // The cases count from Play and must be in rising order, since only the difference to the
        // case before is stepped.
        w.Step(c.frames - stepped);
        stepped = c.frames;
        ASSERT_TRUE(image->sprite) << c.frames;
        EXPECT_EQ(image->sprite->name, c.sprite) << "frame " << c.frames;
    }
}

TEST_F(AnimatorTest, DisabledAnimatorNeitherSamplesNorAdvances) {
    animator->Play("Idle");
    w.Step(15);
    animator->SetEnabled(false);
    w.Step(30);
    EXPECT_NEAR(BodyX(), 25, 1e-3);
    // Play still moves the state's time to 0.5 while disabled, though the body stays where it was.
    // Once enabled, 15 frames lead from there to 0.75.
    animator->Play("Idle", 0, 0.5f);
    EXPECT_NEAR(BodyX(), 25, 1e-3) << "no pose is written while disabled";
    EXPECT_NEAR(Normalized(), 0.5, 1e-9);

    animator->SetEnabled(true);
    w.Step(15);
    EXPECT_NEAR(BodyX(), 75, 1e-3) << "it goes on from where it was";
}

TEST_F(AnimatorTest, AdvancesWithScaledTime) {
    animator->Play("Idle");
    Time::SetTimeScale(0.5);
    w.Step(30);
    // The time scale is global, so it is put back before the check. 30 frames at half speed are
    // 0.25 s.
    Time::SetTimeScale(1);
    EXPECT_NEAR(BodyX(), 25, 1e-3);
}

TEST_F(AnimatorTest, AlphaDrivesTheCanvasGroupWhenThereIsOne) {
    auto* group = body->AddComponent<ui::CanvasGroup>();
    auto other = std::make_shared<AnimatorController>();
    other->AddState("Fade", 1).Alpha("Body", {{0, 1}, {1, 0}});
    // A new controller starts in its first state without a Play, so 30 frames bring Fade to its
    // middle.
    animator->SetController(other);
    w.Step(30);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    // The image on the same object keeps its own alpha, so the fade is not applied twice.
    EXPECT_FLOAT_EQ(image->color.a, 1);
}

TEST_F(AnimatorTest, LaterLayerWinsAndPlayFindsTheLayerOfAState) {
    AnimatorLayer& overlay = controller->AddLayer("Overlay");
    // Has no tracks and comes first, so the overlay starts out leaving the body to the base layer.
    overlay.AddState("Still");
    // Two equal keys hold the body at -10 for the whole state.
    overlay.AddState("Shift", 1).Position("Body", {{0, {-10, 0}}, {1, {-10, 0}}});
    // The layer was added after the animator got this controller, so the controller is set once
    // more.
    animator->SetController(controller);

    animator->Play("Idle");
    w.Step(30);
    EXPECT_NEAR(BodyX(), 50, 1e-3) << "the overlay's current state does not touch the body";
    // No layer is given and only the overlay has a Shift, so Idle goes on playing in layer 0.
    animator->Play("Shift");
    EXPECT_TRUE(animator->IsInState("Shift", 1));
    EXPECT_TRUE(animator->IsInState("Idle", 0));
    EXPECT_FLOAT_EQ(BodyX(), -10);
    animator->Play("Still", 1);
    EXPECT_NEAR(BodyX(), 50, 1e-3) << "leaving Shift gives the body back to the base layer";
}

TEST_F(AnimatorTest, BadNamesAreLoggedAndChangeNothing) {
    animator->Play("Blink");
    animator->Play("Fly");
    animator->Play("Idle", 3);
    animator->SetBool("Flying", true);
    EXPECT_FALSE(animator->GetBool("Flying"));
    EXPECT_TRUE(animator->IsInState("Blink"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "[Fly]"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "no layer [3]"));
    // Four calls use an unknown name or layer: two to Play, one to SetBool and one to GetBool.
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 4u);
}

TEST_F(AnimatorTest, MissingTargetIsLoggedOnceAndTheOtherTracksStillPlay) {
    auto broken = std::make_shared<AnimatorController>();
    broken->AddState("Move", 1, true)
        .Position("Tail", {{0, {0, 0}}, {1, {5, 0}}})
        .Rotation("Body/Head", {{0, 0}, {1, 40}})
        .Sprites("Body/Head", {{0, open}});  // Head has no image
    animator->SetController(broken);
    w.Step(15);
    // The rotation track works beside the two broken ones: a quarter of 40 degrees is 10.
    EXPECT_NEAR(head->transform()->localRotation(), 10, 1e-3);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "[Tail]"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "[Head] has nothing to take its sprite"));
    // One error for each broken track, although 15 frames were sampled.
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 2u);
}

TEST(AnimatorControllerTest, UnknownStatesInTransitionsAreLoggedAndDropped) {
    farmtest::TestWorld w;
    AnimatorController controller;
    controller.AddState("Idle");
    controller.AddTransition("Idle", "Go", true, "Run");
    controller.layer(0).SetDefaultState("Run");
    EXPECT_TRUE(controller.layer(0).transitions().empty());
    // The refused default leaves index 0, which is Idle.
    EXPECT_EQ(controller.layer(0).defaultState(), 0);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 2u);
}

}  // namespace
