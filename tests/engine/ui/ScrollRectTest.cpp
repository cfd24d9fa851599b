/*
 * Checks how a ScrollRect moves its content: by normalized position, under a dragging finger, and
 * by itself after the release through inertia or spring-back. The fixture builds one vertical
 * list; a test may then change the movement type or inertia, play a gesture and read the content's
 * anchored y. Screen y grows upward, so dragging up raises that y from 0 at the top of the list to
 * 700 at its end (1000 of content less 300 of view). The move that starts a drag does not scroll,
 * and the expected values leave it out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Gestures.h"
#include "TestWorld.h"
#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

using farmtest::Pointer;
using farmtest::TestWorld;

// A vertical list: a 400 x 300 view at (100, 100) onto content 1000 high, its top at the view's top.
class ScrollView : public ::testing::Test {
  protected:
    ScrollView() {
        GameObject* view = GameObject::CreateUI("ScrollView", canvas->transform());
        Place(view, {100, 100, 400, 300});
        scroll = view->AddComponent<ScrollRect>();
        GameObject* viewport = GameObject::CreateUI("Viewport", view->transform());
        viewport->rectTransform()->StretchToParent();
        // The content has no graphic of its own, so a press on its empty parts lands on this
        // image, and the drag climbs from here to the ScrollRect on the view.
        viewport->AddComponent<Image>();
        viewport->AddComponent<RectMask2D>();
        GameObject* list = GameObject::CreateUI("Content", viewport->transform());
        content = list->rectTransform();
        // Anchors and pivot sit on the top edge, so anchoredPosition.y reads directly as the
        // distance scrolled.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        scroll->viewport = viewport->rectTransform();
        scroll->content = content;
        scroll->horizontal = false;
        w.Step();
    }

    float y() const { return content->anchoredPosition.y; }

    // Members are initialised in this order, before the constructor body runs: the finger and the
    // canvas need the world, and the body needs the canvas.
    TestWorld w;
    Pointer finger{w};
    GameObject* canvas = MakeCanvas();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollView, NormalizedPositionRunsFromTheBottomEdgeToTheTopEdge) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 700);  // the content's bottom edge on the view's
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    // The vertical part counts from the bottom, so y = (1 - 0.25) x 700 = 525. The content is as
    // wide as the view, and x stays at 0.
    scroll->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_FLOAT_EQ(y(), 525);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
}

TEST_F(ScrollView, DraggingMovesTheContentWithTheFingerOnItsScrollingAxisOnly) {
    int changes = 0;
    Vector2 reported;
    scroll->onValueChanged.Add([&](Vector2 position) {
        ++changes;
        reported = position;
    });
    finger.Press(300, 150);
    finger.DragTo(350, 350, 4);  // the drag begins 50 up and 12.5 across: only what follows counts
    EXPECT_FLOAT_EQ(y(), 150);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
    EXPECT_GT(changes, 0);
    EXPECT_FLOAT_EQ(reported.y, scroll->verticalNormalizedPosition());
    EXPECT_TRUE(scroll->isDragging());
    finger.Release();
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ScrollView, ClampedContentStopsAtItsEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    finger.Press(300, 110);
    finger.DragTo(300, 1010, 10);  // 810 after the first step: past the 700 there is
    EXPECT_FLOAT_EQ(y(), 700);
    finger.Release();
    // A second of frames shows that the speed left from the drag does not carry clamped content
    // past its edge either.
    w.Advance(1);
    EXPECT_FLOAT_EQ(y(), 700);
    finger.Press(300, 390);
    finger.DragTo(300, 150, 4);
    finger.DragTo(300, 130, 1);
    EXPECT_FLOAT_EQ(y(), 500);  // 60 pixels lost to the threshold, then 3 x 60 and 20
}

TEST_F(ScrollView, UnrestrictedContentGoesOnPastItsEdgeAndStaysThere) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    // With inertia the content would fly on after the release and not stay at exactly 810 (900
    // less the first 90).
    scroll->inertia = false;
    finger.Press(300, 110);
    finger.DragTo(300, 1010, 10);
    EXPECT_FLOAT_EQ(y(), 810);
    finger.Release();
    w.Advance(1);
    EXPECT_FLOAT_EQ(y(), 810);
}

TEST_F(ScrollView, ElasticContentStretchesPastItsEdgeAndSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    finger.Press(300, 110);
    finger.DragTo(300, 1010, 10);
    const float stretched = y();
    EXPECT_GT(stretched, 700);  // past the edge ...
    EXPECT_LT(stretched, 810);  // ... by less than the finger went
    // Let go while moving it flies on a little, then comes back, never short of the edge.
    finger.Release();
    float highest = y();
    for (int frame = 0; frame < 60; ++frame) {
        w.Step();
        EXPECT_GE(y(), 700 - 1e-3f);
        highest = std::max(highest, y());
    }
    EXPECT_GT(highest, stretched);
    EXPECT_NEAR(y(), 700, 0.5);

    // Held still first, it only comes back.
    finger.Press(300, 110);
    finger.DragTo(300, 1010, 10);
    // Half a second at rest lets the speed of the drag die away, so the release starts nothing but
    // the spring and y may not rise again.
    w.Advance(0.5);
    finger.Release();
    float previous = y();
    for (int frame = 0; frame < 60; ++frame) {
        w.Step();
        EXPECT_LE(y(), previous);
        EXPECT_GE(y(), 700 - 1e-3f);
        previous = y();
    }
    EXPECT_NEAR(y(), 700, 0.5);
}

TEST_F(ScrollView, AFlingGlidesOnAndSlowsDownUnlessInertiaIsOff) {
    // 19700 of scrolling room keeps the glide away from the end of the list, where an edge would
    // disturb the speeds.
    content->sizeDelta.y = 20000;
    finger.Press(300, 110);
    finger.DragTo(300, 310, 4);  // 50 pixels a frame
    finger.Release();
    const float released = y();
    w.Step();
    const float firstSpeed = scroll->velocity().y;
    EXPECT_GT(y(), released);
    EXPECT_GT(firstSpeed, 1000);
    w.Advance(0.5);
    EXPECT_LT(scroll->velocity().y, firstSpeed * 0.5f);
    EXPECT_GT(scroll->velocity().y, 0);
    w.Advance(5);
    // The speed must become exactly 0, not just small, so that the next frame leaves y unchanged.
    EXPECT_EQ(scroll->velocity().y, 0);
    const float rest = y();
    w.Step();
    EXPECT_EQ(y(), rest);

    // A touch holds a gliding list.
    finger.Press(300, 110);
    finger.DragTo(300, 310, 4);
    finger.Release();
    w.Step();
    ASSERT_GT(scroll->velocity().y, 1000);
    // The press alone stops the glide, in its own frame and without any drag.
    finger.Press(300, 200);
    EXPECT_EQ(scroll->velocity().y, 0);
    const float held = y();
    w.Step(5);
    EXPECT_EQ(y(), held);
    finger.Release();

    scroll->inertia = false;
    finger.Press(300, 110);
    finger.DragTo(300, 310, 4);
    finger.Release();
    const float stopped = y();
    w.Advance(0.5);
    EXPECT_EQ(y(), stopped);
}

TEST_F(ScrollView, AButtonInTheListClicksOnATapButNotWhenTheFingerScrolls) {
    // Box coordinates start at the content's bottom, so this strip is on screen at y 300 to 400
    // and a tap at 350 hits it.
    GameObject* item = MakeBox("Item", content->gameObject(), {0, 900, 400, 100});  // at the view's top
    auto* button = item->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    w.Step();
    finger.Tap(300, 350);
    EXPECT_EQ(clicks, 1);
    finger.Press(300, 350);
    // Four moves of 25 pixels: the first already turns the gesture into a scroll, which takes the
    // press away from the button.
    finger.DragTo(300, 250, 4);
    finger.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_LT(y(), 0);  // pulled down past the top, it springs back
    w.Advance(1);
    EXPECT_NEAR(y(), 0, 0.5);
}

}  // namespace
}  // namespace uitest
