/*
 * Checks the farmer's rig against the artwork on disk and plays his clips in a test world. The
 * fixture registers the sprite loader, the asset folder and the farmer's template first, and each
 * test then calls Spawn to load and instantiate him. Tests start clips through SkeletonAnimation,
 * move the world's time on, and read the result from the bones and slots of SkeletonGraphic on the
 * same object. The idle test starts no clip and just watches the pose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "TestWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/ui/Image.h"
#include "game/FarmerCharacter.h"

using namespace engine;

namespace {

// With FARM_SOURCE_DIR unset the path is relative, so the tests must then run from the folder that
// holds assets.
std::filesystem::path Assets() {
    const char* source = std::getenv("FARM_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "assets";
}

std::filesystem::path ArtFolder() {
    return Assets() / "Art/Characters/Farmer";
}

class FarmerCharacterTest : public ::testing::Test {
  protected:
    FarmerCharacterTest() {
        RegisterSpriteLoader(rasterizer);
        Resources::Mount(Assets());
        Farm::RegisterFarmerCharacter();
    }

    // Gives null when the template can't be loaded, which is why each test asserts the result
    // before using it. The one step gives the new copy its first frame before a test looks at its
    // pose.
    GameObject* Spawn() {
        const auto farmer = Resources::Load<ObjectTemplate>("Characters/Farmer");
        if (!farmer) return nullptr;
        GameObject* copy = Instantiate(*farmer);
        w.Step();
        return copy;
    }

    farmtest::TestWorld w;
    SvgRasterizer rasterizer;
};

TEST_F(FarmerCharacterTest, BuildsWithEveryPictureOfItsPartsAndClips) {
    GameObject* farmer = Spawn();
    ASSERT_NE(farmer, nullptr);
    auto* graphic = farmer->GetComponent<SkeletonGraphic>();
    ASSERT_NE(graphic, nullptr);
    ASSERT_NE(farmer->GetComponent<SkeletonAnimation>(), nullptr);
    const SkeletonData& rig = graphic->data();

    // The set joins the pictures of the setup pose with those the clips switch to by key. A
    // picture shared by several slots counts once, and a missing one shows up as a single null
    // entry.
    std::set<std::shared_ptr<const Sprite>> pictures;
    for (const SlotPose& slot : rig.setupPose().slots) pictures.insert(slot.sprite);
    for (const auto& [name, clip] : rig.clips()) {
        for (const auto& timeline : clip.timelines()) {
            for (const auto& key : timeline.sprites) pictures.insert(key.value);
        }
    }
    EXPECT_EQ(pictures.count(nullptr), 0u) << "a picture of the farmer is missing";
    std::set<std::string> used;
    for (const auto& picture : pictures) {
        if (!picture) continue;
        // File names alone are compared, since the folder listing below yields names without
        // regard to how a sprite's path is written.
        used.insert(std::filesystem::path(picture->svgPath).filename().string());
        EXPECT_TRUE(rasterizer.Rasterize(picture->svgPath, 64, 64)) << picture->name;
    }
    std::set<std::string> drawn;
    for (const auto& file : std::filesystem::directory_iterator(ArtFolder())) {
        drawn.insert(file.path().filename().string());
    }
    // Comparing whole sets fails both ways: for a file in the folder that no slot or key uses, and
    // for a used picture that is not in the folder.
    EXPECT_EQ(used, drawn) << "every picture drawn for him is used, and every one used is drawn";
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u) << "every clip found its bones and slots";
}

TEST_F(FarmerCharacterTest, EachAnimationPlaysToItsEndAndTheEmptyAnimationBringsHimBack) {
    GameObject* farmer = Spawn();
    ASSERT_NE(farmer, nullptr);
    auto* animation = farmer->GetComponent<SkeletonAnimation>();
    auto* graphic = farmer->GetComponent<SkeletonGraphic>();
    Transform* arm = graphic->FindBone("upper_arm_right");
    // Taken before any clip has run, as the pose to compare with at the end.
    const float restingArm = arm->localRotation();

    struct Case {
        const char* name;
        float shortest, longest;
    };
    // The limits are seconds, so hello may last from 1.3 to 1.7. The cases share one farmer, and
    // each must leave track 0 empty for the next.
    for (const Case& c :
         {Case{"hello", 1.3f, 1.7f}, Case{"talk1", 0.8f, 1.0f}, Case{"thumb_up", 0.8f, 1.2f}}) {
        auto entry = animation->SetAnimation(0, c.name, false);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_GE(entry->duration, c.shortest) << c.name;
        EXPECT_LE(entry->duration, c.longest) << c.name;
        // The clip doesn't loop, so it completes once when its full duration has passed. The extra
        // half second below shows that holding the last pose doesn't report completion again.
        int completed = 0;
        entry->completed.Add([&] { ++completed; });
        w.Advance(entry->duration);
        EXPECT_EQ(completed, 1) << c.name;
        w.Advance(0.5);
        EXPECT_EQ(completed, 1) << c.name;

        // The empty animation blends the clip out over 0.2 s. Once that time has passed the track
        // must hold no entry at all, not an empty one.
        animation->SetEmptyAnimation(0, 0.2f);
        w.Advance(0.2);
        EXPECT_EQ(animation->GetCurrent(0), nullptr) << c.name;
    }
    EXPECT_NEAR(arm->localRotation(), restingArm, 2) << "back at rest, give or take the idle's sway";
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);
}

TEST_F(FarmerCharacterTest, WavesTalksAndShowsHisThumb) {
    GameObject* farmer = Spawn();
    ASSERT_NE(farmer, nullptr);
    auto* animation = farmer->GetComponent<SkeletonAnimation>();
    auto* graphic = farmer->GetComponent<SkeletonGraphic>();
    // Reads the name of the picture a slot shows at the moment of the call, so it must be called
    // again after each step. The slot must exist and hold a picture, as neither is checked.
    auto picture = [&](const char* slot) { return graphic->FindSlot(slot)->sprite->name; };

    animation->SetAnimation(0, "hello", false);
    w.Advance(0.6);
    EXPECT_EQ(picture("hand_right"), "hand_wave_right");
    EXPECT_GT(graphic->FindBone("hand_right")->position().y,
              graphic->FindBone("upper_arm_right")->position().y)
        << "the waving hand is above his shoulder";

    animation->SetAnimation(0, "talk1", false);
    std::set<std::string> mouths;
    for (int frame = 0; frame < 60; ++frame) {
        // Sampled on each frame because a mouth shape may last just a few of them; the set keeps
        // the different ones.
        mouths.insert(picture("mouth"));
        w.Step();
    }
    EXPECT_GE(mouths.size(), 3u);

    animation->SetAnimation(0, "thumb_up", false);
    // Longer than the 1.2 s that the clip may last at most, so this looks at the pose held after
    // its end.
    w.Advance(1.5);
    EXPECT_EQ(picture("hand_left"), "hand_thumb_left") << "the thumb stays up";
    // Dropping the sign and whole turns makes equal poses compare equal: -180, 180 and 540 all
    // become 180. Anything from 155 to 205 degrees then passes.
    const float forearm = std::fmod(std::fabs(graphic->FindBone("lower_arm_left")->rotation()), 360.f);
    EXPECT_NEAR(forearm, 180, 25) << "the forearm points up";
}

TEST_F(FarmerCharacterTest, TheIdleBreathesAndBlinksWhileNothingPlays) {
    GameObject* farmer = Spawn();
    ASSERT_NE(farmer, nullptr);
    auto* graphic = farmer->GetComponent<SkeletonGraphic>();
    std::set<std::string> eyes;
    // Start values on the wrong side of a scale near 1, so the first sample replaces both: a
    // breath of 1 gives lowest 1 and highest 1.
    float lowest = 2, highest = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        eyes.insert(graphic->FindSlot("eye_left")->sprite->name);
        const float breath = graphic->FindBone("torso")->localScale().y;
        lowest = std::min(lowest, breath);
        highest = std::max(highest, breath);
        w.Step();
    }
    // Equality asks for both pictures within the 240 frames and allows no third one.
    EXPECT_EQ(eyes, (std::set<std::string>{"eye_open", "eye_closed"}));
    EXPECT_GT(highest - lowest, 0.01f);
}

}  // namespace
