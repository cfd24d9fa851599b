/*
 * Tests how tweens are stopped, looped, queried and changed through handles and callbacks, and
 * what happens to bad requests. TweenWorld supplies the scene, the tween system and a log capture;
 * Step advances whole frames, 60 to a second, so 0.3 seconds take 18 steps. A tween created by a
 * test gets its first step in the next Step call. Callbacks run inside Step, where they may start
 * or stop tweens, so many tests count frames to pin down the order of events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"

using namespace engine;
using farmtest::TestWorld;
using farmtest::TweenWorld;
using ::testing::ElementsAre;

namespace {

float X(GameObject* o) {
    return o->transform()->localPosition().x;
}

TEST(TweenControl, StopByObjectByNameAndByIdLeavesTheValueAndSkipsCompletion) {
    TweenWorld w;
    GameObject* hen = GameObject::Create("Hen");
    GameObject* cow = GameObject::Create("Cow");
    std::vector<std::string> completed;
    // Builds a completion callback that owns its text but refers to the shared list, which must
    // therefore outlive the tweens.
    const auto note = [&](std::string what) { return [&completed, what] { completed.push_back(what); }; };
    Tween::MoveLocalX(hen, 10, 0.3).SetName("walk").OnComplete(note("walk"));
    Tween::Scale(hen, {2, 2, 2}, 0.3).SetName("grow").OnComplete(note("grow"));
    const uint64_t spin = Tween::RotateZ(hen, 90, 0.3).OnComplete(note("spin")).id();
    Tween::MoveLocalX(cow, 10, 0.3).SetName("walk").OnComplete(note("cow"));
    EXPECT_TRUE(Tween::IsTweening(hen, "walk"));
    EXPECT_FALSE(Tween::IsTweening(hen, "run"));

    w.Step(6);
    const float stoppedAt = X(hen);
    Tween::Stop(hen, "walk");
    EXPECT_FALSE(Tween::IsTweening(hen, "walk"));
    EXPECT_TRUE(Tween::IsTweening(cow, "walk")) << "a name belongs to one object";
    EXPECT_TRUE(Tween::IsTweening(hen));
    // The rotation has no name, so its id is the way to stop it without touching the other tweens
    // of the hen.
    Tween::Stop(spin);
    w.Step(3);
    EXPECT_EQ(X(hen), stoppedAt);
    Tween::Stop(hen);
    EXPECT_FALSE(Tween::IsTweening(hen));
    EXPECT_TRUE(Tween::IsTweening(cow));
    // By now 9 frames have passed, so these 20 carry the cow past its end at frame 18. Had a stop
    // triggered completion, the hen's names would be in the list too.
    w.Step(20);
    EXPECT_THAT(completed, ElementsAre("cow"));
    EXPECT_FALSE(Tween::IsTweening(cow));
    EXPECT_EQ(w.tweens().runningCount(), 0u);
}

// The delay takes 12 frames and the move 6, so the tween counts as running through frame 17 and
// ends in frame 18. It is already gone when its completion callback asks.
TEST(TweenControl, IsTweeningCoversTheFirstFrameAndTheDelay) {
    TweenWorld w;
    GameObject* hen = GameObject::Create("Hen");
    bool tweeningInOwnCallback = true;
    Tween::MoveLocalX(hen, 1, 0.1).SetDelay(0.2).OnComplete([&] {
        tweeningInOwnCallback = Tween::IsTweening(hen);
    });
    EXPECT_TRUE(Tween::IsTweening(hen));
    w.Step(17);
    EXPECT_TRUE(Tween::IsTweening(hen));
    w.Step();
    EXPECT_FALSE(Tween::IsTweening(hen));
    EXPECT_FALSE(tweeningInOwnCallback);
    EXPECT_FALSE(Tween::IsTweening(nullptr));
}

TEST(TweenControl, PingPongGoesThereAndBackPerLoopWithTheCurveEachWay) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    int64_t completedAt = -1;
    Tween::MoveLocalX(o, 10, 0.3).SetEase(Ease::OutQuad).SetPingPong(2).OnComplete([&] {
        completedAt = Time::frameCount();
    });
    w.Step(9);
    EXPECT_NEAR(X(o), 7.5f, 1e-4f);
    w.Step(9);
    EXPECT_EQ(X(o), 10.f);
    w.Step(9);
    EXPECT_NEAR(X(o), 2.5f, 1e-4f) << "on the way back too it leaves fast and arrives slowly";
    w.Step(9);
    EXPECT_EQ(X(o), 0.f);
    EXPECT_EQ(completedAt, -1) << "one loop of two is done";
    w.Step(35);
    EXPECT_EQ(completedAt, -1);
    w.Step();
    EXPECT_EQ(completedAt, 72);
    EXPECT_EQ(X(o), 0.f) << "a ping-pong ends where it began";
}

TEST(TweenControl, AnEndlessPingPongNeverCompletes) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    GameObject* flicker = GameObject::Create("Flicker");
    bool completed = false;
    // Linear and longer than 34 frames, where the summed frame times run a rounding error past the
    // turn: the turn still lands exactly on the ends.
    Tween::MoveLocalX(o, 10, 0.6).SetEase(Ease::Linear).SetPingPong().OnComplete([&] { completed = true; });
    Tween::Scale(flicker, {2, 2, 2}, 0).SetPingPong(-1);  // zero length: it turns once a step
    for (int leg = 1; leg <= 40; ++leg) {
        w.Step(36);
        // Each leg of 0.6 seconds is 36 frames, so odd legs end at 10 and even ones at 0. The
        // comparison is exact, so an error carried from leg to leg would show.
        ASSERT_EQ(X(o), leg % 2 ? 10.f : 0.f) << "leg " << leg;
    }
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Tween::IsTweening(o));
    EXPECT_TRUE(Tween::IsTweening(flicker));
}

// With a limited number of loops, zero length means that all of them finish in one step. The
// endless kind turns once a step instead, as it has no last loop to reach.
TEST(TweenControl, AZeroLengthPingPongCompletesOnItsFirstStepWhereItBegan) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    bool completed = false;
    Tween::MoveLocalX(o, 10, 0).SetPingPong(3).OnComplete([&] { completed = true; });
    w.Step();
    EXPECT_TRUE(completed);
    EXPECT_EQ(X(o), 0.f);
}

TEST(TweenControl, ADestroyedTargetDropsItsTweensSilently) {
    TweenWorld w;
    GameObject* barn = GameObject::Create("Barn");
    GameObject* hen = GameObject::Create("Hen", barn->transform());
    bool completed = false;
    int valueCalls = 0;
    Tween::MoveLocalX(hen, 10, 0.3).OnComplete([&] { completed = true; });
    Tween::Value(hen, 0.f, 1.f, 0.3, [&](float) { ++valueCalls; }).SetPingPong();
    w.Step(5);
    // Destroying the parent takes the child with it, though the tweens belong to the child.
    Destroy(barn);
    w.Step();  // still alive in this frame's tween phase; gone at its end
    // Taken after the frame in which the hen still lived, because the value callback may run once
    // more there. From here on the number must not change.
    const int callsBeforeTheEnd = valueCalls;
    w.Step(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(valueCalls, callsBeforeTheEnd);
    EXPECT_EQ(w.tweens().runningCount(), 0u);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST(TweenControl, ADeactivatedTargetKeepsTweening) {
    TweenWorld w;
    GameObject* hen = GameObject::Create("Hen");
    bool completed = false;
    Tween::MoveLocalX(hen, 10, 0.3).OnComplete([&] { completed = true; });
    w.Step(4);
    hen->SetActive(false);
    // 4 + 14 makes the full 18 frames, so the inactive time counted like any other.
    w.Step(14);
    EXPECT_TRUE(completed);
    EXPECT_EQ(X(hen), 10.f);
}

TEST(TweenControl, CallbacksMayStartAndStopTweens) {
    TweenWorld w;
    GameObject* hen = GameObject::Create("Hen");
    GameObject* cow = GameObject::Create("Cow");
    GameObject* crowd = GameObject::Create("Crowd");
    std::vector<std::string> journal;
    int selfUpdates = 0;

    // The first to end stops another that would end in the same frame, and starts the way back.
    Tween::MoveLocalX(hen, 10, 0.3).OnComplete([&] {
        journal.push_back("hen there@" + std::to_string(Time::frameCount()));
        // The cow's tween was started second, so in frame 18 it has not completed yet when the
        // hen's callback stops it.
        Tween::Stop(cow);
        // Started during frame 18, it takes its first step in frame 19 and ends in frame 36.
        Tween::MoveLocalX(hen, 0, 0.3).OnComplete([&] {
            journal.push_back("hen back@" + std::to_string(Time::frameCount()));
        });
    });
    Tween::MoveLocalX(cow, 10, 0.3).OnComplete([&] { journal.push_back("cow"); });
    // One that starts many others from its update (more than fit in the storage), then stops itself.
    TweenHandle self;
    // The callback captures the handle by reference; it is assigned before any Step runs, so the
    // callback finds a valid id. Adding 200 tweens from here can move the storage of the tween
    // being updated, which the system has to survive.
    self = Tween::MoveLocalY(crowd, 10, 1).OnUpdate([&](float) {
        ++selfUpdates;
        for (int i = 0; i < 200; ++i) Tween::RotateZ(crowd, static_cast<float>(i), 0.05);
        // Set from the tween's own callback just before the stop: the journal shows that a stopped
        // tween does not call it.
        self.OnComplete([&] { journal.push_back("crowd"); });
        Tween::Stop(self.id());
    });
    // One that stops itself from its value callback in its last step: no update, no completion then.
    int valueCalls = 0, valueUpdates = 0;
    TweenHandle stopsInValue;
    stopsInValue = Tween::Value(cow, 0.f, 1.f, 0.05, [&](float) {
                       // 0.05 seconds are 3 frames, so the third call is also the last step. In
                       // each step the value callback comes before the update, which leaves two
                       // updates and no completion.
                       if (++valueCalls == 3) Tween::Stop(stopsInValue.id());
                   }).OnUpdate([&](float) {
                         ++valueUpdates;
                     }).OnComplete([&] { journal.push_back("value"); });
    w.Step(40);
    EXPECT_THAT(journal, ElementsAre("hen there@18", "hen back@36"));
    EXPECT_EQ(valueCalls, 3);
    EXPECT_EQ(valueUpdates, 2);
    EXPECT_EQ(X(hen), 0.f);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_EQ(crowd->transform()->localRotation(), 199.f) << "the started tweens ran, the last one winning";
    EXPECT_EQ(w.tweens().runningCount(), 0u);
}

// The running callback replaces the very function it is executing, so that function must stay
// alive until it returns. The new one takes over from the next step: one "first", then "second"
// twice.
TEST(TweenControl, AnUpdateCallbackMayReplaceItself) {
    TweenWorld w;
    GameObject* hen = GameObject::Create("Hen");
    std::vector<std::string> calls;
    TweenHandle tween;
    tween = Tween::MoveLocalX(hen, 1, 0.1).OnUpdate([&](float) {
        calls.push_back("first");
        tween.OnUpdate([&](float) { calls.push_back("second"); });
    });
    w.Step(3);
    EXPECT_THAT(calls, ElementsAre("first", "second", "second"));
}

TEST(TweenControl, BadRequestsLogOneErrorAndStartNothing) {
    struct Case {
        const char* what;
        std::function<TweenHandle(GameObject*)> start;
    };
    const Case cases[] = {
        {"no target",
         [](GameObject*) {
             return Tween::MoveLocal(nullptr, {1, 1, 0}, 0.3);
         }},
        {"negative duration",
         [](GameObject* o) {
             return Tween::Scale(o, {2, 2, 2}, -1);
         }},
        {"value without callback",
         [](GameObject* o) { return Tween::Value(o, 0.f, 1.f, 0.3, std::function<void(float)>{}); }},
    };
    for (const Case& c : cases) {
        // A fresh world for each case starts the error and tween counts at zero.
        TweenWorld w;
        GameObject* o = GameObject::Create("Hen");
        const TweenHandle handle = c.start(o);
        // Id 0 marks a handle without a tween.
        EXPECT_EQ(handle.id(), 0u) << c.what;
        EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u) << c.what;
        EXPECT_EQ(w.tweens().runningCount(), 0u) << c.what;
    }
}

// An X move takes a single number, so the vector given to From is refused, as is the negative
// delay: two errors. The rest of the chain still applies. From 4 to 10 in 6 frames makes 5 after
// one step.
TEST(TweenControl, BadSettingsAreLoggedAndIgnored) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    o->transform()->SetLocalPosition({4, 0, 0});
    int64_t completedAt = -1;
    Tween::MoveLocalX(o, 10, 0.1)
        .From(Vector3{1, 2, 3})
        .SetDelay(-1)
        .OnComplete([&] { completedAt = Time::frameCount(); })
        .SetEase(Ease::Linear);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 2u);
    w.Step();
    EXPECT_NEAR(X(o), 5.f, 1e-5f) << "from is still read off the target";
    w.Step(5);
    EXPECT_EQ(completedAt, 6) << "no delay";
}

// TestWorld stands without the tween system. Creating, two settings and the query make four calls
// but only two errors, so the calls do not all complain.
TEST(TweenControl, WithoutTheSystemTweensLogAndDoNothing) {
    TestWorld w;
    GameObject* o = GameObject::Create("Hen");
    TweenHandle handle = Tween::MoveLocalX(o, 10, 0.3).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_EQ(handle.id(), 0u);
    EXPECT_FALSE(Tween::IsTweening(o));
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 2u);
    w.Step(20);
    EXPECT_EQ(X(o), 0.f);
}

TEST(TweenControl, AHandleOfAnEndedTweenChangesNothing) {
    TweenWorld w;
    GameObject* o = GameObject::Create("Hen");
    TweenHandle first = Tween::MoveLocalX(o, 10, 0);
    w.Step();
    // Starts at 10, where the first tween ended. Linear, it is at 15 after 9 of 18 frames; with
    // the stale From(50) it would be at 35.
    Tween::MoveLocalX(o, 20, 0.3).SetEase(Ease::Linear);
    first.SetEase(Ease::InExpo).SetPingPong(3).From(50.f);  // the second tween must not pick these up
    w.Step(9);
    EXPECT_NEAR(X(o), 15.f, 1e-4f);
    // Using a handle after its tween has ended is no error, so callers may keep one without
    // checking it first.
    EXPECT_EQ(w.logs().Count(), 0u);
}

}  // namespace
