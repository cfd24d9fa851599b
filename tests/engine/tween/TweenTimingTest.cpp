/*
 * Pins down the frame in which a tween moves, ends and reports, at 60 frames per second, so 0.3
 * seconds is 18 frames. The tests start tweens in a fresh TweenWorld and step it; completion
 * callbacks store Time::frameCount() or append to a list, and the expectations compare that with
 * the start frame plus the length. Callbacks write to locals or component fields, which must
 * outlive the steps that run them. Two small components act from inside the frame: one logs its
 * phases, the other starts a tween in Update.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace engine;
using farmtest::TweenWorld;
using ::testing::ElementsAre;

namespace {

float X(GameObject* o) {
    return o->transform()->localPosition().x;
}

TEST(TweenTiming, ATweenEndsOnTheExactFrameAndAdvancesFromTheFrameAfterItsStart) {
    struct Case {
        double duration;
        int framesLater;
    };
    // A new world per case restarts the frame count, which the sum 3 + framesLater relies on. A
    // length of 0.01 is less than one frame and 0.0 is none at all, yet both still end one frame
    // after the start, not at once.
    for (const Case c : {Case{0.3, 18}, Case{0.5, 30}, Case{1.0 / 60, 1}, Case{0.01, 1}, Case{0.0, 1}}) {
        TweenWorld w;
        w.Step(3);
        GameObject* o = GameObject::Create("Hen");
        int64_t completedAt = -1;
        Tween::MoveLocalX(o, 10, c.duration).SetEase(Ease::Linear).OnComplete([&] {
            completedAt = Time::frameCount();
            EXPECT_EQ(X(o), 10.f) << "the end value is applied before the callback";
        });
        // Stops one frame short of the end. For the one-frame cases this is Step(0), so the check
        // below sees the state right after creation: even a zero duration has not completed yet.
        w.Step(c.framesLater - 1);
        EXPECT_EQ(completedAt, -1) << c.duration;
        if (c.framesLater > 1) {
            EXPECT_LT(X(o), 10.f) << c.duration;
        }
        w.Step();
        EXPECT_EQ(completedAt, 3 + c.framesLater) << c.duration;
        EXPECT_EQ(X(o), 10.f) << c.duration;
    }
}

TEST(TweenTiming, TheFirstStepAddsThatFramesDelta) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    // 18 units in 18 frames is one unit per frame, so positions below can be read as frames of
    // progress.
    Tween::MoveLocalX(o, 18, 0.3).SetEase(Ease::Linear);
    EXPECT_EQ(X(o), 0.f);
    w.Step();
    EXPECT_NEAR(X(o), 1.f, 1e-5f);
    w.world().Step(0.1);  // a long frame moves six frames' worth
    EXPECT_NEAR(X(o), 7.f, 1e-4f);
}

// Logs the phases of a frame around a tween that ends in it.
struct PhaseProbe : Component {
    std::vector<std::string> journal;
    // The frame number in each entry lets one comparison check both the order of the phases and
    // that they belong to the same frame.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Time::frameCount())); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    Routine EveryFrame() {
        for (;;) {
            Note("routine");
            co_await NextFrame();
        }
    }
};

TEST(TweenTiming, CompletionRunsInTheTweenPhaseAfterRoutinesBeforeLateUpdate) {
    TweenWorld w;
    auto* probe = GameObject::Create("Probe")->AddComponent<PhaseProbe>();
    w.Step();
    // Started after frame 1, so the tween ends in frame 1 + 18 = 19. The 17 steps below reach
    // frame 18, and clearing the journal there leaves just the entries of the final frame.
    probe->StartRoutine(probe->EveryFrame());
    Tween::MoveLocalX(probe->gameObject(), 1, 0.3).OnComplete([probe] { probe->Note("complete"); });
    w.Step(17);
    probe->journal.clear();
    w.Step();
    EXPECT_THAT(probe->journal, ElementsAre("update@19", "routine@19", "complete@19", "late@19"));
}

// Starts a tween from its Update in a chosen frame.
struct StartsInUpdate : Component {
    int64_t startFrame = 0;
    int64_t completedAt = -1;
    void Update() override {
        // Update runs again in later frames; without this test each of them would start another
        // tween and overwrite completedAt.
        if (Time::frameCount() != startFrame) return;
        Tween::MoveLocalY(gameObject(), 5, 0.3).OnComplete([this] { completedAt = Time::frameCount(); });
    }
};

TEST(TweenTiming, ATweenStartedInsideAFrameEndsEighteenFramesLater) {
    TweenWorld w;
    auto* starter = GameObject::Create("Starter")->AddComponent<StartsInUpdate>();
    starter->startFrame = 4;
    int64_t chainedAt = -1;
    GameObject* other = GameObject::Create("Other");
    // Started from a completion callback, i.e. from inside the tween phase of frame 10.
    Tween::MoveLocalX(other, 1, 10.0 / 60).OnComplete([&] {
        Tween::MoveLocalX(other, 2, 0.3).OnComplete([&] { chainedAt = Time::frameCount(); });
    });
    // The starter's tween begins in Update of frame 4 and ends in 4 + 18 = 22, so frame 4 itself
    // does not advance it. The chained one begins in frame 10 and ends in 10 + 18 = 28. Forty
    // steps cover both.
    w.Step(40);
    EXPECT_EQ(starter->completedAt, 22);
    EXPECT_EQ(chainedAt, 28);
    EXPECT_EQ(X(other), 2.f);
}

TEST(TweenTiming, ADelayPostponesTheStartAndFromIsReadWhenItEnds) {
    struct Case {
        bool explicitFrom;
        float expectedStart;
    };
    for (const Case c : {Case{false, 5}, Case{true, 2}}) {
        TweenWorld w;
        GameObject* o = GameObject::Create("Hen");
        int64_t completedAt = -1;
        TweenHandle tween = Tween::MoveLocalX(o, 10, 0.3).SetEase(Ease::Linear).SetDelay(0.1).OnComplete([&] {
            completedAt = Time::frameCount();
        });
        // An explicit start is held back as well: the object stays at 0 during the delay and is
        // put at 2 when the delay ends, discarding the 5 set meanwhile.
        if (c.explicitFrom) tween.From(2.f);
        w.Step(3);
        EXPECT_EQ(X(o), 0.f) << "nothing moves during the delay";
        o->transform()->SetLocalPosition({5, 0, 0});  // moved by something else before the tween begins
        w.Step(3);
        EXPECT_EQ(X(o), c.expectedStart);
        // The delay used up frames 1 to 6, so this is the first moving frame: 5 + 5/18 or 2 +
        // 8/18. The full length is 6 + 18 = 24 frames.
        w.Step();
        EXPECT_NEAR(X(o), c.expectedStart + (10 - c.expectedStart) / 18, 1e-5f);
        w.Step(17);
        EXPECT_EQ(completedAt, 24);
        EXPECT_EQ(X(o), 10.f);
    }
}

TEST(TweenTiming, FromIsReadAtTheFirstStepNotWhenTheTweenIsCreated) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    Tween::MoveLocalX(o, 23, 0.3).SetEase(Ease::Linear);
    // From 5 to 23 is 18 units, one per frame, giving 6 after a step. A start value captured at
    // creation would be 0 and give 23/18 instead.
    o->transform()->SetLocalPosition({5, 0, 0});
    w.Step();
    EXPECT_NEAR(X(o), 6.f, 1e-5f);
}

TEST(TweenTiming, TweensEndingInTheSameFrameCompleteInStartOrder) {
    TweenWorld w;
    std::vector<std::string> order;
    // Objects made in the opposite order, so hierarchy order differs from start order.
    GameObject* c = GameObject::Create("C");
    GameObject* b = GameObject::Create("B");
    GameObject* a = GameObject::Create("A");
    // All four end in frame 30: A after 30 frames, B after 12 of delay and 18 of motion, C and D
    // as 12 + 18. D has no target object, so the order cannot depend on one.
    Tween::MoveLocalX(a, 1, 0.5).OnComplete([&] { order.push_back("A"); });
    Tween::MoveLocalX(b, 1, 0.3).SetDelay(0.2).OnComplete([&] { order.push_back("B"); });
    w.Step(12);
    Tween::MoveLocalX(c, 1, 0.3).OnComplete([&] { order.push_back("C"); });
    Tween::Value(nullptr, 0.f, 1.f, 0.3, [](float) {}).OnComplete([&] { order.push_back("D"); });
    w.Step(17);
    EXPECT_TRUE(order.empty());
    w.Step();
    EXPECT_THAT(order, ElementsAre("A", "B", "C", "D"));
}

TEST(TweenTiming, ScaledTimeFollowsTheTimeScaleUnscaledTimeDoesNot) {
    TweenWorld w;
    GameObject* scaled = GameObject::Create("Scaled");
    GameObject* unscaled = GameObject::Create("Unscaled");
    GameObject* frozen = GameObject::Create("Frozen");
    int64_t scaledAt = -1, unscaledAt = -1;
    Time::SetTimeScale(0.5);
    Tween::MoveLocalX(scaled, 1, 0.3).OnComplete([&] { scaledAt = Time::frameCount(); });
    Tween::MoveLocalX(unscaled, 1, 0.3).SetUnscaledTime().OnComplete([&] {
        unscaledAt = Time::frameCount();
    });
    // At half speed 18 frames' worth of time takes 36 frames; 40 steps let both tweens finish.
    w.Step(40);
    EXPECT_EQ(unscaledAt, 18);
    EXPECT_EQ(scaledAt, 36);

    Time::SetTimeScale(0);
    Tween::MoveLocalX(frozen, 1, 0.3);
    // Sixty frames are over three times the tween's length, yet at scale 0 it neither moves nor
    // ends and stays registered on its object.
    w.Step(60);
    EXPECT_EQ(X(frozen), 0.f);
    EXPECT_TRUE(Tween::IsTweening(frozen));
}

TEST(TweenTiming, TheDefaultCurveIsEaseOutExpo) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    Tween::MoveLocalX(o, 10, 0.3);
    // Nine of 18 frames is progress 0.5. No ease is set on purpose; a linear tween would stand at
    // 5 here.
    w.Step(9);
    EXPECT_NEAR(X(o), 10 * EaseValue(Ease::OutExpo, 0.5f), 1e-4f);
}

}  // namespace
