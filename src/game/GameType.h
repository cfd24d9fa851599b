#pragma once

#include <optional>
#include <string_view>

namespace Farm {

// The mini-games. Each value's name is also the name of that game's scene.
enum class GameType {
    PassBridge = 0,
    MatchTools = 1,
    HideAndSeek = 2,
    FixHouse = 3,
    ClimbShapes = 4,
    ClimbDownLogs = 5,
    Crops = 6,
    FixTractor = 7,
    Puzzle = 8,
};

inline constexpr int GAME_TYPE_COUNT = 9;

// The value's name ("Puzzle"), which is the game's scene name; empty for a value outside the list.
std::string_view GameTypeName(GameType type);
// The value of that name, or nothing.
std::optional<GameType> GameTypeFromName(std::string_view name);
// Registers the game's scene under its name; the recipe is told whether the built-in player plays.
void RegisterGameScene(GameType type, void (*build)(bool autoplay), bool autoplay);

}  // namespace Farm
