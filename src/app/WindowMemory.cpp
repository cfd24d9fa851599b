/*
 * Chooses how the window opens from the options and the preferences, and writes its later state
 * back. Program puts a preferences store in use before calling Choose.
 */
#include "WindowMemory.h"

#include "engine/services/PlayerPrefs.h"

namespace app {

using engine::PlayerPrefs;

WindowMemory::Choice WindowMemory::Choose(const Options& options) {
    Choice choice{PlayerPrefs::GetInt(kFullScreenKey, 0) != 0, options.screenWidth, options.screenHeight};
    if (options.fullScreen) {
        choice.fullScreen = *options.fullScreen;
        PlayerPrefs::SetInt(kFullScreenKey, choice.fullScreen ? 1 : 0);
    }
    const int width = PlayerPrefs::GetInt(kWidthKey, 0);
    const int height = PlayerPrefs::GetInt(kHeightKey, 0);
    // Both remembered sizes must be positive; otherwise the pair from the options stands, so the
    // two sources do not mix.
    if (!options.screenGiven && width > 0 && height > 0) {
        choice.width = width;
        choice.height = height;
    }
    return choice;
}

void WindowMemory::Remember(const engine::VideoBackend::WindowState& state) {
    // Values are written only when they differ, so an unchanged window causes no needless
    // preference writes.
    if ((PlayerPrefs::GetInt(kFullScreenKey, 0) != 0) != state.fullScreen)
        PlayerPrefs::SetInt(kFullScreenKey, state.fullScreen ? 1 : 0);
    if (state.windowed.width <= 0 || state.windowed.height <= 0) return;
    if (PlayerPrefs::GetInt(kWidthKey, 0) != state.windowed.width)
        PlayerPrefs::SetInt(kWidthKey, state.windowed.width);
    if (PlayerPrefs::GetInt(kHeightKey, 0) != state.windowed.height)
        PlayerPrefs::SetInt(kHeightKey, state.windowed.height);
}

}  // namespace app
