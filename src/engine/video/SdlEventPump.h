#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine::ui {
class InputQueue;
}

namespace engine {

// Turns SDL's events into the runtime's: mouse and touch into pointer events in screen pixels (origin
// bottom-left, y up), keys into key events, and the window's close, focus and minimize into the
// current world's quit request, focus and pause notices. A window that loses focus is paused as
// well as minimized one: the game stops where a finger would have been lifted.
class SdlEventPump {
  public:
    // What the window itself has to do about an event.
    enum class WindowAction { None, ToggleFullScreen, Resized, Hidden, Shown, Exposed };

    static constexpr int kMousePointer = -1;

    // SDL gives mouse positions in window coordinates, which HiDPI displays scale to pixels.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    WindowAction Handle(const SDL_Event& event, ui::InputQueue& input);

    // A mouse button or a finger is down.
    bool pointerHeld() const { return mouseHeld_ || !fingers_.empty(); }
    // Whether a pointer or key event came since the last call.
    bool TakeInputSeen() { return std::exchange(inputSeen_, false); }
    // Whether the mouse itself (not a finger) moved since the last call.
    bool TakeMouseMoved() { return std::exchange(mouseMoved_, false); }

  private:
    Vector2 MousePosition(int x, int y) const;
    Vector2 TouchPosition(float x, float y) const;
    // Fingers are numbered from 0 in the order they land; a lifted finger's number is free again.
    int LandFinger(std::int64_t finger);
    int FingerNumber(std::int64_t finger) const;
    void HandleKey(int sdlKey, bool down, ui::InputQueue& input) const;
    WindowAction HandleWindowEvent(int windowEvent);
    // Sends the pause notice when minimized-or-unfocused changes.
    void UpdatePaused();

    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
    std::map<std::int64_t, int> fingers_;
    bool minimized_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool mouseHeld_ = false;
    bool inputSeen_ = false;
    bool mouseMoved_ = false;
};

}  // namespace engine
