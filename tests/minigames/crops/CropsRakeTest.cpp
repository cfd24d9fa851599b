/*
 * Checks that the rake works as one tool over several beds and that a bed keeps its progress
 * between rubs. The field sets up a drag scene with physics, two beds and a manager that knows
 * both beds and the rake. The simulated finger carries the rake to chosen points, and the beds
 * gain progress as time advances with the rake over them. The tests then read the rake's start and
 * stop counts and each bed's progress.
 */
#include <gtest/gtest.h>

#include "drag/DragScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "minigames/crops/CropsDragApplyManager.h"
#include "minigames/crops/CropsRake.h"
#include "minigames/crops/CropsRakeSoil.h"

namespace cropstest {
namespace {

using namespace Crops;
using dragtest::DragWorld;
using engine::GameObject;
using engine::Vector2;

// Counts the calls and passes them on to the real animation code, so the rake behaves as usual
// while it is watched.
class Rake : public CropsRake {
  public:
    int starts = 0, stops = 0;

  protected:
    void StartApplyAnimation() override {
        ++starts;
        CropsRake::StartApplyAnimation();
    }
    void StopApplyAnimation() override {
        ++stops;
        CropsRake::StopApplyAnimation();
    }
};

// Two rough beds side by side and the rake, whose head is as wide as both beds' gap and more.
struct Field {
    DragWorld d;
    Rake* rake = nullptr;
    std::vector<CropsRakeSoil*> beds;

    Field() {
        engine::PhysicsSystem::Install(d.w.world());
        d.Build([&](GameObject& root) {
            std::vector<RiloCore::ZoneBase*> zones;
            // The beds are 100 wide, so they cover 850 to 950 and 1050 to 1150. The rake's
            // collider is 200 wide: centred on 1000 it covers 900 to 1100 and overlaps both by 50.
            for (float x : {900.0f, 1100.0f}) {
                GameObject* object = GameObject::CreateUI("Bed", root.transform());
                dragtest::PlaceAt(object, {x, 600}, {100, 100});
                object->AddComponent<engine::BoxCollider2D>(Vector2{100, 100});
                auto* bed = object->AddComponent<CropsRakeSoil>();
                bed->SetID("Rake");
                beds.push_back(bed);
                zones.push_back(bed);
            }
            rake = dragtest::MakeItem<Rake>(&root, "Rake", {300, 150}, true);
            rake->gameObject()->AddComponent<engine::BoxCollider2D>(Vector2{200, 100});
            rake->SetID("Rake");
            auto* manager =
                GameObject::Create("Manager", root.transform())->AddComponent<CropsDragApplyManager>();
            manager->SetZones(zones);
            manager->SetItems({rake});
        });
    }
};

TEST(CropsRake, WorksOnceOverTwoBedsAndStopsOnlyWhenItHasLeftBoth) {
    Field f;
    f.d.finger.Press(300, 150);
    f.d.finger.DragTo(1000, 600, 1);  // onto both beds at once
    f.d.w.Advance(0.1);
    // Two beds are touched but there is one start: the second contact must not set the animation
    // off again.
    EXPECT_EQ(f.rake->starts, 1);
    EXPECT_TRUE(f.rake->shouldWork());
    // At 820 the rake covers 720 to 920, which still overlaps the left bed but is clear of the
    // right one, so the work must go on.
    f.d.finger.DragTo(820, 600, 3);  // off the right bed only
    EXPECT_EQ(f.rake->stops, 0);
    EXPECT_TRUE(f.rake->shouldWork());
    f.d.finger.DragTo(500, 300, 3);  // off both
    EXPECT_EQ(f.rake->stops, 1);
    EXPECT_FALSE(f.rake->shouldWork());
    // Both beds keep what was done.
    for (const CropsRakeSoil* bed : f.beds) {
        // Above 0 shows that the bed was worked and not reset when the rake left; below 1 shows
        // that it wasn't finished.
        EXPECT_GT(bed->applyProgress(), 0);
        EXPECT_LT(bed->applyProgress(), 1);
    }
    f.d.finger.Release();
}

TEST(CropsRake, ABriefRubChangesNoLookAndTheWorkGoesOnWhereItWasLeft) {
    Field f;
    f.d.finger.Press(300, 150);
    // Centred on 900 the rake ends at 1000, short of the right bed's edge at 1050, so just the
    // left bed is worked.
    f.d.finger.DragTo(900, 600, 1);
    f.d.w.Advance(0.15);  // less than a third of the 0.6 s a bed takes
    f.d.finger.Release();
    EXPECT_EQ(f.beds[0]->stepCounter(), 0);
    const float kept = f.beds[0]->applyProgress();
    // 0.15 s of 0.6 s is about 0.25: over this limit, yet under the third at which the look
    // changes.
    EXPECT_GT(kept, 0.2f);
    f.d.w.Advance(0.5);
    f.d.finger.Press(300, 150);
    f.d.finger.DragTo(900, 600, 1);
    // Adds about 0.17 to the 0.25 kept, which makes roughly 0.42 and passes the first third. Had
    // the bed started again from 0, 0.17 would have left the counter at 0.
    f.d.w.Advance(0.1);
    EXPECT_EQ(f.beds[0]->stepCounter(), 1);
    f.d.w.Advance(0.5);
    EXPECT_EQ(f.beds[0]->stepCounter(), 3);
    // The finger still holds the rake over the bed here, so it is the finished bed, not leaving
    // it, that ends the work.
    EXPECT_FALSE(f.rake->shouldWork());
    f.d.finger.Release();
}

}  // namespace
}  // namespace cropstest
