/*
 * Checks how pointer and key input turns into UI events: which object a touch hits, which handler
 * up the hierarchy receives an event, and when a drag takes the place of a click. A pointer test
 * builds a small scene in a TestWorld, lets recorders append "name:event" lines to one log, steps
 * a frame, and then plays gestures whose calls run the frames themselves. It compares the log in
 * exact order, sometimes along with the world's "pointer" trace, which also holds events that
 * found no receiver. The Input tests poll the global per-frame state instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Gestures.h"
#include "TestWorld.h"
#include "UiTestScene.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
namespace {

using farmtest::Pointer;
using farmtest::TestWorld;
using Log = std::vector<std::string>;

// (type, target) of every traced pointer event.
std::vector<std::pair<std::string, std::string>> TracedPointer(TestWorld& w) {
    // An event that found no receiver has a null target. It is kept as the text "null", so a test
    // can tell a swallowed touch from one that was never processed.
    std::vector<std::pair<std::string, std::string>> out;
    for (const Json& e : w.trace().Filter("pointer")) {
        out.emplace_back(e["type"].AsString(), e["target"].IsNull() ? "null" : e["target"].AsString());
    }
    return out;
}

TEST(PointerEvents, ADragGoesDownBeginsDragsAndEndsAfterTheUp) {
    // The recorders write through this pointer while the scene lives, so the log is declared
    // before the world: locals are destroyed in reverse order, and the log outlives the objects
    // that write to it.
    Log log;
    TestWorld w;
    Pointer finger(w);
    GameObject* canvas = MakeCanvas();
    GameObject* item = MakeBox("Item", canvas, {100, 100, 200, 200});
    auto* recorder = item->AddComponent<Recorder>(&log);
    w.Step();

    finger.Press(150, 150);
    finger.DragTo(250, 150, 5);  // 20 pixels a frame: the first move already drags
    EXPECT_EQ(recorder->last.position, Vector2(250, 150));
    EXPECT_EQ(recorder->last.pressPosition, Vector2(150, 150));
    // The delta covers one frame's move, (250 - 150) / 5 = 20, while pressPosition stays at the
    // start of the gesture.
    EXPECT_EQ(recorder->last.delta, Vector2(20, 0));
    EXPECT_TRUE(recorder->last.dragging);
    EXPECT_EQ(recorder->last.pointerDrag.get(), item);
    finger.Release();

    // The first 20-pixel move yields both begin_drag and drag, so five moves give five drags. No
    // click follows, although the finger lifts inside the item (x 100 to 300).
    const Log expected = {"Item:down", "Item:begin_drag", "Item:drag", "Item:drag",    "Item:drag",
                          "Item:drag", "Item:drag",       "Item:up",   "Item:end_drag"};
    EXPECT_EQ(log, expected);
    const auto traced = TracedPointer(w);
    ASSERT_EQ(traced.size(), expected.size());
    // The trace stores bare event types, so the name is put in front to match the log. The size
    // check above is an ASSERT because this loop indexes traced by the length of expected.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ("Item:" + traced[i].first, expected[i]);
    const Json first = w.trace().Filter("pointer").front();
    EXPECT_DOUBLE_EQ(first["x"].AsDouble(), 150);
    EXPECT_DOUBLE_EQ(first["y"].AsDouble(), 150);
    EXPECT_EQ(first["target"].AsString(), "Item");
}

// The distance is measured in a straight line, and 10 itself is enough: (7, 7) is the root of 98,
// about 9.9, and stays a click, while (6, -8) is exactly 10 and drags. The single move of each
// case ends inside the item, so the distance alone decides between the two logs.
TEST(PointerEvents, ADragBeginsAtTenPixelsFromThePressAndAClickOnlyWithoutOne) {
    struct Case {
        Vector2 move;
        bool drags;
    };
    const Case cases[] = {
        {{9.9f, 0}, false}, {{0, -9.99f}, false}, {{7, 7}, false},  // 9.9 pixels away
        {{10, 0}, true},    {{6, -8}, true},      {{-40, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << ", " << c.move.y);
        Log log;
        TestWorld w;
        Pointer finger(w);
        MakeBox("Item", MakeCanvas(), {100, 100, 200, 200})->AddComponent<Recorder>(&log);
        w.Step();
        finger.Press(200, 200);
        finger.MoveTo(200 + c.move.x, 200 + c.move.y);
        finger.Release();
        const Log dragged = {"Item:down", "Item:begin_drag", "Item:drag", "Item:up", "Item:end_drag"};
        const Log clicked = {"Item:down", "Item:up", "Item:click"};
        EXPECT_EQ(log, c.drags ? dragged : clicked);
    }
}

TEST(PointerEvents, AClickNeedsTheReleaseOverThePressedObject) {
    Log log;
    TestWorld w;
    Pointer finger(w);
    MakeBox("Button", MakeCanvas(), {100, 100, 200, 100})->AddComponent<TapRecorder>(&log);
    w.Step();

    // Without a drag handler a long move is no drag: what counts is where the finger is let go.
    finger.Press(150, 150);
    // (600, 600) lies outside the button, which covers x 100 to 300 and y 100 to 200. The up still
    // goes to the object that took the down, but no click follows.
    finger.DragTo(600, 600);
    finger.Release();
    EXPECT_EQ(log, (Log{"Button:down", "Button:up"}));

    log.clear();
    finger.Press(150, 150);
    finger.DragTo(600, 600);
    // Leaving the button does not cancel the press: (250, 190) is inside again, and that is enough
    // for the click.
    finger.DragTo(250, 190);
    finger.Release();
    EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));
}

// The blocker is added after the button and covers the whole canvas, so it lies on top. Being
// invisible does not let touches through: alpha 0 on the image or on its group still blocks, while
// a change that takes the image out of hit testing uncovers the button.
TEST(PointerEvents, ATopmostRaycastTargetBlocksWhatLiesBeneath) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer, so the cases fit in a
        // simple array.
        void (*change)(GameObject* blocker);
        bool blocks;
    };
    const Case cases[] = {
        {"as it is", [](GameObject*) {}, true},
        {"transparent", [](GameObject* b) { b->GetComponent<Image>()->color.a = 0; }, true},
        {"group at alpha 0", [](GameObject* b) { b->AddComponent<CanvasGroup>()->alpha = 0; }, true},
        {"no raycast target", [](GameObject* b) { b->GetComponent<Image>()->raycastTarget = false; }, false},
        {"inactive", [](GameObject* b) { b->SetActive(false); }, false},
        {"image disabled", [](GameObject* b) { b->GetComponent<Image>()->SetEnabled(false); }, false},
        {"group lets hits through",
         [](GameObject* b) { b->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        TestWorld w;
        Pointer finger(w);
        GameObject* canvas = MakeCanvas();
        MakeBox("Button", canvas, {100, 100, 200, 100})->AddComponent<TapRecorder>(&log);
        GameObject* blocker = MakeBox("Blocker", canvas, {0, 0, 1920, 1080});
        c.change(blocker);
        w.Step();
        finger.Tap(150, 150);
        if (c.blocks) {
            EXPECT_TRUE(log.empty());
            // The blocker has no handlers, and the touch is not handed on to the sibling beneath
            // it, so both events are traced without a target.
            EXPECT_EQ(TracedPointer(w),
                      (std::vector<std::pair<std::string, std::string>>{{"down", "null"}, {"up", "null"}}));
        } else {
            EXPECT_EQ(log, (Log{"Button:down", "Button:up", "Button:click"}));
        }
    }
}

TEST(PointerEvents, CanvasesStackBySortingOrderAndSiblingsByHierarchy) {
    Log log;
    TestWorld w;
    Pointer finger(w);
    GameObject* front = MakeCanvas("Front", 5);
    GameObject* back = MakeCanvas("Back", 0);
    MakeBox("FrontBox", front, {0, 0, 400, 400})->AddComponent<TapRecorder>(&log);
    GameObject* first = MakeBox("First", back, {0, 0, 800, 800});
    GameObject* second = MakeBox("Second", back, {0, 0, 800, 800});
    first->AddComponent<TapRecorder>(&log);
    second->AddComponent<TapRecorder>(&log);
    w.Step();

    finger.Tap(100, 100);  // over both canvases: the higher sorting order wins though created first
    EXPECT_EQ(log.front(), "FrontBox:down");

    log.clear();
    // FrontBox ends at 400, so this tap reaches only the two boxes on Back.
    finger.Tap(600, 600);
    EXPECT_EQ(log.front(), "Second:down");  // the later sibling is on top
    // First in the child list means lowest in the stack. No extra Step is needed before the tap,
    // which already sees the new order.
    second->transform()->SetAsFirstSibling();
    log.clear();
    finger.Tap(600, 600);
    EXPECT_EQ(log.front(), "First:down");

    // A nested canvas with its own sorting order rises above the front canvas.
    GameObject* popup = GameObject::CreateUI("Popup", back->transform());
    Place(popup, {0, 0, 1920, 1080});
    auto* nested = popup->AddComponent<Canvas>();
    // The popup is a child of the low canvas Back, so its own order counts only with the override:
    // 10 beats Front's 5. Without it, the popup falls back to Back's 0 and FrontBox wins again.
    nested->overrideSorting = true;
    nested->sortingOrder = 10;
    MakeBox("PopupBox", popup, {0, 0, 200, 200})->AddComponent<TapRecorder>(&log);
    log.clear();
    finger.Tap(100, 100);
    EXPECT_EQ(log.front(), "PopupBox:down");
    nested->overrideSorting = false;  // now it draws with its parent, under the front canvas
    log.clear();
    finger.Tap(100, 100);
    EXPECT_EQ(log.front(), "FrontBox:down");
}

// The finger lands on Picture, which handles nothing, and each kind of event climbs on its own:
// the click stops at Card, the drag at Panel. Card's recorder logs no down, yet the traced down
// names Card as its target.
TEST(PointerEvents, EachEventGoesToTheNearestHandlerOfItsKindUpTheHierarchy) {
    Log log;
    TestWorld w;
    Pointer finger(w);
    GameObject* panel = MakeBox("Panel", MakeCanvas(), {0, 0, 1000, 1000});
    panel->AddComponent<DragRecorder>(&log);
    GameObject* card = MakeBox("Card", panel, {100, 100, 300, 300});
    card->AddComponent<ClickRecorder>(&log);
    MakeBox("Picture", card, {10, 10, 100, 100});  // a raycast target without handlers
    w.Step();

    finger.Tap(150, 150);
    EXPECT_EQ(log, (Log{"Card:click"}));
    EXPECT_EQ(TracedPointer(w).front(), (std::pair<std::string, std::string>{"down", "Card"}));

    log.clear();
    finger.Press(150, 150);
    // Two moves of 75 pixels, so the first one begins the drag. The release is still over Card (y
    // 100 to 400), but the gesture now belongs to Panel and Card gets no click.
    finger.DragTo(150, 300, 2);
    finger.Release();
    EXPECT_EQ(log, (Log{"Panel:begin_drag", "Panel:drag", "Panel:drag", "Panel:end_drag"}));
}

TEST(PointerEvents, ADragTakenOverByAParentEndsThePressWithoutAClick) {
    Log log;
    TestWorld w;
    Pointer finger(w);
    GameObject* list = MakeBox("List", MakeCanvas(), {0, 0, 1000, 1000});
    list->AddComponent<DragRecorder>(&log);
    MakeBox("Button", list, {100, 100, 200, 100})->AddComponent<TapRecorder>(&log);
    w.Step();

    finger.Press(150, 150);
    finger.DragTo(150, 250, 2);
    finger.Release();
    // The button gets its up when the list's drag begins, not when the finger lifts, so it does
    // not stay pressed while the list moves. That up falls between begin_drag and the first drag,
    // and the later release sends the button nothing more.
    EXPECT_EQ(
        log, (Log{"Button:down", "List:begin_drag", "Button:up", "List:drag", "List:drag", "List:end_drag"}));
}

TEST(PointerEvents, AMaskClipsHitsToItsRectangle) {
    Log log;
    TestWorld w;
    Pointer finger(w);
    GameObject* canvas = MakeCanvas();
    MakeBox("Back", canvas, {0, 0, 1920, 1080})->AddComponent<TapRecorder>(&log);
    GameObject* viewport = GameObject::CreateUI("Viewport", canvas->transform());
    Place(viewport, {0, 0, 200, 200});
    viewport->AddComponent<RectMask2D>();
    // The row is 400 wide but its masked parent only 200, so from x = 200 to 400 the row cannot be
    // hit and the touch falls through to Back.
    MakeBox("Row", viewport, {0, 0, 400, 200})->AddComponent<TapRecorder>(&log);
    w.Step();

    finger.Tap(100, 100);
    finger.Tap(300, 100);  // on the row, but outside the mask
    EXPECT_EQ(log, (Log{"Row:down", "Row:up", "Row:click", "Back:down", "Back:up", "Back:click"}));
}

TEST(PointerEvents, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    for (bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch);
        Log log;
        TestWorld w;
        Pointer first(w, 0), second(w, 1);
        GameObject* canvas = MakeCanvas();
        MakeBox("A", canvas, {0, 0, 100, 100})->AddComponent<TapRecorder>(&log);
        MakeBox("B", canvas, {200, 0, 100, 100})->AddComponent<TapRecorder>(&log);
        Input::SetMultiTouchEnabled(multiTouch);
        w.Step();

        first.Press(50, 50);
        second.Press(250, 50);
        EXPECT_EQ(Input::touchCount(), multiTouch ? 2 : 1);
        first.Release();
        // With multi-touch off, the second finger stays ignored even after the first has lifted:
        // its whole touch, from down to up, leaves no event. It takes a fresh press to count
        // again.
        second.MoveTo(260, 50);
        second.Release();
        if (multiTouch) {
            EXPECT_EQ(log, (Log{"A:down", "B:down", "A:up", "A:click", "B:up", "B:click"}));
        } else {
            EXPECT_EQ(log, (Log{"A:down", "A:up", "A:click"}));
        }
        log.clear();
        second.Tap(250, 50);  // once lifted, the finger counts again
        EXPECT_EQ(log, (Log{"B:down", "B:up", "B:click"}));
    }
}

TEST(PointerEvents, QuickSecondTapsCountAsMultipleClicks) {
    Log log;
    TestWorld w;
    Pointer finger(w);
    auto* button = MakeBox("Button", MakeCanvas(), {0, 0, 100, 100})->AddComponent<TapRecorder>(&log);
    w.Step();
    finger.Tap(50, 50);
    EXPECT_EQ(button->clickCount, 1);
    finger.Tap(50, 50);  // two frames later
    EXPECT_EQ(button->clickCount, 2);
    // The pause breaks the run of quick taps, so the next one starts over at 1 instead of reaching
    // 3.
    w.Advance(0.3);
    finger.Tap(50, 50);
    EXPECT_EQ(button->clickCount, 1);
}

TEST(PointerEvents, AnObjectDestroyedWhilePressedGetsNothingMore) {
    Log log;
    TestWorld w;
    Pointer finger(w);
    GameObject* item = MakeBox("Item", MakeCanvas(), {0, 0, 100, 100});
    item->AddComponent<Recorder>(&log);
    w.Step();
    finger.Press(50, 50);
    Destroy(item);
    w.Step();
    finger.DragTo(300, 50);
    finger.Release();
    EXPECT_EQ(log, (Log{"Item:down"}));
    // The release is still processed and traced, but with the pressed object gone it has no
    // target.
    EXPECT_EQ(TracedPointer(w).back(), (std::pair<std::string, std::string>{"up", "null"}));
}

TEST(PointerEvents, MalformedPointerInputIsLoggedAndDropped) {
    Log log;
    TestWorld w;
    Pointer finger(w);
    MakeBox("Item", MakeCanvas(), {0, 0, 100, 100})->AddComponent<Recorder>(&log);
    w.Step();
    // This goes straight into the queue, past the Pointer helper. The dropped down must not leave
    // pointer 0 marked as pressed, or the valid press below would count as a repeat too and the
    // log would reach 3 errors.
    EventSystem::current()->queue().PushPointerDown(0, {std::nanf(""), 10});
    w.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);

    finger.Press(50, 50);
    // (60, 60) is about 14 pixels from the first press, more than a drag needs. The log therefore
    // also shows that the rejected down is not taken as a move: the first press goes on and ends
    // in an ordinary click.
    finger.Press(60, 60);  // the same pointer again without lifting
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 2u);
    finger.Release();
    EXPECT_EQ(log, (Log{"Item:down", "Item:up", "Item:click"}));
}

TEST(Input, MouseButtonFollowsThePrimaryPointerFrameByFrame) {
    TestWorld w;
    Pointer mouse(w, 0), other(w, 1);
    w.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));

    mouse.Press(30, 40);
    // Press has already run the frame it belongs to. The down answer holds for that frame alone,
    // while GetMouseButton stays true until the release.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    other.Press(500, 500);  // a second finger neither presses nor moves the mouse again
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 40));
    mouse.MoveTo(35, 45);
    EXPECT_EQ(Input::mousePosition(), Vector2(35, 45));
    mouse.Release();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The second finger is still on the screen, so one touch remains after the primary one has
    // lifted.
    EXPECT_EQ(Input::touchCount(), 1);
    w.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, KeysGoDownOnceAndTheAndroidBackKeyIsEscape) {
    TestWorld w;
    // No Pointer is created here, so the event system is installed by hand before its queue is
    // used.
    EventSystem& events = EventSystem::Install(w.world());
    events.queue().PushAndroidKey(InputQueue::kAndroidBackKey, true);
    events.queue().PushAndroidKey(24, true);  // volume up: not ours
    w.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    w.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // Down is an edge, not a count of messages: repeating it for a held key gives no second
    // GetKeyDown.
    events.queue().PushKeyDown(KeyCode::Escape);  // auto-repeat while held
    w.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    events.queue().PushAndroidKey(InputQueue::kAndroidBackKey, false);
    // Typed text lasts one frame, like the key edges, and the Step after next finds inputString
    // empty.
    events.queue().PushText("ab");
    w.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "ab");
    w.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
}

TEST(Input, WithoutAnEventSystemEveryAnswerIsNeutral) {
    TestWorld w;
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // The queries above answer false or 0. Across all four calls exactly one error is logged.
    Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace uitest
