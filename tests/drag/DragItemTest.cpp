/*
 * Drives a draggable item with a simulated finger and checks what pressing, dragging, releasing
 * and interrupting do to its mode, position, scale and parent. Each test builds its own world,
 * sends gestures or direct calls to the item, steps frames where a tween must play, and reads the
 * counters HeldItem keeps in its hooks. Tween lengths are checked to the frame: 18 steps make 0.3
 * s, so a return is still running after Step(17) and over one step later. Starting positions are
 * read before the first gesture, because a press may already move the item.
 */
#include <gtest/gtest.h>

#include "DragScene.h"

namespace dragtest {
namespace {

using Mode = DragItemBase::Mode;

// One item with a thumbnail, its centre at (500, 400) on the canvas.
struct OneItem {
    // Holds the scene objects that the two raw pointers below refer to, so those pointers are good
    // only as long as this world lives.
    DragWorld d;
    HeldItem* item = nullptr;
    GameObject* top = nullptr;

    explicit OneItem(Vector2 offset = {}) {
        // The offset is set inside the recipe, so it is in place before Build runs the first
        // frame.
        d.Build([&](GameObject& canvas) {
            item = MakeItem<HeldItem>(&canvas, "Item", {500, 400}, true);
            item->SetDragPositionOffset(offset);
            top = GameObject::CreateUI("Top", canvas.transform());
        });
    }
    Vector3 position() const { return item->transform()->position(); }
    Vector3 local() const { return item->transform()->localPosition(); }
    // Reads the picture's own switch, under the name MakeItem gives it, whether or not the item
    // above it is active.
    bool bigShown() const { return item->gameObject()->transform()->Find("Big")->gameObject()->activeSelf(); }
};

TEST(DragItem, APressAndReleaseInPlaceShowsTheBigPictureAndReturnsToTheThumbnail) {
    struct Case {
        Vector2 offset;
        bool backAtOnce;
    };
    // With no offset the item has not moved by the time of the release, so it has no way to go
    // back. With 150 units of offset the glide has already carried it off its place.
    for (const Case& c : {Case{{0, 0}, true}, Case{{0, 150}, false}}) {
        SCOPED_TRACE(c.offset.y);
        OneItem scene(c.offset);
        HeldItem* item = scene.item;
        const Vector3 start = scene.local();
        EXPECT_EQ(item->currentMode(), Mode::Thumb);
        EXPECT_FALSE(scene.bigShown());

        scene.d.finger.Press(500, 400);
        EXPECT_EQ(item->currentMode(), Mode::Big);
        EXPECT_TRUE(scene.bigShown());
        EXPECT_EQ(item->pointerDowns, 1);
        scene.d.finger.Release();

        EXPECT_EQ(item->currentMode(), Mode::Thumb);
        EXPECT_FALSE(scene.bigShown());
        EXPECT_EQ(item->pointerUps, 1);
        // The pointer never moved between press and release, so pointer-up is reported without a
        // drag end.
        EXPECT_EQ(item->dragEnds, 0);
        if (c.backAtOnce) {
            // No frame is stepped before these checks: a return over no distance must finish
            // inside Release, hook included.
            EXPECT_TRUE(Near(scene.local(), start));
            EXPECT_EQ(item->backAtStart, 1);
            EXPECT_TRUE(item->IsInteractalbe());
            continue;
        }
        // The glide had begun towards the finger's offset, so the way back is a 0.3 s tween.
        EXPECT_NE(scene.local(), start);
        EXPECT_FALSE(item->IsInteractalbe());
        scene.d.w.Step(17);
        EXPECT_EQ(item->backAtStart, 0);
        scene.d.w.Step(1);
        EXPECT_EQ(item->backAtStart, 1);
        EXPECT_TRUE(Near(scene.local(), start));
        EXPECT_TRUE(item->IsInteractalbe());
    }
}

TEST(DragItem, WithoutAnOffsetTheItemFollowsThePointerAndAFailedDropGlidesBack) {
    OneItem scene;
    HeldItem* item = scene.item;
    const Vector3 start = scene.local();
    scene.d.finger.Press(500, 400);
    scene.d.finger.DragTo(800, 700, 6);
    // With a zero offset the centre of the item lies exactly on the pointer, hence the comparison
    // without tolerance.
    EXPECT_EQ(scene.position(), Vector3(800, 700, 0));
    scene.d.finger.DragTo(900, 650, 2);
    EXPECT_EQ(scene.position(), Vector3(900, 650, 0));

    scene.d.finger.Release();
    EXPECT_EQ(item->pointerUps, 1);
    EXPECT_EQ(item->dragEnds, 1);
    // The mode changes at the release itself, while the way back takes 18 more frames.
    EXPECT_EQ(item->currentMode(), Mode::Thumb);
    scene.d.w.Step(17);
    EXPECT_EQ(item->backAtStart, 0);
    scene.d.w.Step(1);
    EXPECT_EQ(item->backAtStart, 1);
    EXPECT_TRUE(Near(scene.local(), start));
}

TEST(DragItem, ADropTheSubclassKeepsStaysWhereItWasLetGo) {
    OneItem scene;
    // OnItemDragEnd now returns true, which tells the base class that the drop was accepted: no
    // return tween starts and the item stays in Big mode.
    scene.item->keepOnDrop = true;
    scene.d.DragAndRelease(scene.item, {900, 650});
    scene.d.w.Advance(1);
    EXPECT_EQ(scene.position(), Vector3(900, 650, 0));
    EXPECT_EQ(scene.item->currentMode(), Mode::Big);
    EXPECT_EQ(scene.item->backAtStart, 0);
}

TEST(DragItem, TheFingerOffsetIsReachedByAGlideInWorldUnitsOfTheHierarchyScale) {
    DragWorld d;
    HeldItem* item = nullptr;
    d.Build([&](GameObject& canvas) {
        GameObject* doubled = GameObject::CreateUI("Doubled", canvas.transform());
        // A rectangle without size at the canvas corner puts the parent's origin at screen (0, 0),
        // so a child's screen position is simply its local one times 2: (250, 200) becomes (500,
        // 400).
        PlaceAt(doubled, {0, 0}, {0, 0});
        doubled->transform()->SetLocalScale({2, 2, 1});
        item = MakeItem<HeldItem>(doubled, "Item", {250, 200}, true);  // at (500, 400) on the screen
        item->SetDragPositionOffset({0, 50});
    });
    ASSERT_EQ(item->transform()->position(), Vector3(500, 400, 0));

    d.finger.Press(500, 400);
    d.w.Step(16);  // the press frame and 16 more: one step short of 0.3 s
    EXPECT_LT(item->transform()->position().y, 500);
    EXPECT_GT(item->transform()->position().y, 490);
    // The hook counts the end of the glide, not its start, so it must still be silent one frame
    // before the end.
    EXPECT_EQ(item->snapStops, 0);
    d.w.Step(1);
    EXPECT_NEAR(item->transform()->position().y, 500, 1e-3);  // 50 local units are 100 on the screen
    EXPECT_EQ(item->snapStops, 1);

    d.finger.DragTo(700, 400, 4);
    // Once reached, the offset is kept as the finger moves: the pointer's y of 400 plus 50 * 2
    // gives 500.
    EXPECT_EQ(item->transform()->position(), Vector3(700, 500, 0));
}

TEST(DragItem, ReleasingDuringTheGlideStopsItAndSendsTheItemBack) {
    OneItem scene({0, 150});
    const Vector3 start = scene.local();
    scene.d.finger.Press(500, 400);
    scene.d.finger.DragTo(600, 400, 3);
    scene.d.finger.Release();
    // An interrupted glide reports its stop just as a completed one does. The count must still be
    // 1 after the return, because the return tween is not a glide to the offset.
    EXPECT_EQ(scene.item->snapStops, 1);
    EXPECT_EQ(scene.item->dragEnds, 1);
    scene.d.w.Advance(0.3);
    EXPECT_TRUE(Near(scene.local(), start));
    EXPECT_EQ(scene.item->snapStops, 1);
}

TEST(DragItem, ATweenUnderOneUnitCompletesInsideTheCallAndRunsTheNextTweenActionOnce) {
    OneItem scene;
    HeldItem* item = scene.item;
    HookLog log;
    // Registered for one tween only: it runs after that tween's own callback and is then dropped,
    // so the later tween to far must not log it again.
    item->AddToOnNextTweenFinish([&] { log.push_back("next"); });
    const Vector3 near = scene.local() + Vector3{0.6f, 0.6f, 0};  // 0.85 away
    item->TweenToPosition(near, 0.3, [&] { log.push_back("finish"); });
    EXPECT_EQ(log, (HookLog{"finish", "next"}));
    EXPECT_TRUE(Near(scene.local(), near, 1e-4f));
    EXPECT_TRUE(item->IsInteractalbe());

    // At a distance of 1 the shortcut no longer applies: the item is locked against the finger and
    // the callback waits for the 18th step.
    const Vector3 far = near + Vector3{1, 0, 0};
    item->TweenToPosition(far, 0.3, [&] { log.push_back("far"); });
    EXPECT_FALSE(item->IsInteractalbe());
    EXPECT_EQ(log.size(), 2u);
    scene.d.w.Step(18);
    EXPECT_EQ(log, (HookLog{"finish", "next", "far"}));
    EXPECT_TRUE(Near(scene.local(), far, 1e-4f));
}

TEST(DragItem, WhileItTweensTheItemIgnoresTheFingerAndFinishesUndisturbed) {
    OneItem scene;
    HeldItem* item = scene.item;
    const Vector3 start = scene.local();
    // Start and drop share y = 400, so the return runs along x alone. A later change in y could
    // come only from the finger.
    scene.d.DragAndRelease(item, {900, 400});
    scene.d.w.Step(3);
    ASSERT_FALSE(item->IsInteractalbe());

    const Vector3 returning = scene.position();
    // Presses where the item is at this moment, so the press is ignored because of the running
    // tween and not because it missed.
    scene.d.finger.Press(returning.x, returning.y);
    EXPECT_EQ(item->pointerDowns, 1);
    EXPECT_EQ(item->currentMode(), Mode::Thumb);
    scene.d.finger.DragTo(returning.x, 100, 3);
    EXPECT_GT(scene.position().y, 350);  // following the tween, not the finger
    scene.d.finger.Release();
    // Both counts come from the first gesture. The ignored press must not produce a pointer-up or
    // a drag end of its own.
    EXPECT_EQ(item->pointerUps, 1);
    EXPECT_EQ(item->dragEnds, 1);

    scene.d.w.Advance(0.3);
    EXPECT_TRUE(Near(scene.local(), start));
    EXPECT_EQ(item->backAtStart, 1);
    // The lock ends with the tween, so the same item takes the next press.
    scene.d.finger.Press(500, 400);
    EXPECT_EQ(item->pointerDowns, 2);
}

TEST(DragItem, ResumingTheAppReleasesAHeldItemAsIfTheFingerWereLifted) {
    for (const bool dragging : {false, true}) {
        SCOPED_TRACE(dragging);
        OneItem scene;
        HeldItem* item = scene.item;
        const Vector3 start = scene.local();
        scene.d.finger.Press(500, 400);
        if (dragging) scene.d.finger.DragTo(800, 400, 5);

        // Going into pause leaves the held item alone; the release happens on the way back, when
        // pause is sent as false.
        scene.d.w.world().SendApplicationPause(true);
        EXPECT_EQ(item->currentMode(), Mode::Big);
        EXPECT_EQ(item->pointerUps, 0);
        scene.d.w.world().SendApplicationPause(false);
        EXPECT_EQ(item->currentMode(), Mode::Thumb);
        EXPECT_EQ(item->pointerUps, 1);
        // Resuming follows the rule of a normal release: a drag end is reported only if the
        // pointer had moved.
        EXPECT_EQ(item->dragEnds, dragging ? 1 : 0);

        // The finger that comes up later belongs to a gesture the item has already closed.
        scene.d.finger.Release();
        EXPECT_EQ(item->pointerUps, 1);
        EXPECT_EQ(item->dragEnds, dragging ? 1 : 0);
        scene.d.w.Advance(0.3);
        EXPECT_TRUE(Near(scene.local(), start));
        // One return in both cases: without a drag it is over at once, with a drag it needs the
        // 0.3 s. A second one would mean that the late finger-up had been handled too.
        EXPECT_EQ(item->backAtStart, 1);
    }
}

TEST(DragItem, ForceEndDragReleasesTheItemAndCallsBackWhenItsReturnEnds) {
    OneItem scene;
    HeldItem* item = scene.item;
    scene.d.finger.Press(500, 400);
    scene.d.finger.DragTo(800, 400, 5);
    int finished = 0;
    // Ends the drag while the finger is still down. The callback belongs to the return tween, so
    // it comes after 18 steps and not with the call.
    item->ForceEndDrag([&] { ++finished; });
    EXPECT_EQ(item->dragEnds, 1);
    EXPECT_EQ(item->currentMode(), Mode::Thumb);
    scene.d.w.Step(17);
    EXPECT_EQ(finished, 0);
    scene.d.w.Step(1);
    EXPECT_EQ(finished, 1);
    // The real finger-up finds no drag left to end, so neither the hook nor the callback runs a
    // second time.
    scene.d.finger.Release();
    EXPECT_EQ(item->dragEnds, 1);
    EXPECT_EQ(finished, 1);
}

TEST(DragItem, AHeldItemMovesUnderTheOverrideParentAndBackToItsOwnWhenItReturns) {
    OneItem scene;
    HeldItem* item = scene.item;
    Transform* canvas = item->transform()->parent();
    item->SetOverrideParentWhenDrag(scene.top->transform());
    const Vector3 start = scene.local();
    // Must be read before the press, which takes the item out of the canvas and so out of its
    // place among the siblings.
    const int siblingIndex = item->transform()->GetSiblingIndex();

    scene.d.finger.Press(500, 400);
    EXPECT_EQ(item->transform()->parent(), scene.top->transform());
    // Changing the parent must not shift the item on the screen.
    EXPECT_EQ(scene.position(), Vector3(500, 400, 0));
    scene.d.finger.DragTo(800, 400, 5);
    scene.d.finger.Release();
    // The old parent is restored at the release, before the return tween plays, so the tween
    // already runs in the coordinates that start was measured in.
    EXPECT_EQ(item->transform()->parent(), canvas);
    scene.d.w.Advance(0.3);
    EXPECT_TRUE(Near(scene.local(), start));
    EXPECT_EQ(item->transform()->GetSiblingIndex(), siblingIndex);
}

TEST(DragItem, ScalingAndMirroringTheBigPicture) {
    DragWorld d;
    HeldItem *twoPictures = nullptr, *bigOnly = nullptr;
    d.Build([&](GameObject& canvas) {
        twoPictures = MakeItem<HeldItem>(&canvas, "Two", {300, 400}, true);
        bigOnly = MakeItem<HeldItem>(&canvas, "BigOnly", {700, 400}, false);
    });
    Transform* twoBig = twoPictures->transform()->Find("Big");
    Transform* onlyBig = bigOnly->transform()->Find("Big");
    EXPECT_FALSE(twoPictures->IsOnlyBigImage());
    EXPECT_TRUE(bigOnly->IsOnlyBigImage());
    EXPECT_EQ(onlyBig->localScale(), Vector3(0.5f, 0.5f, 0.5f));  // the thumbnail scale

    twoPictures->ScaleBigImage(2);
    twoPictures->ScaleBigImage(2);
    // With a thumbnail present the factor is applied to the picture at once and adds up over
    // calls: 1 * 2 * 2 = 4.
    EXPECT_EQ(twoBig->localScale(), Vector3(4, 4, 4));
    bigOnly->ScaleBigImage(2);
    bigOnly->ScaleBigImage(2);
    // For a big-only item the factor is stored, not multiplied: two calls with 2 leave 2. The
    // visible scale stays at the thumbnail's 0.5 until the mode changes.
    EXPECT_EQ(bigOnly->bigImageScale(), 2);
    EXPECT_EQ(onlyBig->localScale(), Vector3(0.5f, 0.5f, 0.5f));  // taken up by the next change of mode

    bigOnly->SetFlippedImage(true);
    d.finger.Press(700, 400);
    // Big mode uses the stored factor 2, and mirroring negates x alone. After the release the same
    // sign goes onto the thumbnail scale of 0.5.
    EXPECT_EQ(onlyBig->localScale(), Vector3(-2, 2, 2));
    d.finger.Release();
    EXPECT_EQ(onlyBig->localScale(), Vector3(-0.5f, 0.5f, 0.5f));

    // Mirroring sets the sign of x instead of toggling it: -1 stays -1 when flipped is true, and
    // false makes it 1.
    twoBig->SetLocalScale({-1, 1, 1});
    twoPictures->SetFlippedImage(true);
    EXPECT_EQ(twoBig->localScale().x, -1);
    twoPictures->SetFlippedImage(false);
    EXPECT_EQ(twoBig->localScale().x, 1);
}

TEST(DragItem, ABigOnlyItemShrinksItsRectangleToTheThumbnailOnce) {
    DragWorld d;
    HeldItem *twoPictures = nullptr, *bigOnly = nullptr;
    d.Build([&](GameObject& canvas) {
        twoPictures = MakeItem<HeldItem>(&canvas, "Two", {300, 400}, true);
        bigOnly = MakeItem<HeldItem>(&canvas, "BigOnly", {700, 400}, false);
        bigOnly->rectTransform()->sizeDelta = {200, 200};  // as big as its picture
    });
    bigOnly->FitRectForPanelIfNeeded();
    // The picture is 200 wide and shown at the thumbnail scale: 200 * 0.5 = 100. A repeated call
    // must not halve it again to 50.
    EXPECT_EQ(bigOnly->GetWidth(), 100);
    bigOnly->FitRectForPanelIfNeeded();
    EXPECT_EQ(bigOnly->GetWidth(), 100);
    twoPictures->FitRectForPanelIfNeeded();
    // An item with its own thumbnail keeps the 120 that MakeItem gave it.
    EXPECT_EQ(twoPictures->GetWidth(), 120);
}

// A stage that ends while the child holds an item switches the item off and maybe on again; the
// switched-off item hears no pointer-up.
TEST(DragItem, AnItemSwitchedOffWhileHeldIsBackInItsPlaceAndCanBePickedUpAgain) {
    for (Vector2 offset : {Vector2{0, 0}, Vector2{0, 150}}) {
        SCOPED_TRACE(offset.y);
        OneItem scene(offset);
        HeldItem* item = scene.item;
        const Vector3 start = scene.local();
        scene.d.finger.Press(500, 400);
        scene.d.finger.DragTo(800, 700, 6);
        // Switching off has to do the whole clean-up itself, position and mode, since the release
        // below no longer reaches this gesture.
        item->gameObject()->SetActive(false);
        item->gameObject()->SetActive(true);
        scene.d.finger.Release();
        EXPECT_TRUE(Near(scene.local(), start));
        EXPECT_EQ(item->currentMode(), Mode::Thumb);
        // The cancelled drag is not reported as a drop, so a subclass gets no chance to keep the
        // item.
        EXPECT_EQ(item->dragEnds, 0);

        scene.d.finger.Press(500, 400);
        EXPECT_EQ(item->pointerDowns, 2);
        EXPECT_EQ(item->currentMode(), Mode::Big);
        // A complete second drag shows that nothing of the cancelled one is left over: it ends
        // once, with a count of 1.
        scene.d.finger.DragTo(900, 600, 6);
        scene.d.finger.Release();
        EXPECT_EQ(item->dragEnds, 1);
    }
}

}  // namespace
}  // namespace dragtest
