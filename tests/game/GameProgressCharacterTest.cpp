/*
 * Plays the farmer's show in a headless world and checks it against the clock: he rises, cheers,
 * sinks back and is switched off, with or without a dark backdrop. The fixture builds holder,
 * backdrop and farmer by hand, gives them to the component and runs one frame, which leaves him
 * waiting below his place. The tests then start a show and step the world, reading position,
 * colour and animation from the objects and sounds from the trace.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameWorld.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/ui/Image.h"
#include "game/FarmerCharacter.h"
#include "game/GameProgressCharacter.h"

using engine::GameObject;
using engine::Json;
using Farm::GameProgressCharacter;

namespace {

constexpr float kPlaceY = 40;

// The farmer at y 40 in his holder, hidden (inactive), over an inactive dark backdrop.
class GameProgressCharacterTest : public ::testing::Test {
  protected:
    GameProgressCharacterTest() {
        engine::RegisterSpriteLoader(rasterizer);
        const char* source = std::getenv("FARM_SOURCE_DIR");
        engine::Resources::Mount(std::filesystem::path(source ? source : ".") / "assets");
        Farm::RegisterFarmerCharacter();

        GameObject* holder = GameObject::CreateUI("ProgressCharacter");
        background = GameObject::CreateUI("Background", holder->transform());
        shade = background->AddComponent<engine::ui::Image>();
        shade->color = {0, 0, 0, 0};
        background->SetActive(false);
        farmer = engine::Instantiate(*engine::Resources::Load<engine::ObjectTemplate>("Characters/Farmer"),
                                     holder->transform());
        farmer->transform()->SetLocalPosition({12, kPlaceY, 0});
        farmer->SetActive(false);
        animation = farmer->GetComponent<engine::SkeletonAnimation>();
        character = holder->AddComponent<GameProgressCharacter>();
        character->SetCharacter(animation);
        character->SetBackground(background);
        // This first frame puts him 620 below his place, at 40 - 620 = -580. The logs are cleared
        // after it, so a later count of zero speaks for the show alone.
        w.Step();
        w.logs().Clear();
    }

    float farmerY() const { return farmer->transform()->localPosition().y; }

    // Seconds from the call until the farmer is switched off again.
    double TimeUntilHidden() {
        // The ten second cap ends the loop for a farmer who is not switched off; the result is
        // then about 10 and the caller's check of the duration fails.
        const double start = engine::Time::time();
        while (farmer->activeSelf() && engine::Time::time() - start < 10) w.Step();
        return engine::Time::time() - start;
    }

    // Members are destroyed in reverse order, so the rasterizer given to the sprite loader is
    // declared before the world to outlive it.
    engine::SvgRasterizer rasterizer;
    gametest::GameWorld w;
    GameObject* background = nullptr;
    engine::ui::Image* shade = nullptr;
    GameObject* farmer = nullptr;
    engine::SkeletonAnimation* animation = nullptr;
    GameProgressCharacter* character = nullptr;
};

TEST_F(GameProgressCharacterTest, WaitsBelowHisPlaceFromTheStart) {
    EXPECT_FLOAT_EQ(farmerY(), kPlaceY - 620);
    EXPECT_FLOAT_EQ(farmer->transform()->localPosition().x, 12);
}

TEST_F(GameProgressCharacterTest, PopsUpOverTheDarkBackdropTalksAndGoesBack) {
    character->ShowWithBackground();
    EXPECT_TRUE(background->activeSelf());
    EXPECT_TRUE(farmer->activeSelf());

    w.Advance(0.25);
    // 157 / 255 is about 0.616, the backdrop's full strength, reached before the farmer makes a
    // sound.
    EXPECT_NEAR(shade->color.a, 157.0f / 255, 0.001f);
    EXPECT_TRUE(w.trace().Filter("sound_event").empty());

    w.Advance(0.1);  // 0.35 s: up, cheering
    EXPECT_FLOAT_EQ(farmerY(), kPlaceY);
    const auto events = w.trace().Filter("sound_event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], Json("JohnnySuccess"));
    EXPECT_EQ(events[0]["channel"], Json(0));
    ASSERT_NE(animation->GetCurrent(0), nullptr);
    EXPECT_EQ(animation->GetCurrent(0)->name, "talk1");
    EXPECT_FALSE(animation->GetCurrent(0)->loop);

    w.Advance(1.0);  // 1.35 s: talk over, blending back to his idle
    // An entry with an empty name is still an entry: the track blends out of the talk over 0.3 s,
    // whereas a cleared track would give null here.
    ASSERT_NE(animation->GetCurrent(0), nullptr);
    EXPECT_EQ(animation->GetCurrent(0)->name, "");
    EXPECT_FLOAT_EQ(animation->GetCurrent(0)->mixDuration, 0.3f);

    w.Advance(1.0);  // 2.35 s: going down, the backdrop fading
    EXPECT_LT(farmerY(), kPlaceY - 300);
    EXPECT_TRUE(background->activeSelf());
    EXPECT_LT(shade->color.a, 157.0f / 255);

    w.Advance(0.2);  // 2.55 s: backdrop gone, the farmer still on
    EXPECT_FALSE(background->activeSelf());
    EXPECT_NEAR(shade->color.a, 0, 0.01f);
    EXPECT_TRUE(farmer->activeSelf());

    w.Advance(0.1);
    EXPECT_FALSE(farmer->activeSelf());
    EXPECT_FLOAT_EQ(farmerY(), kPlaceY - 620);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(GameProgressCharacterTest, TakesTwoPointSixSecondsWithTheBackdropAndTwoPointFourWithout) {
    character->ShowWithBackground();
    // The tolerance of 1.5 / 60 = 0.025 s is one and a half frames at 60 a second, since he can
    // only be seen to go off at a whole frame.
    EXPECT_NEAR(TimeUntilHidden(), 2.6, 1.5 / 60);

    w.Advance(1);
    w.trace().Clear();
    character->ShowWithoutBackground();
    EXPECT_FALSE(background->activeSelf());
    EXPECT_NEAR(TimeUntilHidden(), 2.4, 1.5 / 60);
    EXPECT_FALSE(background->activeSelf());
    EXPECT_EQ(w.trace().Filter("sound_event").size(), 1u);
    w.Advance(0.5);
    EXPECT_FLOAT_EQ(farmerY(), kPlaceY - 620) << "his way down ends while he is hidden";
}

TEST_F(GameProgressCharacterTest, ASecondShowTakesOverFromTheFirst) {
    character->ShowWithBackground();
    // At 1.5 s the first show has already cheered, and its end at 2.6 s would fall 1.1 s into the
    // second show. Both cheers stay in the trace, hence two events.
    w.Advance(1.5);
    character->ShowWithBackground();
    EXPECT_NEAR(TimeUntilHidden(), 2.6, 1.5 / 60) << "the first show's end does not cut the second short";
    EXPECT_EQ(w.trace().Filter("sound_event").size(), 2u);
}

}  // namespace
