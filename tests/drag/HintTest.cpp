#include <gtest/gtest.h>

#include "DragScene.h"
#include "drag/ItemHint.h"
#include "drag/ZoneHint.h"

namespace dragtest {
namespace {

// A piece at (500, 300) with its hint, and its hole at (1200, 600) whose picture takes taps.
struct HintScene {
    DragWorld d;
    LoggedDropItem* piece = nullptr;
    LoggedZone* hole = nullptr;
    ItemHint* itemHint = nullptr;
    ZoneHint* zoneHint = nullptr;
    LoggedDropManager* manager = nullptr;
    HookLog log;

    HintScene() {
        d.AddClip(ZoneHint::SOUND);
        d.Build([&](GameObject& canvas) {
            hole = MakeZone(&canvas, &log, "Hole", "cow", 0, {1200, 600});
            hole->transform()->Find("Picture")->gameObject()->GetComponent<Image>()->raycastTarget = true;
            GameObject* object = GameObject::CreateUI("Piece", canvas.transform());
            // The hint first, so that a grab puts the piece back before the piece records its start.
            itemHint = object->AddComponent<ItemHint>();
            PlaceAt(object, {500, 300}, {120, 120});
            GameObject* thumb = MakePicture("Thumb", object, {120, 120}, true);
            GameObject* big = MakePicture("Big", object, {200, 200}, true);
            piece = object->AddComponent<LoggedDropItem>(&log);
            piece->SetImages(thumb, big);
            piece->SetID("cow");
            zoneHint = hole->gameObject()->AddComponent<ZoneHint>();
            zoneHint->SetItemHint(itemHint);
            manager = canvas.AddComponent<LoggedDropManager>(&log);
            manager->SetZones({hole});
            manager->SetItems({piece});
        });
    }

    float pieceX() const { return piece->transform()->position().x; }
    float holeScale() const { return hole->transform()->localScale().x; }
    size_t hintSounds() {
        const std::vector<std::string> clips = d.PlayedClips();
        return std::count(clips.begin(), clips.end(), ZoneHint::SOUND);
    }
};

TEST(Hint, ATapOnTheHolePulsesItOnceAndWigglesItsPiece) {
    HintScene s;
    s.d.finger.Tap(1200, 600);
    EXPECT_EQ(s.hintSounds(), 1u);
    EXPECT_TRUE(s.zoneHint->isPlaying());
    EXPECT_TRUE(s.itemHint->isPlaying());

    // Sampled each frame: the piece swings 30 to either side twice, the hole grows by a tenth.
    float right = 500, left = 500, biggest = 1;
    s.d.finger.Tap(1200, 600);  // a second tap while it pulses
    for (int frame = 0; frame < 60; ++frame) {
        right = std::max(right, s.pieceX());
        left = std::min(left, s.pieceX());
        biggest = std::max(biggest, s.holeScale());
        s.d.w.Step();
    }
    EXPECT_EQ(s.hintSounds(), 1u);
    EXPECT_NEAR(right, 530, 1e-3);
    EXPECT_NEAR(left, 470, 1e-3);
    EXPECT_NEAR(biggest, 1.1f, 1e-4);
    EXPECT_FALSE(s.zoneHint->isPlaying());
    EXPECT_FALSE(s.itemHint->isPlaying());
    EXPECT_NEAR(s.pieceX(), 500, 1e-3);
    EXPECT_FLOAT_EQ(s.holeScale(), 1);

    s.d.finger.Tap(1200, 600);  // once the pulse is over, a tap pulses again
    EXPECT_EQ(s.hintSounds(), 2u);
    EXPECT_TRUE(s.zoneHint->isPlaying());
}

TEST(Hint, GrabbingTheWigglingPieceStopsItInItsPlaceAndItDragsAsEver) {
    HintScene s;
    s.d.finger.Tap(1200, 600);
    s.d.w.Step(4);
    ASSERT_GT(s.pieceX(), 505);
    s.d.finger.Press(s.pieceX(), 300);
    EXPECT_FALSE(s.itemHint->isPlaying());
    s.d.w.Step(30);
    s.d.finger.DragTo(900, 500);
    EXPECT_TRUE(Near(s.piece->transform()->position(), {900, 500, 0}));
    s.d.finger.Release();
    s.d.w.Advance(DragItemBase::RETURN_DURATION);
    // Back where the wiggle began, not where the grab caught it.
    EXPECT_TRUE(Near(s.piece->transform()->position(), {500, 300, 0}));
}

TEST(Hint, ATapOnTheHoleOfAPieceNoLongerOfferedDoesNothing) {
    for (const char* why : {"hidden", "placed"}) {
        SCOPED_TRACE(why);
        HintScene s;
        if (std::string(why) == "hidden") {
            s.piece->gameObject()->SetActive(false);
        } else {
            s.d.DragAndRelease(s.piece, {1200, 600});
            s.d.w.Advance(1);
            ASSERT_TRUE(s.piece->InsideDropZone());
        }
        s.d.w.trace().Clear();
        s.d.finger.Tap(1200, 600);
        s.d.w.Step(30);
        EXPECT_EQ(s.hintSounds(), 0u);
        EXPECT_FALSE(s.zoneHint->isPlaying());
        EXPECT_FLOAT_EQ(s.holeScale(), 1);
    }
}

}  // namespace
}  // namespace dragtest
