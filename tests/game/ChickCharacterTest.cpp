/*
 * Builds the chick from the real assets, plays its animator states and taps it to make it jump.
 * The fixture mounts the assets and registers the chick first, then the test creates it under a
 * canvas, adds a walker and steps the world before checking anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameWorld.h"
#include "Gestures.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/ui/Canvas.h"
#include "game/ChickCharacter.h"
#include "game/Walker.h"

namespace gametest {
namespace {

class ChickCharacterTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the world already exists when the loader and
    // the chick are registered.
    ChickCharacterTest() {
        engine::RegisterSpriteLoader(rasterizer);
        const char* source = std::getenv("FARM_SOURCE_DIR");
        // Without FARM_SOURCE_DIR the assets are looked for under the working directory.
        engine::Resources::Mount(std::filesystem::path(source ? source : ".") / "assets");
        Farm::ChickCharacter::Register();
    }

    engine::SvgRasterizer rasterizer;
    GameWorld w{engine::WorldOptions{true, 3, 2048, 945}};
};

TEST_F(ChickCharacterTest, HasEveryPictureAndStateAndJumpsWhenTappedAsAWalker) {
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* chick = Farm::ChickCharacter::Create(canvas->transform());
    ASSERT_NE(chick, nullptr);
    auto* walker = chick->AddComponent<Farm::Walker>();
    w.Step();
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 0u);
    auto* animator = chick->GetComponent<engine::Animator>();
    ASSERT_EQ(walker->animator(), animator);
    for (const char* state :
         {"Empty", "ChickIdle", "ChickWalk", "ChickJump", Farm::ChickCharacter::TURN_STATE}) {
        SCOPED_TRACE(state);
        animator->Play(state, 0, 0.5f);
        // No step comes between Play() and this check, so the state must change at once.
        EXPECT_TRUE(animator->IsInState(state));
    }
    // The loop ends in the turn state; this leaves it before the tap.
    animator->Play("Empty", 0, 0);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 0u);

    // The pivot is on the ground between the feet; the body takes the tap.
    const engine::Vector3 feet = chick->transform()->position();
    farmtest::Pointer finger(w);
    finger.Tap(feet.x, feet.y + 80);
    EXPECT_TRUE(walker->IsJumping());
}

}  // namespace
}  // namespace gametest
