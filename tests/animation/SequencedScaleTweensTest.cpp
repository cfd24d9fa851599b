#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "animation/SequencedScaleTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Vector3;
using Farm::SequencedScaleTweens;

namespace {

TEST(SequencedScaleTweens, LoopsItsStepsOnItsObjectFromItsFirstFrame) {
    animtest::AnimationWorld w;
    GameObject* sheep = GameObject::Create("Sheep");
    auto* breathing = sheep->AddComponent<SequencedScaleTweens>();
    breathing->tweens = {{{2, 3}, 0.5f}, {{1, 1}, 0.25f}};
    w.Step();  // its first frame: both steps are handed over at once
    EXPECT_EQ(w.tweens().runningCount(), 2u);

    struct Sample {
        int frames;  // since the first frame
        float x, y;
    };
    const Sample samples[] = {
        {15, 1.5f, 2},     // half of the first step
        {30, 2, 3},        // its end
        {39, 1.4f, 1.8f},  // 0.6 of the second step
        {45, 1, 1},        // the pass is over
        {60, 1.5f, 2},     // and the next one half way through its first step
        {90, 1, 1},
    };
    int frame = 0;
    for (const Sample& s : samples) {
        w.Step(s.frames - frame);
        frame = s.frames;
        SCOPED_TRACE(frame);
        const Vector3 scale = sheep->transform()->localScale();
        EXPECT_NEAR(scale.x, s.x, 1e-4);
        EXPECT_NEAR(scale.y, s.y, 1e-4);
        EXPECT_EQ(scale.z, 1);
    }
}

TEST(SequencedScaleTweens, AnEmptyListWaitsAFramePerPass) {
    animtest::AnimationWorld w;
    GameObject* sheep = GameObject::Create("Sheep");
    sheep->transform()->SetLocalScale({2, 2, 2});
    sheep->AddComponent<SequencedScaleTweens>();
    w.Step(10);  // would never return from a pass that does not wait
    EXPECT_EQ(w.tweens().runningCount(), 0u);
    EXPECT_EQ(sheep->transform()->localScale(), (Vector3{2, 2, 2}));
}

TEST(SequencedScaleTweens, RunLoopsAGivenListForAnotherHost) {
    animtest::AnimationWorld w;
    GameObject* cow = GameObject::Create("Cow");
    auto* host = GameObject::Create("Walker")->AddComponent<animtest::Host>();
    const engine::RoutineHandle idle =
        host->StartRoutine(SequencedScaleTweens::Run(cow, {{{1, 1.07f}, 1}, {{1, 1}, 1}}));
    w.Step(60);
    EXPECT_NEAR(cow->transform()->localScale().y, 1.07f, 1e-4);
    w.Step(60);
    EXPECT_NEAR(cow->transform()->localScale().y, 1, 1e-4);
    host->StopRoutine(idle);
    w.Step(130);
    EXPECT_EQ(w.tweens().runningCount(), 0u) << "no pass after the stop";
}

}  // namespace
