/*
 * Runs the jiggle routine on a host component frame by frame and checks its timing, its angles and
 * the end of its tween. Each frame's rotation goes into a list, which is then reduced to its
 * turning points and compared with the expected sequence. A second test gives the routine no
 * object and expects it to finish without a frame passing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AnimationWorld.h"
#include "animation/TweenUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using engine::GameObject;
using engine::LogLevel;
using Farm::TweenUtils;

namespace {

// Where the values turned back, and where they ended; repeats are dropped first.
std::vector<float> TurningPoints(const std::vector<float>& values) {
    std::vector<float> distinct;
    for (float v : values) {
        if (distinct.empty() || distinct.back() != v) distinct.push_back(v);
    }
    // Repeats must be gone by now, since a zero difference would make the product zero and hide
    // the turn. The values 2, 5, 5, 0, -5, 0 become 2, 5, 0, -5, 0, and the result is 5, -5, 0.
    std::vector<float> turns;
    for (size_t i = 1; i + 1 < distinct.size(); ++i) {
        if ((distinct[i] - distinct[i - 1]) * (distinct[i + 1] - distinct[i]) < 0)
            turns.push_back(distinct[i]);
    }
    if (!distinct.empty()) turns.push_back(distinct.back());
    return turns;
}

TEST(Jiggle, SwaysBetweenTheAnglesAndTakesItsSwaysPlusAFrameEach) {
    struct Case {
        float angle;
        int times;
        float sway;
        int frames;  // (2 times + 1) sways and (2 times + 2) frames
        std::vector<float> turns;
    };
    // At 60 frames a second the first case has 5 sways of 6 frames plus 6 more, so 36; the second
    // has 3 sways of 12 plus 4, so 40.
    const std::vector<Case> cases{
        {5, 2, 0.1f, 36, {5, -5, 5, -5, 5, 0}},
        {10, 1, 0.2f, 40, {10, -10, 10, 0}},
        {5, 0, 0.1f, 8, {5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " degrees, " << c.times << " times");
        animtest::AnimationWorld w;
        GameObject* box = GameObject::Create("Box");
        auto* host = box->AddComponent<animtest::Host>();
        int frame = 0;
        int finishedAt = -1;
        host->StartRoutine(
            TweenUtils::Jiggle(box, c.angle, c.times, c.sway, "CropsBoxJiggle", [&] { finishedAt = frame; }));
        std::vector<float> angles;
        while (finishedAt < 0 && frame < 200) {
            // Counted before the step, because the callback copies this number while the step
            // runs.
            ++frame;
            w.Step();
            angles.push_back(box->transform()->localRotation());
            if (frame == 1) {
                EXPECT_TRUE(engine::Tween::IsTweening(box, "CropsBoxJiggle")) << "under its name";
            }
        }
        EXPECT_EQ(finishedAt, c.frames);
        EXPECT_EQ(TurningPoints(angles), c.turns);
        EXPECT_FALSE(engine::Tween::IsTweening(box));
    }
}

TEST(Jiggle, WithNothingToJiggleItSaysSoAndFinishes) {
    animtest::AnimationWorld w;
    auto* host = GameObject::Create("Host")->AddComponent<animtest::Host>();
    bool finished = false;
    // No step follows, so the callback has to come from within StartRoutine.
    host->StartRoutine(TweenUtils::Jiggle(nullptr, 5, 2, 0.1f, "", [&] { finished = true; }));
    EXPECT_TRUE(finished);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
}

}  // namespace
