#pragma once

#include <string_view>

namespace engine::ui {
class Image;
}

namespace Farm {

// Small helpers of the game layer.
class Utils {
  public:
    Utils() = delete;

    static constexpr const char* GAME_OVER_SCENE = "GameOver";
    static constexpr int FIRST_EFFECT_CHANNEL = 1;
    static constexpr int LAST_EFFECT_CHANNEL = 1000;

    // Ends a game: loads the game-over scene on top of the game scene.
    static void ShowGameOverScreen();
    // The lowest channel from 1 to 1000 that plays nothing, for looping effects that must be
    // stopped one by one. When every one is busy it logs an error and gives 1001.
    static int GetAvailableSoundChannel();
    // Puts the built-in sprite at path on the image at its native size; a missing sprite is logged
    // and leaves the image as it was.
    static void SetSpriteFromResources(engine::ui::Image* image, std::string_view path);
};

}  // namespace Farm
