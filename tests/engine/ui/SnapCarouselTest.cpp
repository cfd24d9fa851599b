/*
 * Checks that a SnapCarousel comes to rest with one of its points in the middle of the view,
 * whether a drag, a swipe or a call to MoveTo set it moving. The fixture lays out five cards, and
 * the tests compare the content's x with the value that centres a given card. On a release the
 * carousel chooses its card at once and currentIndex changes, then a timed glide brings the
 * content there, and onSnapped reports the arrival. Until then currentIndex and the position can
 * disagree, so the tests let moveDuration pass before they check where the content lies.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Gestures.h"
#include "TestWorld.h"
#include "UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/services/LogCapture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SnapCarousel.h"

namespace uitest {
namespace {

using farmtest::Pointer;
using farmtest::TestWorld;

// Where a point lands is worked out through float transforms: right to a few hundred-thousandths.
constexpr float kOnPoint = 1e-3f;

// A 1200 x 400 view at (360, 340), its middle at screen x 960, onto five 300-wide cards 400 apart.
// With the content at x = 450 card 0 is in the middle; each next card needs 400 less.
class Carousel : public ::testing::Test {
  protected:
    Carousel() {
        TweenSystem::Install(w.world());
        GameObject* view = GameObject::CreateUI("Carousel", canvas->transform());
        Place(view, {360, 340, 1200, 400});
        carousel = view->AddComponent<SnapCarousel>();
        GameObject* viewport = GameObject::CreateUI("Viewport", view->transform());
        viewport->rectTransform()->StretchToParent();
        // This image catches presses that land between the cards, or anywhere in the view when no
        // card is active, and the drag climbs from it to the carousel.
        viewport->AddComponent<Image>();
        viewport->AddComponent<RectMask2D>();
        content = GameObject::CreateUI("Content", viewport->transform())->rectTransform();
        // With anchors and pivot on the left edge, anchoredPosition.x is the distance from the
        // view's left edge to the content's. Card 0 has its middle at 150, and 450 + 150 = 600 is
        // half the view's width.
        content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
        content->sizeDelta = {1900, 300};
        content->anchoredPosition = {Centred(0), 0};
        for (int i = 0; i < 5; ++i) {
            cards.push_back(
                MakeBox("Card" + std::to_string(i), content->gameObject(), {i * 400.f, 0, 300, 300}));
        }
        carousel->viewport = viewport->rectTransform();
        carousel->content = content;
        w.Step();
    }

    // The values run 450, 50, -350, -750, -1150: a higher card means content further to the left.
    static float Centred(int card) { return 450 - 400.f * card; }
    float x() const { return content->anchoredPosition.x; }

    // The extra 0.1 s leaves room for the last frame of the glide. A failed ASSERT returns from
    // this helper only, so the calling test goes on after it.
    void SettleAt(int card) {
        carousel->MoveTo(card);
        w.Advance(carousel->moveDuration + 0.1);
        ASSERT_NEAR(x(), Centred(card), kOnPoint);
    }

    TestWorld w;
    Pointer finger{w};
    GameObject* canvas = MakeCanvas();
    SnapCarousel* carousel = nullptr;
    RectTransform* content = nullptr;
    std::vector<GameObject*> cards;
};

TEST_F(Carousel, EveryReleaseGlidesToTheRightCard) {
    struct Case {
        const char* name;
        int start;
        float dx;           // how far the finger goes, right positive
        int frames;         // one move a frame
        // Holding still lets the speed die away, so the position alone chooses the card. Cases
        // with a hold of 0 release at full speed.
        double hold = 0.2;  // held still before the release
        int expected;
        bool inertia = true;
        bool wrapAround = false;
    };
    // Half a card is 200. At 5 pixels a frame the drag begins with the second move, at 10, so 250
    // pixels shift the content by 240 and reach the next card, 150 shift it by 140 and fall back,
    // and 650 shift it by 640, or 1.6 cards, which rounds to two. The quick swipes shift it by
    // only 60 and still change the card, because their speed counts.
    const Case cases[] = {
        {.name = "past half a card to the left", .start = 2, .dx = -250, .frames = 50, .expected = 3},
        {.name = "past half a card to the right", .start = 2, .dx = 250, .frames = 50, .expected = 1},
        {.name = "a small drag goes back", .start = 2, .dx = -150, .frames = 30, .expected = 2},
        {.name = "over one and a half cards", .start = 2, .dx = 650, .frames = 130, .expected = 0},
        {.name = "a short quick swipe left", .start = 2, .dx = -90, .frames = 3, .hold = 0, .expected = 3},
        {.name = "a short quick swipe right", .start = 2, .dx = 90, .frames = 3, .hold = 0, .expected = 1},
        // 160 of content moved at 300 units a second: momentum carries it past half a card.
        {.name = "let go while moving", .start = 2, .dx = -170, .frames = 34, .hold = 0, .expected = 3},
        {.name = "let go while moving, no inertia",
         .start = 2,
         .dx = -170,
         .frames = 34,
         .hold = 0,
         .expected = 2,
         .inertia = false},
        {.name = "swipe before the first", .start = 0, .dx = 90, .frames = 3, .hold = 0, .expected = 0},
        {.name = "swipe past the last", .start = 4, .dx = -90, .frames = 3, .hold = 0, .expected = 4},
        {.name = "dragged far before the first", .start = 0, .dx = 500, .frames = 100, .expected = 0},
        {.name = "wrapping past the last",
         .start = 4,
         .dx = -90,
         .frames = 3,
         .hold = 0,
         .expected = 0,
         .wrapAround = true},
        {.name = "wrapping before the first",
         .start = 0,
         .dx = 90,
         .frames = 3,
         .hold = 0,
         .expected = 4,
         .wrapAround = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        carousel->inertia = c.inertia;
        carousel->wrapAround = c.wrapAround;
        SettleAt(c.start);
        finger.Press(960, 540);
        finger.DragTo(960 + c.dx, 540, c.frames);
        if (c.hold > 0) w.Advance(c.hold);
        finger.Release();
        // The choice is made in the release frame, while nearestIndex follows the position and is
        // compared only after the glide.
        EXPECT_EQ(carousel->currentIndex(), c.expected);
        w.Advance(carousel->moveDuration + 0.1);
        EXPECT_NEAR(x(), Centred(c.expected), kOnPoint);
        EXPECT_EQ(carousel->nearestIndex(), c.expected);
        EXPECT_FALSE(carousel->isMoving());
    }
}

TEST_F(Carousel, AReleaseAnnouncesItsCardBeforeTheGlideAndReportsItsArrivalOnTheLastFrame) {
    std::vector<std::string> events;
    int64_t arrivalFrame = 0;
    // The callback runs before the index changes, so it can still read the card being left.
    carousel->onBeforeSnap.Add([&](int to) {
        events.push_back("before " + std::to_string(to) + ", current " +
                         std::to_string(carousel->currentIndex()));
    });
    carousel->onSnapped.Add([&](int at) {
        events.push_back("snapped " + std::to_string(at));
        arrivalFrame = Time::frameCount();
        // At the moment of the announcement the content already stands on its point, so a listener
        // may rely on the position.
        EXPECT_NEAR(x(), Centred(at), kOnPoint);
    });
    finger.Press(960, 540);
    finger.DragTo(900, 540, 3);
    const float released = x();
    finger.Release();
    const int64_t releaseFrame = Time::frameCount();
    EXPECT_EQ(events, (std::vector<std::string>{"before 1, current 0"}));
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_TRUE(carousel->isMoving());
    EXPECT_EQ(x(), released);  // the glide begins in the next frame

    // The glide takes 0.5 s, which is 30 frames: after 29 nothing is announced, and the thirtieth
    // brings both the arrival and the event.
    w.Step(29);
    EXPECT_EQ(events.size(), 1u);
    w.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"before 1, current 0", "snapped 1"}));
    EXPECT_EQ(arrivalFrame - releaseFrame, 30);  // 0.5 s

    // A move asked for in code is not announced, only its arrival.
    events.clear();
    carousel->MoveTo(3);
    w.Advance(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"snapped 3"}));
}

TEST_F(Carousel, AMoveFollowsItsCurveOverItsLengthToTheFrame) {
    // The start is read before MoveTo, since the curve runs from wherever the content lies at that
    // time, here from 450 to -750.
    const float from = x(), to = Centred(3);
    int arrivals = 0;
    carousel->onSnapped.Add([&](int) { ++arrivals; });
    carousel->moveDuration = 0.25;  // 15 frames
    carousel->MoveTo(3);
    EXPECT_EQ(carousel->currentIndex(), 3);
    w.Step(7);
    EXPECT_NEAR(x(), std::lerp(from, to, EaseValue(Ease::OutExpo, 7 / 15.f)), 0.01);
    // Frame 14 of 15 must still be short of the goal, which shows that the move neither ends early
    // nor reports too soon.
    w.Step(7);
    EXPECT_NE(x(), to);
    EXPECT_TRUE(carousel->isMoving());
    EXPECT_EQ(arrivals, 0);
    w.Step();
    EXPECT_NEAR(x(), to, kOnPoint);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(carousel->isMoving());

    carousel->moveEase = Ease::Linear;
    carousel->moveDuration = 1;
    carousel->MoveTo(1);
    // Halfway through a linear move from -750 to 50 the content lies at -350.
    w.Advance(0.5);
    EXPECT_NEAR(x(), std::lerp(to, Centred(1), 0.5f), 0.01);
}

TEST_F(Carousel, ADragTakesOverAGlideButAPressDoesNot) {
    std::vector<int> arrivals;
    carousel->onSnapped.Add([&](int at) { arrivals.push_back(at); });
    carousel->moveDuration = 1;
    carousel->MoveTo(4);
    w.Step(10);
    // The press runs a frame of its own and the glide goes on. Only the drag that follows stops
    // it.
    finger.Press(960, 540);
    const float pressed = x();
    w.Step(5);
    EXPECT_LT(x(), pressed);  // still gliding under the finger
    finger.DragTo(1000, 540, 4);
    EXPECT_FALSE(carousel->isMoving());
    const float held = x();
    // The pause shows that the old glide does not resume under the held finger. It also takes the
    // speed out of the release, so the nearest card is the one chosen.
    w.Advance(0.2);
    EXPECT_EQ(x(), held);
    const int nearest = carousel->nearestIndex();
    finger.Release();
    // The release glide uses the moveDuration of 1 set above, so it needs more than a second to
    // arrive.
    w.Advance(1.1);
    EXPECT_EQ(arrivals, std::vector<int>{nearest});  // the interrupted glide never arrives
    EXPECT_NEAR(x(), Centred(nearest), kOnPoint);
}

TEST_F(Carousel, ACardClicksOnATapButNotAfterADrag) {
    std::vector<std::string> clicks;
    for (GameObject* card : cards) {
        card->AddComponent<Button>()->onClick.Add([&clicks, card] { clicks.push_back(card->name()); });
    }
    w.Step();
    // Card 1 has its middle at 960 + 400 = 1360. A tap on it clicks its button but does not bring
    // the card to the middle.
    finger.Tap(1360, 540);  // the card right of the middle one
    EXPECT_EQ(clicks, std::vector<std::string>{"Card1"});
    EXPECT_FALSE(carousel->isMoving());
    w.Step(5);
    EXPECT_NEAR(x(), Centred(0), kOnPoint);

    finger.Press(960, 540);
    // Moves of 6 pixels: the drag begins at 12, so the content shifts by 348, more than half of
    // 400, and card 1 is next. The press began on card 0, whose button must not click.
    finger.DragTo(600, 540, 60);
    w.Advance(0.2);
    finger.Release();
    w.Advance(0.6);
    EXPECT_EQ(clicks, std::vector<std::string>{"Card1"});
    EXPECT_EQ(carousel->currentIndex(), 1);
    EXPECT_NEAR(x(), Centred(1), kOnPoint);
}

TEST_F(Carousel, ThePointsAreTheActiveChildrenWhereverTheLayoutPutsThem) {
    GameObject* row = GameObject::CreateUI("Row", carousel->viewport->transform());
    RectTransform* rowRect = row->rectTransform();
    rowRect->anchorMin = rowRect->anchorMax = rowRect->pivot = {0, 0.5f};
    rowRect->sizeDelta = {2000, 300};
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->padding.left = 100;
    layout->spacing = 50;
    layout->childAlignment = Alignment::MiddleLeft;
    std::vector<GameObject*> tiles;
    for (int i = 0; i < 4; ++i) {
        tiles.push_back(GameObject::CreateUI("Tile" + std::to_string(i), row->transform()));
        tiles.back()->rectTransform()->sizeDelta = {200, 200};
    }
    // An inactive tile gets neither an index nor room in the row, so Tile3 becomes point 2 and
    // Tile1 has none.
    tiles[1]->SetActive(false);
    carousel->content = rowRect;

    // Asked before any layout pass has placed the tiles.
    carousel->MoveTo(2);
    EXPECT_EQ(carousel->pointCount(), 3);
    EXPECT_EQ(carousel->point(2), tiles[3]->rectTransform());
    EXPECT_EQ(carousel->IndexOf(tiles[3]->transform()), 2);
    EXPECT_EQ(carousel->IndexOf(tiles[1]->transform()), -1);
    EXPECT_EQ(carousel->point(3), nullptr);
    w.Advance(0.6);
    // Laid out: Tile0 at 100, Tile2 at 350, Tile3 at 600; its middle (700) in the view's (600).
    EXPECT_NEAR(rowRect->anchoredPosition.x, -100, kOnPoint);
    EXPECT_EQ(carousel->nearestIndex(), 2);
}

TEST_F(Carousel, BadRequestsAreLoggedAndAnEmptyCarouselStaysStill) {
    carousel->MoveTo(5);
    carousel->MoveTo(-1);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(w.logs().Contains("there is no point [5] among [5]"));
    w.Advance(0.6);
    // The rejected requests have not started a move: card 0 is still in the middle.
    EXPECT_NEAR(x(), Centred(0), kOnPoint);

    for (GameObject* card : cards) card->SetActive(false);
    int events = 0;
    carousel->onBeforeSnap.Add([&](int) { ++events; });
    carousel->onSnapped.Add([&](int) { ++events; });
    EXPECT_EQ(carousel->currentIndex(), -1);
    EXPECT_EQ(carousel->nearestIndex(), -1);
    // With the cards inactive the press lands on the viewport's image. The drag and release find
    // no point to snap to, so they raise no event and add no error to the two above.
    finger.Press(960, 540);
    finger.DragTo(900, 540, 3);
    finger.Release();
    w.Advance(0.6);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace uitest
