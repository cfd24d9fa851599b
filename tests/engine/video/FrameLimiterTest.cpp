#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/video/FrameLimiter.h"

namespace engine {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

// A clock that only moves when the frame "works" or the limiter sleeps.
class FakeTime {
  public:
    FrameLimiter Limiter() {
        return FrameLimiter([this] { return now; },
                            [this](double seconds) {
                                sleeps.push_back(seconds);
                                now += seconds;
                            });
    }

    double now = 100;
    std::vector<double> sleeps;
};

TEST(FrameLimiterTest, SleepsOutTheRestOfEachFrame) {
    FakeTime time;
    FrameLimiter limiter = time.Limiter();
    limiter.Wait(60);  // the first frame sets the pace
    time.now += 0.004;
    limiter.Wait(60);
    time.now += 0.010;
    limiter.Wait(60);
    EXPECT_THAT(time.sleeps,
                ElementsAre(DoubleNear(1 / 60.0 - 0.004, 1e-9), DoubleNear(1 / 60.0 - 0.010, 1e-9)));
    EXPECT_NEAR(time.now, 100 + 2 / 60.0, 1e-9);
}

TEST(FrameLimiterTest, ASlightlyLateFrameIsMadeUpAndAVeryLateOneRestartsThePace) {
    FakeTime time;
    FrameLimiter limiter = time.Limiter();
    limiter.Wait(50);   // deadline 100.02
    time.now += 0.025;  // 5 ms late
    limiter.Wait(50);   // no sleep; deadline 100.04
    time.now += 0.010;  // 100.035
    limiter.Wait(50);   // sleeps 5 ms to 100.04, deadline 100.06
    time.now += 0.5;    // far behind
    limiter.Wait(50);   // no sleep, no burst: deadline 100.56
    time.now += 0.001;
    limiter.Wait(50);
    EXPECT_THAT(time.sleeps, ElementsAre(DoubleNear(0.005, 1e-9), DoubleNear(0.019, 1e-9)));
}

TEST(FrameLimiterTest, NoTargetRateMeansSixtyFramesASecond) {
    for (int rate : {0, -1}) {
        FakeTime time;
        FrameLimiter limiter = time.Limiter();
        limiter.Wait(rate);
        limiter.Wait(rate);
        EXPECT_THAT(time.sleeps, ElementsAre(DoubleNear(1 / 60.0, 1e-9))) << "rate " << rate;
    }
}

}  // namespace
}  // namespace engine
