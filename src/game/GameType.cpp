/*
 * Ties each game to its scene name in both directions, through one table indexed by the enum's
 * value, and registers scenes under those names.
 */
#include "game/GameType.h"

#include <array>
#include <string>

#include "engine/core/SceneManager.h"

namespace Farm {

namespace {

// Must keep the order of GameType, since the value is the index: Crops is 6 and finds the seventh
// entry.
constexpr std::array<std::string_view, GAME_TYPE_COUNT> kNames = {
    "PassBridge",    "MatchTools", "HideAndSeek", "FixHouse", "ClimbShapes",
    "ClimbDownLogs", "Crops",      "FixTractor",  "Puzzle",
};

}  // namespace

std::string_view GameTypeName(GameType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= GAME_TYPE_COUNT) return {};
    return kNames[index];
}

std::optional<GameType> GameTypeFromName(std::string_view name) {
    // Only an exact match counts, including case.
    for (int i = 0; i < GAME_TYPE_COUNT; ++i)
        if (kNames[i] == name) return static_cast<GameType>(i);
    return std::nullopt;
}

void RegisterGameScene(GameType type, void (*build)(bool autoplay), bool autoplay) {
    engine::SceneManager::Register(std::string(GameTypeName(type)),
                                   [build, autoplay](engine::Scene&) { build(autoplay); });
}

}  // namespace Farm
