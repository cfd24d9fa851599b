#pragma once

namespace engine {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 160;
    bool fullScreen = false;
    int sleepTimeout = -2;  // the system setting
};

// The size of the screen the game is drawn on; the window backend keeps it current.
class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    static constexpr int kNeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
