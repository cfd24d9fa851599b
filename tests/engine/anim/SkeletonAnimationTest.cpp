/*
 * Checks how clips pose a small puppet rig: key sampling, looping, events, blending, stacked
 * tracks and the refusal of bad input. A fixture describes bones, slots and clips as data, builds
 * a graphic from it on a game object and adds the animation component that plays the clips. Tests
 * put a clip on a track, step the world and read the resulting bone transforms and slot images.
 * Sixty frames make one second, so expected values can be worked out from the keys by hand. Two
 * further suites check the data and the graphic without an animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

std::shared_ptr<const Sprite> MakeSprite(const std::string& name, Vector2 size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->size = size;
    return sprite;
}

size_t ErrorCount(farmtest::TestWorld& w) {
    return w.logs().Count(LogLevel::Error);
}

// A puppet: "body" on the root with the slot "face", and "arm" on the body with the slot "badge".
class SkeletonAnimationTest : public ::testing::Test {
  protected:
    // The member initializers have run by now, so the world and the three sprites exist before the
    // data refers to them. Parents are added before what hangs on them, because a bone or slot
    // whose parent is unknown is refused.
    SkeletonAnimationTest() {
        auto data = std::make_shared<SkeletonData>();
        data->AddBone("body", "", {{0, 10, 0}, 0, {2, 1, 1}});
        data->AddSlot("face", "body", {open, 1});
        data->AddBone("arm", "body", {{5, 0, 0}, 10, Vector3::one()});
        data->AddSlot("badge", "arm", {badge, 0.5f});
        // The arm turns from 0 to 90 on top of its setup 10, so it ends at 100. The body climbs 20
        // in the first half and then stays at 30, and the face changes at a quarter second.
        data->AddClip(SkeletonClip("wave", 1)
                          .Rotate("arm", {{0, 0}, {1, 90}})
                          .Move("body", {{0, {0, 0}}, {0.5f, {0, 20}}})
                          .Sprites("face", {{0, open}, {0.25f, shut}}));
        // A stepped key holds its value until the next key: the arm stays at 40 from 0.5 s up to 1
        // s and then jumps to 70.
        data->AddClip(SkeletonClip("steps", 1)
                          .Rotate("arm", {{0, 0, KeyCurve::Stepped}, {0.5f, 30, KeyCurve::Stepped}, {1, 60}})
                          .Alpha("badge", {{0, 1}, {1, 0}}));
        data->AddClip(SkeletonClip("smooth", 1).Rotate("arm", {{0, 0, KeyCurve::Smooth}, {1, 100}}));
        data->AddClip(SkeletonClip("grow", 1).Scale("body", {{0, {1, 1}}, {1, {2, 3}}}));
        // Single keys hold for the whole clip, here an arm at 10 - 40 = -30 and a body at 10 + 5 =
        // 15, so blend results do not depend on the clip's own time.
        data->AddClip(SkeletonClip("raise", 0.5f).Rotate("arm", {{0, -40}}).Move("body", {{0, {0, 5}}}));
        // The single arm key puts the idle pose at 14 instead of the setup's 10, which lets a test
        // tell the two apart.
        data->AddClip(SkeletonClip("breathe", 2)
                          .Scale("body", {{0, {1, 1}}, {1, {1, 1.5f}}, {2, {1, 1}}})
                          .Rotate("arm", {{0, 4}})
                          .Event(0.5f, "in")
                          .Event(1.5f, "out"));
        rig = GameObject::Create("Farmer");
        graphic = SkeletonGraphic::Build(*rig, data);
        animation = rig->AddComponent<SkeletonAnimation>();
        w.Step();  // the rig's first update runs in the frame after its creation
    }

    float Arm() const { return graphic->FindBone("arm")->localRotation(); }
    Vector3 Body() const { return graphic->FindBone("body")->localPosition(); }
    Vector3 BodyScale() const { return graphic->FindBone("body")->localScale(); }
    ui::Image* Face() const { return graphic->FindSlot("face"); }

    farmtest::TestWorld w;
    std::shared_ptr<const Sprite> open = MakeSprite("open", {40, 30}), shut = MakeSprite("shut", {40, 12}),
                                  badge = MakeSprite("badge", {10, 10});
    GameObject* rig;
    SkeletonGraphic* graphic;
    SkeletonAnimation* animation;
};

TEST_F(SkeletonAnimationTest, BuildsTheRigInItsOrderInTheSetupPose) {
    Transform* body = graphic->FindBone("body");
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->childCount(), 2);
    EXPECT_EQ(body->GetChild(0)->name(), "face") << "a slot added before a child bone draws under it";
    EXPECT_EQ(body->GetChild(1)->name(), "arm");
    EXPECT_EQ(Body(), Vector3(0, 10, 0));
    EXPECT_EQ(BodyScale(), Vector3(2, 1, 1));
    EXPECT_FLOAT_EQ(Arm(), 10);
    EXPECT_EQ(Face()->sprite, open);
    EXPECT_EQ(Face()->rectTransform()->sizeDelta, Vector2(40, 30)) << "a slot takes its sprite's size";
    EXPECT_FALSE(Face()->raycastTarget);
    EXPECT_FLOAT_EQ(graphic->FindSlot("badge")->color.a, 0.5f);
    EXPECT_EQ(ErrorCount(w), 0u);
}

TEST_F(SkeletonAnimationTest, SamplesKeysAtExactTimes) {
    struct Case {
        const char* clip;
        int frames;
        float arm;
    };
    // The setup angle 10 is part of each expected value. Frame 29 of "steps" is still before the
    // key at 0.5 s and frame 30 is on it. For the smooth curve, a quarter of the time gives 3 *
    // 0.25^2 - 2 * 0.25^3 = 0.15625 of the way, so 10 + 15.625.
    const Case cases[] = {
        {"wave", 0, 10},         {"wave", 30, 55},   {"wave", 60, 100},   {"wave", 90, 100},
        {"steps", 29, 10},       {"steps", 30, 40},  {"steps", 45, 40},   {"steps", 60, 70},
        {"smooth", 15, 25.625f}, {"smooth", 30, 60}, {"smooth", 60, 110},
    };
    for (const Case& c : cases) {
        // Replacing the entry starts the clip from time 0, so the cases can share one rig.
        animation->SetAnimation(0, c.clip, false);
        w.Step(c.frames);
        EXPECT_NEAR(Arm(), c.arm, 1e-3) << c.clip << " after " << c.frames << " frames";
    }
}

TEST_F(SkeletonAnimationTest, KeysAreRelativeToTheSetupPoseAndSlotsChangeAtTheirKeys) {
    animation->SetAnimation(0, "wave", false);
    w.Step(14);
    EXPECT_EQ(Face()->sprite, open);
    EXPECT_NEAR(Body().y, 10 + 20 * 14 / 30.f, 1e-3);
    w.Step(1);
    EXPECT_EQ(Face()->sprite, shut) << "at 0.25 s";
    EXPECT_EQ(Face()->rectTransform()->sizeDelta, Vector2(40, 12));

    animation->SetAnimation(0, "grow", false);
    w.Step(30);
    EXPECT_NEAR(BodyScale().x, 2 * 1.5f, 1e-4) << "scale keys multiply the setup scale";
    EXPECT_NEAR(BodyScale().y, 1 * 2.0f, 1e-4);
    EXPECT_EQ(Body(), Vector3(0, 10, 0)) << "what the clip does not key is back at the setup pose";
    EXPECT_EQ(Face()->sprite, open);

    animation->SetAnimation(0, "steps", false);
    w.Step(15);
    // A quarter of the way from 1 to 0 gives 0.75; multiplied by the badge's setup alpha of 0.5 it
    // would be 0.375.
    EXPECT_NEAR(graphic->FindSlot("badge")->color.a, 0.75f, 1e-4) << "slot alpha is absolute";
}

TEST_F(SkeletonAnimationTest, ANonLoopingClipEndsOnceAndHoldsItsLastPose) {
    int completed = 0;
    auto entry = animation->SetAnimation(0, "wave", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "wave");
    EXPECT_FLOAT_EQ(entry->duration, 1);
    entry->completed.Add([&] { ++completed; });
    w.Step(59);
    EXPECT_EQ(completed, 0);
    w.Step(1);
    EXPECT_EQ(completed, 1) << "at exactly 1 s";
    w.Step(120);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(Arm(), 100, 1e-3);
    // This differs from the empty animation, which leaves its track when done.
    EXPECT_EQ(animation->GetCurrent(0), entry) << "the ended clip stays on its track";
}

TEST_F(SkeletonAnimationTest, ALoopWrapsAndRaisesItsEventsAndCompletionEveryCycle) {
    std::vector<std::string> heard;
    auto entry = animation->SetAnimation(0, "breathe", true);
    entry->eventRaised.Add([&](const std::string& name) { heard.push_back(name); });
    entry->completed.Add([&] { heard.push_back("cycle"); });
    w.Step(29);
    EXPECT_TRUE(heard.empty());
    w.Step(1);
    EXPECT_EQ(heard, std::vector<std::string>{"in"});
    w.Step(150);  // 3 s
    // At 180 frames the clip has passed 0.5 s, 1.5 s, its end at 2 s and then 2.5 s; the next
    // event would come at 3.5 s.
    EXPECT_EQ(heard, (std::vector<std::string>{"in", "out", "cycle", "in"}));
    EXPECT_NEAR(BodyScale().y, 1.5f, 1e-4) << "1 s into the second cycle";
}

TEST_F(SkeletonAnimationTest, TheEmptyAnimationBlendsToTheSetupPoseOverExactlyItsMixTime) {
    animation->SetAnimation(0, "wave", false);
    w.Step(60);
    ASSERT_NEAR(Arm(), 100, 1e-3);
    int completed = 0;
    // 0.3 s is 18 frames, so frame 9 is exactly half: the arm is midway between 100 and 10 and the
    // body midway between 30 and 10. The sprite is checked on frames 8 and 10, on either side of
    // that point.
    auto empty = animation->SetEmptyAnimation(0, 0.3f);
    empty->completed.Add([&] { ++completed; });
    EXPECT_NEAR(Arm(), 100, 1e-3) << "the blend starts from the pose shown";
    EXPECT_EQ(animation->GetCurrent(0), empty);
    w.Step(8);
    EXPECT_EQ(Face()->sprite, shut) << "a sprite switches halfway";
    w.Step(1);
    EXPECT_NEAR(Arm(), 55, 1e-3) << "halfway";
    EXPECT_NEAR(Body().y, 20, 1e-3);
    w.Step(1);
    EXPECT_EQ(Face()->sprite, open);
    w.Step(7);
    EXPECT_GT(Arm(), 10.5f);
    EXPECT_NE(animation->GetCurrent(0), nullptr);
    w.Step(1);
    EXPECT_NEAR(Arm(), 10, 1e-4) << "at exactly 0.3 s";
    EXPECT_NEAR(Body().y, 10, 1e-4);
    EXPECT_EQ(animation->GetCurrent(0), nullptr);
    EXPECT_EQ(completed, 1);
    w.Step(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(SkeletonAnimationTest, AnEntryMayBlendInFromWhatTheTrackShowed) {
    animation->SetAnimation(0, "wave", false);
    w.Step(60);  // arm at 100
    // The mix time is set on the returned entry before the next step, and it still applies to the
    // whole blend.
    animation->SetAnimation(0, "raise", false)->mixDuration = 0.5f;
    w.Step(15);
    EXPECT_NEAR(Arm(), 100 + (-30 - 100) * 0.5f, 1e-3);
    EXPECT_NEAR(Body().y, (30 + 15) * 0.5f, 1e-3) << "from the wave's offset to the raise's";
    w.Step(15);
    EXPECT_NEAR(Arm(), -30, 1e-3);
}

TEST_F(SkeletonAnimationTest, HigherTracksOverrideLowerOnesAndTheIdleLoopsBelowThemAll) {
    animation->SetIdleAnimation("breathe");
    animation->SetAnimation(0, "wave", false);
    animation->SetAnimation(1, "raise", true);
    // After half a second the arm would be at 14 by the idle and at 55 by track 0, so -30 can only
    // come from track 1.
    w.Step(30);
    EXPECT_NEAR(Arm(), -30, 1e-3) << "track 1 keys the arm";
    EXPECT_NEAR(Body().y, 15, 1e-3);
    EXPECT_EQ(Face()->sprite, shut) << "track 0 still shows where track 1 keys nothing";
    EXPECT_NEAR(BodyScale().y, 1.25f, 1e-4) << "the idle shows where no track keys";

    animation->ClearTrack(1);
    // Read without a step: removing the upper track has to show the wave's pose immediately.
    EXPECT_NEAR(Arm(), 55, 1e-3);
    animation->SetEmptyAnimation(0, 0.2f);
    w.Step(12);
    EXPECT_NEAR(Arm(), 14, 1e-3) << "the empty animation returns to the idle's pose";
    animation->ClearTracks();
    EXPECT_EQ(animation->GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, AnEntrySetInAFrameStartsAdvancingInTheNext) {
    // Its first-frame step runs before the rig's update of the same frame.
    struct Director : Component {
        Ref<SkeletonAnimation> target;
        std::shared_ptr<TrackEntry> entry;
        void Start() override { entry = target->SetAnimation(0, "wave", false); }
    };
    auto* director = GameObject::Create("Director")->AddComponent<Director>();
    // Start runs during the step, not in AddComponent, so the target can still be assigned here.
    director->target = animation;
    w.Step();
    ASSERT_NE(director->entry, nullptr);
    EXPECT_DOUBLE_EQ(director->entry->time, 0);
    w.Step();
    EXPECT_DOUBLE_EQ(director->entry->time, Time::kFixedStep);
}

TEST_F(SkeletonAnimationTest, TimeFollowsTheTimeScale) {
    auto entry = animation->SetAnimation(0, "wave", false);
    Time::SetTimeScale(0.5);
    w.Step(60);
    EXPECT_NEAR(entry->time, 0.5, 1e-9);
    EXPECT_NEAR(Arm(), 55, 1e-3);
    // The scale is set by a static call and belongs to no entry, so it is put back for later
    // tests. The checks above do not abort the test and so cannot skip this line.
    Time::SetTimeScale(1);
}

TEST_F(SkeletonAnimationTest, AnUnknownNameOrTrackLogsOneErrorAndChangesNothing) {
    auto wave = animation->SetAnimation(0, "wave", false);
    w.Step(30);
    struct Case {
        int track;
        const char* clip;
    };
    // Valid tracks run from 0 to kTrackCount - 1, so both ends are tried. No frame is stepped in
    // the loop, so the wave must still stand at its half-second angle of 55.
    for (const Case& c : {Case{0, "dance"}, Case{-1, "wave"}, Case{SkeletonAnimation::kTrackCount, "wave"}}) {
        const size_t before = ErrorCount(w);
        EXPECT_EQ(animation->SetAnimation(c.track, c.clip, true), nullptr);
        EXPECT_EQ(ErrorCount(w), before + 1) << c.track << " " << c.clip;
        EXPECT_EQ(animation->GetCurrent(0), wave);
        EXPECT_NEAR(Arm(), 55, 1e-3);
    }
    EXPECT_EQ(animation->SetIdleAnimation("snore"), nullptr);
    w.Step(30);
    EXPECT_NEAR(Arm(), 100, 1e-3) << "the track played on";
}

TEST(SkeletonDataTest, LeavesOutWhatItCannotPlaceWithOneErrorEach) {
    farmtest::TestWorld w;
    SkeletonData data;
    EXPECT_TRUE(data.AddBone("body", "", {}));
    EXPECT_FALSE(data.AddBone("body", "", {}));
    EXPECT_FALSE(data.AddBone("tail", "hip", {}));
    EXPECT_FALSE(data.AddSlot("hat", "head", {}));
    data.AddClip(
        SkeletonClip("jump", 1).Rotate("body", {{0, 5}}).Rotate("wing", {{0, 5}}).Alpha("hat", {{0, 1}}));
    // Three refused calls (the repeated body, the tail and the hat) and two timelines without a
    // target (the wing's and the hat's) make five. The clip itself is kept.
    EXPECT_EQ(ErrorCount(w), 5u);
    ASSERT_NE(data.FindClip("jump"), nullptr);
    ASSERT_EQ(data.FindClip("jump")->timelines().size(), 1u) << "only the body's rotation has a target";
    EXPECT_EQ(data.bones().size(), 1u);
    EXPECT_TRUE(data.slots().empty());
}

TEST(SkeletonGraphicTest, AnUnsetSlotIsHiddenAndARigWithoutDataIsRefused) {
    farmtest::TestWorld w;
    auto data = std::make_shared<SkeletonData>();
    data->AddSlot("shadow", "", {nullptr, 1});
    GameObject* root = GameObject::Create("Rig");
    SkeletonGraphic* graphic = SkeletonGraphic::Build(*root, data);
    ASSERT_NE(graphic->FindSlot("shadow"), nullptr);
    EXPECT_FALSE(graphic->FindSlot("shadow")->enabled()) << "an image without a sprite would draw a square";
    EXPECT_EQ(SkeletonGraphic::Build(*GameObject::Create("Empty"), nullptr), nullptr);
    // The one error belongs to the missing data; a slot without a sprite is allowed and logs
    // nothing.
    EXPECT_EQ(ErrorCount(w), 1u);
}

}  // namespace
