/*
 * Turns each SDL event into pushes on the input queue, notices to the current world, or an action
 * returned for the caller to carry out. Handle first notes whether input came, then dispatches on
 * the event type; window events go on to HandleWindowEvent, whose focus and minimize flags
 * UpdatePaused folds into one pause state. Pointer positions are scaled by the sizes from
 * SetSizes, so those must be set again when the window or its output changes size. With no current
 * world the flags still change, but the notices are dropped.
 */
#include "engine/video/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/InputQueue.h"

namespace engine {

namespace {

using ui::KeyCode;

// Keys whose SDL code is not their character code.
KeyCode NamedKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        default:
            break;
    }
    // Relies on both enumerations listing F1 to F12 without gaps: SDLK_F3 is two past SDLK_F1, so
    // it becomes the KeyCode two past F1.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    // None sends HandleKey on to CharacterKey.
    return KeyCode::None;
}

// SDL's codes for letters, digits and the common controls are their characters, like ours.
KeyCode CharacterKey(SDL_Keycode key) {
    const bool letter = key >= SDLK_a && key <= SDLK_z;
    const bool digit = key >= SDLK_0 && key <= SDLK_9;
    const bool control = key == SDLK_BACKSPACE || key == SDLK_TAB || key == SDLK_RETURN ||
                         key == SDLK_ESCAPE || key == SDLK_SPACE || key == SDLK_DELETE;
    // The cast is right only while KeyCode gives these keys their character values; a key outside
    // the three groups becomes None and is dropped by HandleKey.
    return letter || digit || control ? static_cast<KeyCode>(key) : KeyCode::None;
}

void Notify(void (World::*notice)(bool), bool value) {
    if (World::exists()) (World::current().*notice)(value);
}

}  // namespace

void SdlEventPump::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // At least 1 each, so that MousePosition never divides by zero and the upper bounds in
    // TouchPosition never fall below 0.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

SdlEventPump::WindowAction SdlEventPump::Handle(const SDL_Event& event, ui::InputQueue& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Set even when nothing is queued below, as for a repeated key, a right click or a
            // mouse event made from a touch.
            inputSeen_ = true;
            break;
        default:
            break;
    }
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL also reports touches as a mouse; the finger events below carry them.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                mouseMoved_ = true;
                input.PushPointerMove(kMousePointer, MousePosition(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons push nothing and leave mouseHeld_ alone, so releasing the right button
            // does not end a left drag.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const Vector2 position = MousePosition(event.button.x, event.button.y);
                mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input.PushPointerDown(kMousePointer, position);
                } else {
                    input.PushPointerUp(kMousePointer, position);
                }
            }
            break;
        case SDL_FINGERDOWN:
            input.PushPointerDown(LandFinger(event.tfinger.fingerId),
                                  TouchPosition(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (const int number = FingerNumber(event.tfinger.fingerId); number >= 0) {
                input.PushPointerMove(number, TouchPosition(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (const int number = FingerNumber(event.tfinger.fingerId); number >= 0) {
                input.PushPointerUp(number, TouchPosition(event.tfinger.x, event.tfinger.y));
                // Erased only after the release is pushed; from here the number can go to the next
                // finger that lands.
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F11) {
                // Holding F11 would otherwise switch full screen back and forth at the repeat
                // rate.
                if (event.key.repeat) return WindowAction::None;
                // Only leaving full screen can be refused; entering it, or pressing F11 with no
                // world, toggles without asking.
                const bool leaving = World::exists() && Screen::fullScreen();
                return !leaving || Application::AskToLeave(LeaveRequest::LeaveFullScreen)
                           ? WindowAction::ToggleFullScreen
                           : WindowAction::None;
            }
            if (!event.key.repeat) HandleKey(event.key.keysym.sym, true, input);
            break;
        case SDL_KEYUP:
            // The press of F11 was never queued, so its release is held back too.
            if (event.key.keysym.sym != SDLK_F11) HandleKey(event.key.keysym.sym, false, input);
            break;
        case SDL_TEXTINPUT:
            input.PushText(event.text.text);
            break;
        case SDL_QUIT:
            if (World::exists() && Application::AskToLeave(LeaveRequest::DesktopQuit))
                World::current().RequestQuit();
            break;
        case SDL_APP_LOWMEMORY:
            if (World::exists()) World::current().SendLowMemory();
            break;
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window.event);
        default:
            break;
    }
    return WindowAction::None;
}

SdlEventPump::WindowAction SdlEventPump::HandleWindowEvent(int windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_CLOSE:
            if (World::exists() && Application::AskToLeave(LeaveRequest::WindowClose))
                World::current().RequestQuit();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (focused_) break;
            focused_ = true;
            // Gaining focus updates the pause before the focus notice, and losing it does the
            // reverse, so the world hears of focus only while unpaused, unless the window is
            // minimized.
            UpdatePaused();
            Notify(&World::SendApplicationFocus, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!focused_) break;
            focused_ = false;
            Notify(&World::SendApplicationFocus, false);
            UpdatePaused();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            UpdatePaused();
            return WindowAction::Hidden;
        // Hiding alone does not touch the pause state, unlike minimizing.
        case SDL_WINDOWEVENT_HIDDEN:
            return WindowAction::Hidden;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            UpdatePaused();
            return WindowAction::Shown;
        case SDL_WINDOWEVENT_SHOWN:
            return WindowAction::Shown;
        case SDL_WINDOWEVENT_EXPOSED:
            return WindowAction::Exposed;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return WindowAction::Resized;
        default:
            break;
    }
    return WindowAction::None;
}

void SdlEventPump::UpdatePaused() {
    const bool paused = minimized_ || !focused_;
    // Losing focus and then being minimized sends one pause notice, not two; a window restored
    // without focus stays paused until focus returns.
    if (paused == paused_) return;
    paused_ = paused;
    Notify(&World::SendApplicationPause, paused);
}

void SdlEventPump::HandleKey(int sdlKey, bool down, ui::InputQueue& input) const {
    // The back key has no KeyCode here and goes to the queue by its own route, for press and
    // release alike.
    if (sdlKey == SDLK_AC_BACK) {
        input.PushAndroidKey(ui::InputQueue::kAndroidBackKey, down);
        return;
    }
    KeyCode key = NamedKey(sdlKey);
    if (key == KeyCode::None) key = CharacterKey(sdlKey);
    if (key == KeyCode::None) return;
    if (down) {
        input.PushKeyDown(key);
    } else {
        input.PushKeyUp(key);
    }
}

// Pixel (x, y) counted from the top-left is pixel (x, height - 1 - y) counted from the bottom-left.
Vector2 SdlEventPump::MousePosition(int x, int y) const {
    const float scaleX = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float scaleY = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    // With a 600-high window on 1200 pixels, y = 0 gives 1199 and y = 599 gives 1. Nothing is
    // clamped, so a position outside the window stays off the screen.
    return {static_cast<float>(x) * scaleX,
            static_cast<float>(pixelHeight_ - 1) - static_cast<float>(y) * scaleY};
}

// Touch positions are fractions of the window, from its top-left corner.
Vector2 SdlEventPump::TouchPosition(float x, float y) const {
    const float width = static_cast<float>(pixelWidth_);
    const float height = static_cast<float>(pixelHeight_);
    // A touch on the far edge has the fraction 1, which at a width of 1600 would be pixel 1600;
    // the clamp makes it 1599, the last one.
    return {std::clamp(x * width, 0.f, width - 1), std::clamp((1 - y) * height, 0.f, height - 1)};
}

int SdlEventPump::LandFinger(std::int64_t finger) {
    if (const int known = FingerNumber(finger); known >= 0) return known;
    int number = 0;
    // Takes the lowest free number: with fingers 0 and 1 down, lifting 0 lets the next finger be 0
    // while the other remains 1.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [number](const auto& f) { return f.second == number; })) {
        ++number;
    }
    fingers_[finger] = number;
    return number;
}

// Gives -1 for a finger that is not down. That is also the value of kMousePointer, so callers must
// test the result before pushing it, or a stray finger would act as the mouse.
int SdlEventPump::FingerNumber(std::int64_t finger) const {
    const auto found = fingers_.find(finger);
    return found == fingers_.end() ? -1 : found->second;
}

}  // namespace engine
