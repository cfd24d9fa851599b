/*
 * Checks how a crop box counts its fillings and how it answers taps, using a small box with two
 * places built in code. Crops are set into the zones directly, without a drag, and the zone's own
 * notice then lets the box look at its places. The tap test moves through time, because the same
 * tap has a different result while the box slides and when it stands still.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/crops/CropsBox.h"
#include "minigames/crops/CropsDragDropCrop.h"
#include "minigames/crops/CropsDropZone.h"

namespace cropstest {
namespace {

using namespace Crops;
using engine::GameObject;

// The members are filled inside the template's build step, and the extra frame lets the new
// components start before a test touches them.
struct Box {
    farmtest::TestWorld w;
    CropsBox* box;
    std::vector<CropsDropZone*> zones;
    std::vector<CropsDragDropCrop*> crops;

    Box() {
        engine::TweenSystem::Install(w.world());
        // Built in one go, as the scene's template is, so the box's creation step sees its places.
        engine::Instantiate(engine::ObjectTemplate{
            "Box", true, [&](GameObject& root) {
                for (int k = 0; k < 2; ++k) {
                    GameObject* place = GameObject::CreateUI("Place", root.transform());
                    GameObject* picture = GameObject::CreateUI("Picture", place->transform());
                    auto* zone = place->AddComponent<CropsDropZone>();
                    zone->SetImage(picture);
                    zones.push_back(zone);
                    GameObject* crop = GameObject::CreateUI("Crop", root.transform());
                    crops.push_back(crop->AddComponent<CropsDragDropCrop>());
                }
                box = root.AddComponent<CropsBox>();
                box->SetDropZones(zones);
            }});
        w.Step();
    }
    // Puts crop k into place k as a finished drop would. The item is stored before the notice, so
    // that the place already counts as filled when the notice goes out.
    void Place(int k) {
        zones[k]->SetContainsItem(crops[k]);
        zones[k]->OnItemSet();
    }
};

TEST(CropsBox, CountsABoxOnlyWhenEveryPlaceHoldsACropAndStartsEmptyAgain) {
    Box b;
    b.Place(0);
    EXPECT_EQ(b.box->counter(), 0);
    b.Place(1);
    EXPECT_EQ(b.box->counter(), 1);
    // The reset must empty both zones: if one kept its crop, the single Place(1) below would
    // complete the box and the counter would read 2 too early.
    b.box->ResetDropZones();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(b.zones[k]->ContainsItem(), nullptr);
        EXPECT_FALSE(b.crops[k]->gameObject()->activeSelf());  // out of play, not destroyed
    }
    // Filled in the opposite order this time: the counter stays at 1 after one crop and reaches 2
    // with the other, so the order of the places doesn't matter.
    b.Place(1);
    EXPECT_EQ(b.box->counter(), 1);
    b.Place(0);
    EXPECT_EQ(b.box->counter(), 2);
}

TEST(CropsBox, ATapJigglesItOnlyWhenItStandsStill) {
    Box b;
    const engine::ui::PointerEventData tap{};
    // Creation has already moved the box off to the side by this distance, so subtracting it gives
    // the resting place where TweenIn should end.
    const engine::Vector3 start =
        b.box->transform()->localPosition() - engine::Vector3{CropsBox::OUT_OF_SCREEN_DISTANCE, 0, 0};
    b.box->TweenIn(nullptr);
    // Still in the middle of the slide, so the tap must be ignored. The advance of a full
    // TWEEN_DURATION that follows takes the total past the end.
    b.w.Advance(0.2);
    b.box->OnPointerClick(tap);
    EXPECT_FALSE(b.box->IsPlayingJiggle());
    b.w.Advance(CropsBox::TWEEN_DURATION);
    EXPECT_FALSE(b.box->IsTweening());
    EXPECT_LT(engine::Vector3::Distance(b.box->transform()->localPosition(), start), 0.01f);
    b.box->OnPointerClick(tap);
    EXPECT_TRUE(b.box->IsPlayingJiggle());
    // Moving away stops the jiggle and leaves the box upright.
    b.w.Advance(0.05);
    b.box->TweenOut(nullptr);
    EXPECT_FALSE(b.box->IsPlayingJiggle());
    EXPECT_EQ(b.box->transform()->localRotation(), 0);
}

}  // namespace
}  // namespace cropstest
