/*
 * Feeds hand-made SDL events to the event pump, with no window or event loop behind them, and
 * checks what comes out. Pointer and key events end up in the input queue, which Describe empties
 * into short strings; what the window itself has to do comes back as the returned action. Requests
 * to quit and changes of focus act on the current world, so those tests create a TestWorld before
 * they send events. The fixture sets a window of 100 x 50, and the expected positions follow from
 * that size.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/InputQueue.h"
#include "engine/video/SdlEventPump.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Action = SdlEventPump::WindowAction;
using Type = ui::InputEvent::Type;

// "type id x y" for pointers, "type key" for keys.
std::vector<std::string> Describe(ui::InputQueue& queue) {
    std::vector<std::string> lines;
    // TakeAll empties the queue, so a second call would list only what arrived in between.
    for (const ui::InputEvent& e : queue.TakeAll()) {
        switch (e.type) {
            case Type::PointerDown:
            case Type::PointerMove:
            case Type::PointerUp: {
                const char* name = e.type == Type::PointerDown ? "down"
                                   : e.type == Type::PointerUp ? "up"
                                                               : "move";
                // Positions are cut to whole numbers, so fractions do not show in the expected
                // strings.
                lines.push_back(std::string(name) + " " + std::to_string(e.pointerId) + " " +
                                std::to_string(static_cast<int>(e.position.x)) + " " +
                                std::to_string(static_cast<int>(e.position.y)));
                break;
            }
            case Type::KeyDown:
            case Type::KeyUp:
                lines.push_back(std::string(e.type == Type::KeyDown ? "keydown " : "keyup ") +
                                std::to_string(static_cast<int>(e.key)));
                break;
            case Type::Text:
                lines.push_back("text " + e.text);
                break;
        }
    }
    return lines;
}

// The default which stands for a real mouse; SDL_TOUCH_MOUSEID marks the mouse events SDL makes up
// from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in window units as for
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A repeat other than 0 marks a key-down that comes from holding the key.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    return e;
}

// Puts pause and focus notices into one list, so a test sees their order and any doubled notice.
class NoticeRecorder : public Component {
  public:
    std::vector<std::string> notices;

  protected:
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
};

class SdlEventPumpTest : public ::testing::Test {
  protected:
    // Window size first, then size in pixels. They are equal here, so mouse positions are not
    // scaled unless a test sets other sizes.
    void SetUp() override { pump_.SetSizes(100, 50, 100, 50); }
    Action Handle(const SDL_Event& e) { return pump_.Handle(e, queue_); }

    SdlEventPump pump_;
    ui::InputQueue queue_;
};

TEST_F(SdlEventPumpTest, LeftMouseButtonIsPointerMinusOneWithTheOriginAtTheBottomLeft) {
    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 5));
    Handle(MouseMotion(20, 0));
    Handle(MouseButton(SDL_MOUSEBUTTONUP, 99, 49));
    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 5, SDL_BUTTON_RIGHT));
    // SDL counts y from the top, the queue from the bottom: with 50 rows, y 5 becomes 49 - 5 = 44
    // and the last row, 49, becomes 0. The right button leaves no entry.
    EXPECT_THAT(Describe(queue_), ElementsAre("down -1 10 44", "move -1 20 49", "up -1 99 0"));
}

TEST_F(SdlEventPumpTest, MousePositionsAreScaledToPixelsOnHighDensityScreens) {
    pump_.SetSizes(100, 50, 200, 100);
    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 5));
    // Two pixels for each window unit: x 10 becomes 20, and y 5 becomes 10 from the top, which is
    // 99 - 10 = 89 from the bottom.
    EXPECT_THAT(Describe(queue_), ElementsAre("down -1 20 89"));
}

TEST_F(SdlEventPumpTest, FingersAreNumberedInLandingOrderAndTheirMouseEchoIsIgnored) {
    pump_.SetSizes(100, 50, 200, 100);
    Handle(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 25, 12, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Handle(MouseMotion(30, 12, SDL_TOUCH_MOUSEID));
    Handle(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    Handle(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
    Handle(Finger(SDL_FINGERDOWN, 7, 1.f, 0.f));  // takes the number the first finger left
    Handle(Finger(SDL_FINGERMOTION, 42, 0.75f, 1.f));
    Handle(Finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f));  // never landed
    // A quarter of 200 x 100 pixels is x 50 and 25 down from the top, so y is 75. The far corner
    // would be (200, 100) and is held to the last pixel, (199, 99). Finger 42 keeps number 1
    // although finger 9001 has left, and neither the mouse echo nor the finger that never landed
    // adds a line.
    EXPECT_THAT(Describe(queue_),
                ElementsAre("down 0 50 75", "down 1 100 50", "up 0 50 75", "down 0 199 99", "move 1 150 0"));
}

TEST_F(SdlEventPumpTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // held down: not a second press
    Handle(Key(SDL_KEYUP, SDLK_ESCAPE));
    Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    Handle(Key(SDL_KEYUP, SDLK_AC_BACK));
    const std::string escape = std::to_string(static_cast<int>(ui::KeyCode::Escape));
    EXPECT_THAT(Describe(queue_),
                ElementsAre("keydown " + escape, "keyup " + escape, "keydown " + escape, "keyup " + escape));
}

TEST_F(SdlEventPumpTest, OtherKeysPassByTheirCodesAndUnknownOnesAreDropped) {
    Handle(Key(SDL_KEYDOWN, SDLK_a));
    Handle(Key(SDL_KEYDOWN, SDLK_LEFT));
    Handle(Key(SDL_KEYDOWN, SDLK_CAPSLOCK));
    EXPECT_THAT(Describe(queue_),
                ElementsAre("keydown " + std::to_string(static_cast<int>(ui::KeyCode::A)),
                            "keydown " + std::to_string(static_cast<int>(ui::KeyCode::LeftArrow))));
}

TEST_F(SdlEventPumpTest, F11AsksTheWindowToToggleFullScreenOncePerPress) {
    EXPECT_EQ(Handle(Key(SDL_KEYDOWN, SDLK_F11)), Action::ToggleFullScreen);
    EXPECT_EQ(Handle(Key(SDL_KEYDOWN, SDLK_F11, 1)), Action::None);
    EXPECT_EQ(Handle(Key(SDL_KEYUP, SDLK_F11)), Action::None);
    EXPECT_EQ(Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), Action::Resized);
    // F11 belongs to the window alone: neither press nor release reaches the queue.
    EXPECT_TRUE(queue_.empty());
}

TEST_F(SdlEventPumpTest, ClosingTheWindowOrQuittingRequestsQuit) {
    // SDL_Event is a union whose first member is the type, so SDL_Event{SDL_QUIT} sets just that.
    for (const SDL_Event& e : {Window(SDL_WINDOWEVENT_CLOSE), SDL_Event{SDL_QUIT}}) {
        // A new world for each event, since the request made by the first would otherwise let the
        // second pass unseen.
        farmtest::TestWorld w;
        ASSERT_FALSE(w.world().quitRequested());
        Handle(e);
        EXPECT_TRUE(w.world().quitRequested());
    }
}

// A guard (kiosk mode's gate) may take over the desktop's requests to leave: nothing happens then.
TEST_F(SdlEventPumpTest, AGuardMayTakeOverClosingQuittingAndLeavingFullScreen) {
    farmtest::TestWorld w;
    std::vector<engine::LeaveRequest> asked;
    // Returning true means the guard has taken the request over, so the pump must not carry it out
    // itself.
    engine::Application::SetLeaveGuard([&](engine::LeaveRequest request) {
        asked.push_back(request);
        return true;
    });
    Handle(Window(SDL_WINDOWEVENT_CLOSE));
    Handle(SDL_Event{SDL_QUIT});
    EXPECT_FALSE(w.world().quitRequested());
    EXPECT_EQ(Handle(Key(SDL_KEYDOWN, SDLK_F11)), Action::ToggleFullScreen)
        << "into full screen is never asked";
    // F11 means leaving only while the screen is full, so the same key press now goes to the guard
    // and the window gets no action.
    engine::Screen::SetFullScreen(true);
    EXPECT_EQ(Handle(Key(SDL_KEYDOWN, SDLK_F11)), Action::None);
    EXPECT_EQ(asked, (std::vector<engine::LeaveRequest>{engine::LeaveRequest::WindowClose,
                                                        engine::LeaveRequest::DesktopQuit,
                                                        engine::LeaveRequest::LeaveFullScreen}));
}

TEST_F(SdlEventPumpTest, LosingFocusOrMinimizingPausesUntilBothAreBack) {
    farmtest::TestWorld w;
    auto* recorder = GameObject::Create("recorder")->AddComponent<NoticeRecorder>();
    w.Step();
    Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(Handle(Window(SDL_WINDOWEVENT_MINIMIZED)), Action::Hidden);
    EXPECT_EQ(Handle(Window(SDL_WINDOWEVENT_RESTORED)), Action::Shown);
    // Four window events but two notices: the second loss of focus changes nothing, and minimizing
    // finds the game already paused. Restoring ends only one of the two reasons to pause.
    EXPECT_THAT(recorder->notices, ElementsAre("blur", "pause")) << "still without focus";
    Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    // The way back mirrors the way in: blur comes before pause, and resume before focus.
    EXPECT_THAT(recorder->notices, ElementsAre("blur", "pause", "resume", "focus"));

    recorder->notices.clear();
    Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    Handle(Window(SDL_WINDOWEVENT_RESTORED));
    Handle(Window(SDL_WINDOWEVENT_RESTORED));  // not minimized: nothing to resume
    // The focus was never lost in this round, so minimizing alone pauses and there is no blur or
    // focus notice.
    EXPECT_THAT(recorder->notices, ElementsAre("pause", "resume"));
}

TEST_F(SdlEventPumpTest, TheWindowIsToldWhenItIsHiddenShownOrUncovered) {
    EXPECT_EQ(Handle(Window(SDL_WINDOWEVENT_HIDDEN)), Action::Hidden);
    EXPECT_EQ(Handle(Window(SDL_WINDOWEVENT_SHOWN)), Action::Shown);
    EXPECT_EQ(Handle(Window(SDL_WINDOWEVENT_EXPOSED)), Action::Exposed);
    EXPECT_EQ(Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), Action::Resized);
}

TEST_F(SdlEventPumpTest, HeldPointersAndInputSinceTheLastLookAreKnown) {
    // Reading the flag also clears it, so each call answers only for the time since the one
    // before.
    EXPECT_FALSE(pump_.TakeInputSeen());
    Handle(MouseMotion(5, 5));
    EXPECT_TRUE(pump_.TakeInputSeen());
    EXPECT_FALSE(pump_.TakeInputSeen()) << "taken";
    EXPECT_FALSE(pump_.pointerHeld());
    Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
    EXPECT_TRUE(pump_.pointerHeld());
    Handle(MouseButton(SDL_MOUSEBUTTONUP, 5, 5));
    EXPECT_FALSE(pump_.pointerHeld());
    Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    EXPECT_TRUE(pump_.pointerHeld());
    Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    EXPECT_FALSE(pump_.pointerHeld());
    Handle(Window(SDL_WINDOWEVENT_EXPOSED));
    // Empties the flag first, so the check below can fail only because of the window event that
    // follows.
    pump_.TakeInputSeen();
    Handle(Window(SDL_WINDOWEVENT_EXPOSED));
    EXPECT_FALSE(pump_.TakeInputSeen()) << "window events are no input";
}

}  // namespace
}  // namespace engine
