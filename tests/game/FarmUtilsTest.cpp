/*
 * Checks the small helpers the farm games share: finding a free sound channel, putting a sprite on
 * an image, showing the game over scene and turning game types into names and back. Each
 * FarmUtilsTest makes its own GameWorld, whose log also shows whether a helper reported a problem.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameWorld.h"
#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/FarmUtils.h"
#include "game/GameType.h"

using engine::GameObject;
using Farm::Utils;

namespace {

TEST(FarmUtilsTest, TheFreeSoundChannelIsTheLowestThatPlaysNothing) {
    gametest::GameWorld w;
    auto* sound = RiloCore::SoundManager::instance();
    EXPECT_EQ(Utils::GetAvailableSoundChannel(), 1);
    sound->Play("Birds", 1, 1, 1, true);
    sound->Play("Birds", 1, 1, 2, true);
    sound->Play("Birds", 1, 1, 4, true);
    // Channels 1, 2 and 4 are busy, so the gap at 3 wins over 5. Once 3 is filled the answer is 5,
    // and stopping 2 makes that the lowest again.
    EXPECT_EQ(Utils::GetAvailableSoundChannel(), 3);
    sound->Play("Birds", 1, 1, 3, true);
    EXPECT_EQ(Utils::GetAvailableSoundChannel(), 5);
    sound->Stop(2);
    EXPECT_EQ(Utils::GetAvailableSoundChannel(), 2);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST(FarmUtilsTest, EveryChannelBusyIsLoggedAndGivesTheOneAfterTheLast) {
    gametest::GameWorld w;
    auto* sound = RiloCore::SoundManager::instance();
    for (int channel = 1; channel <= 1000; ++channel) sound->Play("Birds", 1, 1, channel, true);
    // With 1 to 1000 all busy the result is 1000 + 1, a channel this test never filled, and the
    // error in the log marks the case.
    EXPECT_EQ(Utils::GetAvailableSoundChannel(), 1001);
    // The text is matched letter for letter, so the message and this string must change together.
    EXPECT_TRUE(w.logs().Contains(engine::LogLevel::Error, "Somthing went wrong!"));
}

TEST(FarmUtilsTest, ASpriteFromTheResourcesIsSetAtItsNativeSize) {
    gametest::GameWorld w;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->size = {64, 32};
    // Registered directly under its path, so the lookup needs no file.
    engine::Resources::Add<engine::Sprite>("Art/Test/plank", sprite);
    auto* image = GameObject::CreateUI("Plank")->AddComponent<engine::ui::Image>();

    Utils::SetSpriteFromResources(image, "Art/Test/plank");
    EXPECT_EQ(image->sprite, sprite);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta.x, 64);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta.y, 32);

    Utils::SetSpriteFromResources(image, "Art/Test/missing");
    EXPECT_EQ(image->sprite, sprite) << "left as it was";
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta.x, 64);
    EXPECT_TRUE(w.logs().Contains("Sprite is null for path Art/Test/missing"));

    Utils::SetSpriteFromResources(nullptr, "Art/Test/plank");
    // The count is a running total: one error for the missing path and one for the null image.
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 2u);
}

TEST(FarmUtilsTest, TheGameOverSceneComesOnTopOfTheGame) {
    gametest::GameWorld w;
    // Each scene builds one object with a name of its own, so finding that object shows the scene
    // is loaded.
    engine::SceneManager::Register("Puzzle", [](engine::Scene&) { GameObject::Create("Board"); });
    engine::SceneManager::Register("GameOver", [](engine::Scene&) { GameObject::Create("Balloons"); });
    engine::SceneManager::LoadScene("Puzzle");
    w.Step();

    Utils::ShowGameOverScreen();
    w.Step();
    // Two scenes mean that game over was added to the puzzle; a load that replaced it would leave
    // one and lose the board.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
    EXPECT_NE(engine::SceneManager::GetSceneByName("GameOver"), nullptr);
    EXPECT_NE(GameObject::Find("Board"), nullptr) << "the game stays underneath";
    EXPECT_NE(GameObject::Find("Balloons"), nullptr);
}

TEST(GameTypeTest, EachGameIsNamedLikeItsScene) {
    // Listed in the order of the enum, because the loop compares each index with the enum's value.
    // A game inserted in the middle shifts the numbers of those after it.
    const std::vector<std::pair<Farm::GameType, std::string>> games = {
        {Farm::GameType::PassBridge, "PassBridge"},
        {Farm::GameType::MatchTools, "MatchTools"},
        {Farm::GameType::HideAndSeek, "HideAndSeek"},
        {Farm::GameType::FixHouse, "FixHouse"},
        {Farm::GameType::ClimbShapes, "ClimbShapes"},
        {Farm::GameType::ClimbDownLogs, "ClimbDownLogs"},
        {Farm::GameType::Crops, "Crops"},
        {Farm::GameType::FixTractor, "FixTractor"},
        {Farm::GameType::Puzzle, "Puzzle"},
    };
    for (size_t i = 0; i < games.size(); ++i) {
        const auto& [type, name] = games[i];
        EXPECT_EQ(static_cast<int>(type), static_cast<int>(i)) << name;
        EXPECT_EQ(Farm::GameTypeName(type), name);
        EXPECT_EQ(Farm::GameTypeFromName(name), type);
    }
    // The nine games take the values 0 to 8, so 9 is the first without a name and gives an empty
    // string.
    EXPECT_EQ(Farm::GameTypeName(static_cast<Farm::GameType>(9)), "");
    // Names are matched by case, and an unknown or empty one gives no value instead of a default
    // game.
    EXPECT_EQ(Farm::GameTypeFromName("puzzle"), std::nullopt);
    EXPECT_EQ(Farm::GameTypeFromName(""), std::nullopt);
}

}  // namespace
