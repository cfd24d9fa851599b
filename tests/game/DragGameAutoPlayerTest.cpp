#include <gtest/gtest.h>

#include "drag/ActionZoneBase.h"
#include "drag/DragActionItemBase.h"
#include "drag/DragActionManagerBase.h"
#include "drag/DragScene.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/DragGameAutoPlayer.h"

namespace {

using namespace dragtest;

// Works 0.4 s at each area and may go on; notes whether the finger was still on it on arrival.
class Can : public DragActionItemBase {
  public:
    int arrivals = 0, arrivalsWithoutFinger = 0;

  protected:
    void OnReachedActionPoint(ActionZoneBase&) override {
        ++arrivals;
        if (!IsPointerDown()) ++arrivalsWithoutFinger;
        StartRoutine(Act());
    }

  private:
    Routine Act() {
        co_await WaitForSeconds(0.4);
        OnComplete(true);
    }
};

// Counts the tools that touch it.
class Bed : public ActionZoneBase, public ITriggerHandler {
  public:
    int touches = 0;
    void OnTriggerEnter2D(Collider2D*) override { ++touches; }
};

class Beds : public DragActionManagerBase {};

Bed* MakeBed(GameObject* parent, const std::string& id, Vector2 at) {
    GameObject* object = GameObject::CreateUI("Bed " + id, parent->transform());
    PlaceAt(object, at, {180, 180});
    MakePicture("Picture", object, {180, 180}, false);
    PlaceAt(GameObject::CreateUI("Point", object->transform()), {90, 150}, {10, 10});
    object->AddComponent<BoxCollider2D>(Vector2{180, 180});
    auto* bed = object->AddComponent<Bed>();
    bed->SetID(id);
    return bed;
}

struct Garden {
    DragWorld d;
    Can* can = nullptr;
    std::vector<Bed*> beds;  // three to water and one done in group 0, one to dig in group 1
    int completed = 0;

    explicit Garden(uint64_t seed, Vector2 offset) {
        engine::Random::InitState(seed);
        PhysicsSystem::Install(d.w.world());
        d.Build([&](GameObject& canvas) {
            for (Vector2 at : {Vector2{600, 600}, Vector2{1000, 700}, Vector2{1400, 550}, Vector2{800, 300}})
                beds.push_back(MakeBed(&canvas, "water", at));
            beds.push_back(MakeBed(&canvas, "dig", {1300, 250}));
            beds.back()->SetGroup(1);
            can = MakeItem<Can>(&canvas, "Can", {200, 150}, true);
            can->gameObject()->AddComponent<BoxCollider2D>(Vector2{100, 100});
            can->SetID("water");
            can->SetDragPositionOffset(offset);
            auto* manager = canvas.AddComponent<Beds>();
            manager->SetZones({beds.begin(), beds.end()});
            manager->SetItems({can});
            manager->OnGroupCompletedAction.Add([this](int) { ++completed; });
            GameObject::Create("Player", canvas.transform())
                ->AddComponent<Farm::DragGameAutoPlayer>()
                ->AddActionManager(manager);
        });
        beds[3]->SetActionDone(true);
    }
};

// Through the real input path: every open bed watered, the group told once, and across the seeds
// the player lets go on the way and strays over beds it has nothing to do at.
TEST(DragGameAutoPlayer, CarriesToolsOverTheirAreasUntilEveryAreaIsDone) {
    int letGo = 0, strays = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        for (Vector2 offset : {Vector2{0, 0}, Vector2{0, 110}}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " offset " << offset.y);
            Garden g(seed, offset);
            g.d.w.Advance(40);
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(g.beds[i]->ActionDone()) << i;
            EXPECT_FALSE(g.beds[4]->ActionDone());
            EXPECT_EQ(g.completed, 1);
            EXPECT_EQ(g.can->arrivals, 3);
            EXPECT_EQ(g.d.w.logs().Count(LogLevel::Error), 0u);
            // Back in its place, no longer held.
            EXPECT_EQ(g.can->currentMode(), DragItemBase::Mode::Thumb);
            EXPECT_TRUE(Near(g.can->transform()->position(), {200, 150, 0}));
            letGo += g.can->arrivalsWithoutFinger;
            strays += g.beds[3]->touches + g.beds[4]->touches;
        }
    }
    EXPECT_GT(letGo, 0);
    EXPECT_GT(strays, 0);
}

}  // namespace
