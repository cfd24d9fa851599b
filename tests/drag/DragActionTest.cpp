#include <gtest/gtest.h>

#include "DragScene.h"
#include "drag/ActionZoneBase.h"
#include "drag/DragActionItemBase.h"
#include "drag/DragActionManagerBase.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace dragtest {
namespace {

using Mode = DragItemBase::Mode;

// Works for a set time at each area it reaches, then reports.
class TestTool : public DragActionItemBase {
  public:
    bool canContinue = false;
    double actionSeconds = 0.5;
    std::vector<std::string> reached;

    using DragActionItemBase::IsInteractalbe;

  protected:
    void OnReachedActionPoint(ActionZoneBase& zone) override {
        reached.push_back(zone.name());
        StartRoutine(Act());
    }

  private:
    Routine Act() {
        co_await WaitForSeconds(actionSeconds);
        OnComplete(canContinue);
    }
};

class TestArea : public ActionZoneBase {};
class TestActionManager : public DragActionManagerBase {};

// A 200 by 200 area with its action point 80 above its centre.
TestArea* MakeArea(GameObject* parent, const std::string& name, const std::string& id, int group,
                   Vector2 at) {
    GameObject* object = GameObject::CreateUI(name, parent->transform());
    PlaceAt(object, at, {200, 200});
    MakePicture("Picture", object, {200, 200}, false);
    PlaceAt(GameObject::CreateUI("Point", object->transform()), {100, 180}, {10, 10});
    object->AddComponent<BoxCollider2D>(Vector2{200, 200});
    auto* area = object->AddComponent<TestArea>();
    area->SetID(id);
    area->SetGroup(group);
    return area;
}

// A watering can at (200, 200), and areas: "bed" at (700, 500) in group 0, "bed2" at (1100, 500)
// in group 0 and "rock" of another ID at (700, 800) in group 2, unless told otherwise.
struct ToolScene {
    DragWorld d;
    TestTool* tool = nullptr;
    TestArea* bed = nullptr;
    TestArea* bed2 = nullptr;
    TestArea* rock = nullptr;
    TestActionManager* manager = nullptr;
    std::vector<int> completed;

    explicit ToolScene(Vector2 offset = {}, int secondBedGroup = 0, int rockGroup = 2) {
        PhysicsSystem::Install(d.w.world());
        d.Build([&](GameObject& canvas) {
            bed = MakeArea(&canvas, "Bed", "water", 0, {700, 500});
            bed2 = MakeArea(&canvas, "Bed2", "water", secondBedGroup, {1100, 500});
            rock = MakeArea(&canvas, "Rock", "dig", rockGroup, {700, 800});
            tool = MakeItem<TestTool>(&canvas, "Can", {200, 200}, false);
            tool->gameObject()->AddComponent<BoxCollider2D>(Vector2{100, 100});
            tool->SetID("water");
            tool->SetDragPositionOffset(offset);
            manager = canvas.AddComponent<TestActionManager>();
            manager->SetZones({bed, bed2, rock});
            manager->SetItems({tool});
        });
        manager->OnGroupCompletedAction.Add([this](int group) { completed.push_back(group); });
    }

    // Steps frame by frame until the condition holds; false if it does not within the time.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 3) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (condition()) return true;
            d.w.Step();
        }
        return condition();
    }

    Vector3 toolAt() const { return tool->transform()->position(); }
    Vector3 pointOf(const TestArea* area) const { return area->ActionPoint()->position(); }
};

TEST(DragAction, ACarriedToolIsDrawnToItsAreaWorksThereAndGoesBackThenTheGroupCompletes) {
    ToolScene s;
    s.bed2->SetActionDone(true);
    const Vector3 start = s.tool->transform()->localPosition();

    s.d.finger.Press(200, 200);
    // Held, the tool and the areas of its ID take part in contacts; the others stay out.
    EXPECT_TRUE(s.tool->collider()->enabled());
    EXPECT_TRUE(s.bed->collider()->enabled());
    EXPECT_TRUE(s.bed2->collider()->enabled());
    EXPECT_FALSE(s.rock->collider()->enabled());

    s.d.finger.DragTo(700, 500);
    ASSERT_EQ(s.tool->currentZone(), s.bed);
    EXPECT_FALSE(s.tool->IsInteractalbe());
    // The finger no longer moves it.
    s.d.finger.DragTo(400, 300, 3);
    s.d.w.Advance(DragActionItemBase::ATTRACT_DURATION);
    EXPECT_EQ(s.tool->reached, std::vector<std::string>{"Bed"});
    EXPECT_TRUE(Near(s.toolAt(), s.pointOf(s.bed)));

    s.d.w.Advance(s.tool->actionSeconds);
    EXPECT_TRUE(s.bed->ActionDone());
    EXPECT_EQ(s.tool->currentZone(), nullptr);
    // The group is done, but the event waits for the tool's way back.
    EXPECT_TRUE(s.completed.empty());
    EXPECT_FALSE(s.tool->collider()->enabled());
    EXPECT_FALSE(s.bed->collider()->enabled());

    s.d.w.Advance(DragItemBase::RETURN_DURATION);
    EXPECT_EQ(s.completed, std::vector<int>{0});
    EXPECT_TRUE(Near(s.tool->transform()->localPosition(), start));
    EXPECT_EQ(s.tool->currentMode(), Mode::Thumb);

    // The finger that was still down goes up: nothing more happens.
    s.d.finger.Release();
    s.d.w.Advance(1);
    EXPECT_EQ(s.completed, std::vector<int>{0});
    EXPECT_TRUE(s.tool->IsInteractalbe());
}

TEST(DragAction, AnAreaThatIsDoneOrOfAnotherIdDoesNotDrawTheTool) {
    struct Case {
        const char* name;
        Vector2 to;
    };
    for (const Case& c : {Case{"done", {700, 500}}, Case{"other id", {700, 800}}}) {
        SCOPED_TRACE(c.name);
        ToolScene s;
        s.bed->SetActionDone(true);
        s.d.finger.Press(200, 200);
        s.d.finger.DragTo(c.to.x, c.to.y);
        s.d.w.Advance(1);
        EXPECT_EQ(s.tool->currentZone(), nullptr);
        EXPECT_TRUE(s.tool->reached.empty());
        EXPECT_TRUE(Near(s.toolAt(), {c.to.x, c.to.y, 0}));
        s.d.finger.Release();
        s.d.w.Advance(DragItemBase::RETURN_DURATION);
        EXPECT_TRUE(Near(s.toolAt(), {200, 200, 0}));
        EXPECT_TRUE(s.completed.empty());
    }
}

TEST(DragAction, AFingerLiftedOnTheWayLeavesTheToolGoingAndItReturnsAfterTheActionRaisingTheGroupEvent) {
    // Without a finger offset the tool is back at once, with no tween: the event must still come.
    struct Case {
        Vector2 offset;
        bool backAtOnce;
    };
    for (const Case& c : {Case{{0, 0}, true}, Case{{0, 120}, false}}) {
        SCOPED_TRACE(c.offset.y);
        ToolScene s(c.offset);
        s.bed2->SetActionDone(true);
        s.tool->canContinue = true;
        s.d.finger.Press(200, 200);
        s.d.w.Advance(DragItemBase::SNAP_DURATION);
        s.d.finger.DragTo(700, 500 - c.offset.y);
        ASSERT_EQ(s.tool->currentZone(), s.bed);
        s.d.finger.Release();
        EXPECT_EQ(s.tool->currentZone(), s.bed);

        s.d.w.Advance(DragActionItemBase::ATTRACT_DURATION);
        EXPECT_EQ(s.tool->reached, std::vector<std::string>{"Bed"});
        s.d.w.Advance(s.tool->actionSeconds);
        EXPECT_TRUE(s.bed->ActionDone());
        if (c.backAtOnce) {
            EXPECT_TRUE(Near(s.toolAt(), {200, 200, 0}));
            EXPECT_EQ(s.completed, std::vector<int>{0});
        } else {
            EXPECT_TRUE(s.completed.empty());
            s.d.w.Advance(DragItemBase::RETURN_DURATION);
            EXPECT_TRUE(Near(s.toolAt(), {200, 200, 0}));
            EXPECT_EQ(s.completed, std::vector<int>{0});
        }
        EXPECT_EQ(s.tool->currentMode(), Mode::Thumb);
        s.d.w.Advance(1);
        EXPECT_EQ(s.completed.size(), 1u);
        EXPECT_TRUE(s.tool->IsInteractalbe());
    }
}

TEST(DragAction, AToolThatMayGoOnGlidesBackUnderTheFingerAndIsThenDrawnToTheNextArea) {
    ToolScene s;
    s.tool->canContinue = true;
    s.d.finger.Press(200, 200);
    s.d.finger.DragTo(700, 500);
    ASSERT_EQ(s.tool->currentZone(), s.bed);
    // While the tool works the finger moves on over the second bed.
    s.d.finger.DragTo(1100, 500, 4);
    ASSERT_TRUE(s.StepUntil([&] { return s.bed->ActionDone(); }));
    EXPECT_EQ(s.tool->currentZone(), nullptr);

    // The glide back passes into the second bed, which waits until the glide is over.
    s.d.w.Advance(DragItemBase::SNAP_DURATION - 2.0 / 60);
    EXPECT_EQ(s.tool->currentZone(), nullptr);
    s.d.w.Advance(2.0 / 60);
    EXPECT_EQ(s.tool->currentZone(), s.bed2);

    s.d.w.Advance(DragActionItemBase::ATTRACT_DURATION + s.tool->actionSeconds);
    EXPECT_EQ(s.tool->reached, (std::vector<std::string>{"Bed", "Bed2"}));
    EXPECT_TRUE(s.bed2->ActionDone());
    // The group's last area is done while the child still holds the tool: the event waits for its
    // next position tween, which the release starts.
    s.d.w.Advance(1);
    EXPECT_TRUE(s.completed.empty());
    s.d.finger.DragTo(1000, 400, 2);
    s.d.finger.Release();
    EXPECT_TRUE(s.completed.empty());
    s.d.w.Advance(DragItemBase::RETURN_DURATION);
    EXPECT_EQ(s.completed, std::vector<int>{0});
    EXPECT_TRUE(Near(s.toolAt(), {200, 200, 0}));
}

TEST(DragAction, OnlyTheLastOpenAreaOfTheToolsGroupCompletesIt) {
    ToolScene s({}, 1, 0);
    s.d.finger.Press(200, 200);
    s.d.finger.DragTo(700, 500);
    s.d.w.Advance(DragActionItemBase::ATTRACT_DURATION + s.tool->actionSeconds +
                  DragItemBase::RETURN_DURATION);
    // "Bed2" is of group 1 and "Rock" of group 0 is still open.
    EXPECT_TRUE(s.completed.empty());
    s.d.finger.Release();

    s.rock->SetActionDone(true);
    s.tool->SetGroup(1);
    s.d.finger.Press(200, 200);
    s.d.finger.DragTo(1100, 500);
    s.d.w.Advance(DragActionItemBase::ATTRACT_DURATION + s.tool->actionSeconds +
                  DragItemBase::RETURN_DURATION);
    EXPECT_EQ(s.completed, std::vector<int>{1});
}

TEST(DragAction, ScalingTheBigPictureScalesTheToolsCollider) {
    ToolScene s;
    s.tool->ScaleBigImage(1.5f);
    EXPECT_EQ(s.tool->collider()->size, Vector2(150, 150));
}

}  // namespace
}  // namespace dragtest
