/*
 * Checks when deferred actions run and when they are dropped: timers, work for the next frame and
 * work for the end of a frame. Actions write their name and the frame number into a journal on the
 * host, so the tests compare exact frames and order. The work is bound to its host and ends when
 * the host is deactivated or destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"

using RiloCore::Utils;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Journals "<what>@<frame>"; its late update marks where a frame's own steps end.
struct Host : engine::Component {
    std::vector<std::string> journal;
    bool journalLateUpdates = false;

    // The frame number is read when the action runs, not when it is made. The function points back
    // to this host, so it must not be called after the host is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(engine::Time::frameCount())); };
    }
    void LateUpdate() override {
        if (journalLateUpdates) Note("late")();
    }
};

Host* MakeHost() {
    return engine::GameObject::Create("Host")->AddComponent<Host>();
}

// 0.3 s is 18 frames at 60 a second; asked for after frame 3, the timer is due on frame 21.
TEST(UtilsDeferred, TimerFiresOnTheExactFrame) {
    farmtest::TestWorld w;
    w.Step(3);
    Host* host = MakeHost();
    Utils::SetTimer(host, 0.3, host->Note("timer"));
    w.Step(17);
    EXPECT_THAT(host->journal, IsEmpty());
    w.Step(1);
    EXPECT_THAT(host->journal, ElementsAre("timer@21"));
    w.Step(30);
    EXPECT_THAT(host->journal, ElementsAre("timer@21")) << "once";
}

// At half speed a frame counts for 1/120 s, so 0.3 s takes 36 frames, and 1 + 36 = 37.
TEST(UtilsDeferred, TimerCountsScaledTime) {
    farmtest::TestWorld w;
    w.Step();
    engine::Time::SetTimeScale(0.5);
    Host* host = MakeHost();
    Utils::SetTimer(host, 0.3, host->Note("timer"));
    w.Step(36);
    EXPECT_THAT(host->journal, ElementsAre("timer@37"));
}

TEST(UtilsDeferred, NextFrameAndEndOfFrame) {
    farmtest::TestWorld w;
    w.Step(2);
    Host* host = MakeHost();
    w.Step();  // frame 3: the host is running
    host->journalLateUpdates = true;
    Utils::ExecuteNextFrame(host, host->Note("next"));
    Utils::ExecuteAfterEndOfFrame(host, host->Note("end"));
    w.Step(2);
    // Both were asked for between frames 3 and 4: the next frame is 4, and its end comes after its
    // late update.
    EXPECT_THAT(host->journal, ElementsAre("next@4", "late@4", "end@4", "late@5"));
}

TEST(UtilsDeferred, StoppingTheTimerCancelsTheAction) {
    farmtest::TestWorld w;
    Host* host = MakeHost();
    const engine::RoutineHandle timer = Utils::SetTimer(host, 0.3, host->Note("timer"));
    ASSERT_TRUE(timer.valid());
    w.Step(5);
    // Five of the 18 frames have passed, so the timer is still waiting when it is stopped.
    host->StopRoutine(timer);
    w.Advance(1.0);
    EXPECT_THAT(host->journal, IsEmpty());
}

// A single frame of inactivity is enough to drop all three kinds of work, and activating the host
// again does not bring them back. The actions write to a local list, since the journal of a
// destroyed host could no longer be read.
TEST(UtilsDeferred, DeferredWorkEndsWithItsOwner) {
    farmtest::TestWorld w;
    std::vector<std::string> fired;
    Host* deactivated = MakeHost();
    Utils::SetTimer(deactivated, 0.3, [&fired] { fired.push_back("timer"); });
    Utils::ExecuteNextFrame(deactivated, [&fired] { fired.push_back("next"); });
    Utils::ExecuteAfterEndOfFrame(deactivated, [&fired] { fired.push_back("end"); });
    deactivated->gameObject()->SetActive(false);
    w.Step();
    deactivated->gameObject()->SetActive(true);

    Host* destroyed = MakeHost();
    Utils::SetTimer(destroyed, 0.3, [&fired] { fired.push_back("timer of the destroyed"); });
    w.Step(5);
    engine::Destroy(destroyed->gameObject());
    w.Advance(1.0);
    EXPECT_THAT(fired, IsEmpty());
}

// A missing host gives an invalid handle and one error.
TEST(UtilsDeferred, WithoutAHostNothingRunsAndTheFailureIsLogged) {
    farmtest::TestWorld w;
    bool fired = false;
    const engine::RoutineHandle timer = Utils::SetTimer(nullptr, 0.1, [&fired] { fired = true; });
    w.Advance(0.5);
    EXPECT_FALSE(timer.valid());
    EXPECT_FALSE(fired);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
