#pragma once

#include <optional>

#include "CommandLine.h"
#include "engine/video/VideoBackend.h"

namespace app {

// The window as the player left it, kept in the preferences: full screen or not (the last of
// --fullscreen, --windowed and F11), and its size as a window.
class WindowMemory {
  public:
    static constexpr const char* kFullScreenKey = "farm_window_fullscreen";
    static constexpr const char* kWidthKey = "farm_window_width";
    static constexpr const char* kHeightKey = "farm_window_height";

    struct Choice {
        bool fullScreen = false;
        int width = 0;
        int height = 0;
    };

    // How to open the window: what the command line says, else what was remembered, else the
    // command line's defaults. A choice made on the command line is remembered at once.
    static Choice Choose(const Options& options);
    // Keeps the state for the next start; a size of zero (never left full screen) keeps the old one.
    static void Remember(const engine::VideoBackend::WindowState& state);
};

}  // namespace app
