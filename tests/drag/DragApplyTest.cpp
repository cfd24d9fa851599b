/*
 * Tests tools that work on an area while they are held over it, adding progress until the area is
 * finished. An ApplyScene installs physics and builds one tool, its areas and a manager; HoldAt
 * then carries the tool by the finger, so that collider contact starts the work and Advance lets
 * time pass. The test tool and areas write their hooks into one shared log, to which the scene
 * adds the group event, so the order of events can be compared across objects. Progress grows by
 * about 1 per second of contact and is kept between passes.
 */
#include <gtest/gtest.h>

#include "DragScene.h"
#include "drag/ApplyZoneBase.h"
#include "drag/DragApplyItemBase.h"
#include "drag/DragApplyManagerBase.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace dragtest {
namespace {

// What an area saw: the progress of every frame of work, and the frame of each.
class RecordingArea : public ApplyZoneBase {
  public:
    explicit RecordingArea(HookLog* log) : log_(log) {}
    std::vector<float> progress;
    // Entry i is the frame in which entry i of progress was reported, since OnApply adds to both
    // lists. Areas with equal lists were worked in exactly the same frames.
    std::vector<int64_t> frames;
    float forceFinishAt = 2;  // never, unless a test lowers it

  protected:
    void OnApply(float p) override {
        progress.push_back(p);
        frames.push_back(Time::frameCount());
    }
    // A limit that falls between the progress of two frames is met on the later one.
    bool ShouldForceFinish(float p) override { return p >= forceFinishAt; }
    void OnForcedFinish() override { log_->push_back(name() + ":forced"); }

  private:
    HookLog* log_;
};

class RecordingTool : public DragApplyItemBase {
  public:
    explicit RecordingTool(HookLog* log) : log_(log) {}
    int64_t lastStartFrame = 0;
    bool inProgressAtLastStop = false;

  protected:
    void OnApplyStart(ApplyZoneBase& zone) override {
        lastStartFrame = Time::frameCount();
        log_->push_back("start:" + zone.name());
    }
    void OnApplyStop(ApplyZoneBase& zone) override {
        // Read inside the hook because the answer depends on the moment: true while another area
        // is still being worked, false once the last one is left.
        inProgressAtLastStop = IsApplyInProgress();
        log_->push_back("stop:" + zone.name());
    }
    void OnApplyCompleted(ApplyZoneBase& zone) override {
        // Logged before the manager is told, so that a group event raised by that call comes after
        // this entry. A tool without a manager just logs.
        log_->push_back("completed:" + zone.name());
        if (manager()) manager()->OnItemAppliedToZone(*this);
    }

  private:
    HookLog* log_;
};

class PlainApplyManager : public DragApplyManagerBase {};

// A tool low on the canvas and 100 by 100 areas higher up; the tool's collider is the size of its
// 200 big picture, so over the gap between two neighbouring areas it touches both.
struct ApplyScene {
    struct AreaPlan {
        std::string name, id;
        int group;
        Vector2 at;
    };

    DragWorld d;
    HookLog log;
    RecordingTool* tool = nullptr;
    // In the order of the plans, so areas[0] belongs to the first plan.
    std::vector<RecordingArea*> areas;
    std::vector<DragApplyItemBase*> completedBy;

    // The group callback captures this and the components hold the address of log, so a scene must
    // not be copied or moved once built.
    explicit ApplyScene(const std::vector<AreaPlan>& plans, const std::string& toolId = "Rake") {
        PhysicsSystem::Install(d.w.world());
        d.Build([&](GameObject& root) {
            std::vector<ZoneBase*> zones;
            for (const AreaPlan& plan : plans) {
                GameObject* object = GameObject::CreateUI(plan.name, root.transform());
                PlaceAt(object, plan.at, {100, 100});
                object->AddComponent<BoxCollider2D>(Vector2{100, 100});
                auto* area = object->AddComponent<RecordingArea>(&log);
                area->SetID(plan.id);
                area->SetGroup(plan.group);
                areas.push_back(area);
                zones.push_back(area);
            }
            tool = MakeItem<RecordingTool>(&root, "Tool", {300, 150}, true, &log);
            tool->gameObject()->AddComponent<BoxCollider2D>(Vector2{200, 200});
            tool->SetID(toolId);
            auto* manager =
                GameObject::Create("Manager", root.transform())->AddComponent<PlainApplyManager>();
            manager->SetZones(zones);
            manager->SetItems({tool});
            manager->OnGroupCompletedAction.Add([this](DragApplyItemBase* item) {
                completedBy.push_back(item);
                log.push_back("group " + std::to_string(item->Group()));
            });
        });
    }

    // Picks the tool up and carries it to the point; the finger stays down.
    void HoldAt(Vector2 point, int steps = 10) {
        // The press starts wherever the tool is now, so a test can pick it up again after it has
        // gone back.
        const Vector3 from = tool->transform()->position();
        d.finger.Press(from.x, from.y);
        d.finger.DragTo(point.x, point.y, steps);
    }
    Vector2 AreaAt(int index) const { return areas[index]->transform()->position().xy(); }
};

TEST(DragApply, WorkAddsUpOverPassesAndStartsTheFrameAfterContact) {
    ApplyScene s({{"Bed", "Rake", 0, {1000, 600}}});
    RecordingArea* bed = s.areas[0];
    EXPECT_FALSE(bed->collider()->enabled());
    EXPECT_FALSE(s.tool->collider()->enabled());

    s.HoldAt(s.AreaAt(0));
    EXPECT_TRUE(bed->collider()->enabled());
    ASSERT_FALSE(bed->frames.empty());
    EXPECT_EQ(bed->frames.front(), s.tool->lastStartFrame + 1);
    // The last steps of the drag already worked the bed, so the frames recorded so far are taken
    // off the 0.4 seconds. With 3 entries, 3 / 60 = 0.05 is spent and 0.35 remains.
    s.d.w.Advance(0.4 - bed->progress.size() / 60.0);
    s.d.finger.Release();
    const float afterFirstPass = bed->applyProgress();
    EXPECT_NEAR(afterFirstPass, 0.4f, 2.5f / 60);
    EXPECT_EQ(s.log, (HookLog{"start:Bed", "stop:Bed"}));
    EXPECT_FALSE(bed->collider()->enabled());
    s.d.w.Advance(0.5);  // back in the panel; nothing is worked meanwhile
    EXPECT_EQ(bed->applyProgress(), afterFirstPass);

    s.HoldAt(s.AreaAt(0));
    // Enough only if this pass goes on from the kept progress: about 0.4 + 0.6 makes 1, and the
    // working steps of the drag give some margin.
    s.d.w.Advance(0.6);
    EXPECT_EQ(s.log, (HookLog{"start:Bed", "stop:Bed", "start:Bed", "completed:Bed", "group 0"}));
    EXPECT_TRUE(std::is_sorted(bed->progress.begin(), bed->progress.end()));
    EXPECT_EQ(bed->progress.back(), 1.0f);
    // An exact comparison: progress has to land on 1 itself, and be reported there a single time.
    EXPECT_EQ(std::count(bed->progress.begin(), bed->progress.end(), 1.0f), 1);
    EXPECT_FALSE(bed->collider()->enabled());  // a finished area is off even while the tool is held

    // Lifting and rubbing again works nothing more.
    s.d.finger.Release();
    s.HoldAt(s.AreaAt(0));
    s.d.w.Advance(0.3);
    EXPECT_EQ(std::count(bed->progress.begin(), bed->progress.end(), 1.0f), 1);
    EXPECT_EQ(s.log.size(), 5u);
}

TEST(DragApply, ATwoAreaToolWorksBothInTheSameFramesAndCompletesTheGroupOnceWithItself) {
    ApplyScene s({{"Left", "Rake", 0, {950, 600}}, {"Right", "Rake", 0, {1050, 600}}});
    // In ten steps of 70 the tool, reaching 100 to each side, would touch the left area at x = 860
    // and the right one only at 930, a step later, and the frame lists would differ.
    s.HoldAt({1000, 600}, 1);  // one jump, onto both at once
    s.d.w.Advance(1.1);
    EXPECT_EQ(s.areas[0]->frames, s.areas[1]->frames);
    EXPECT_EQ(s.log, (HookLog{"start:Left", "start:Right", "completed:Left", "completed:Right", "group 0"}));
    ASSERT_EQ(s.completedBy.size(), 1u);
    EXPECT_EQ(s.completedBy[0], s.tool);  // the tool, not a group number
}

TEST(DragApply, LeavingOneOfTwoAreasKeepsTheToolWorking) {
    ApplyScene s({{"Left", "Rake", 0, {900, 600}}, {"Right", "Rake", 0, {1100, 600}}});
    s.HoldAt({1000, 600});
    s.d.w.Advance(0.2);
    // At x = 800 the tool covers 700 to 900. The left area starts at 850 and is still touched; the
    // right one starts at 1050.
    s.d.finger.DragTo(800, 600, 4);  // off the right area only
    EXPECT_EQ(s.log, (HookLog{"start:Left", "start:Right", "stop:Right"}));
    EXPECT_TRUE(s.tool->inProgressAtLastStop);
    s.d.finger.Release();
    EXPECT_EQ(s.log.back(), "stop:Left");
    EXPECT_FALSE(s.tool->inProgressAtLastStop);
}

TEST(DragApply, AForcedFinishJumpsToOneAndCompletesInTheSameFrame) {
    ApplyScene s({{"Bed", "Rake", 0, {1000, 600}}});
    RecordingArea* bed = s.areas[0];
    bed->forceFinishAt = 0.7f;
    s.HoldAt(s.AreaAt(0));
    // Past the limit of 0.7 but short of a full second of work, so the completion can only come
    // from the forced finish.
    s.d.w.Advance(0.8);
    EXPECT_EQ(s.log, (HookLog{"start:Bed", "Bed:forced", "completed:Bed", "group 0"}));
    EXPECT_FALSE(bed->NeedApply());
    EXPECT_GE(bed->progress.back(), 0.7f);
    EXPECT_LT(bed->progress.back(), 0.72f);  // shown at the progress reached, then finished
}

TEST(DragApply, AToolOfAnotherIdLeavesTheAreaAlone) {
    ApplyScene s({{"Bed", "Rake", 0, {1000, 600}}}, "Hoe");
    s.HoldAt(s.AreaAt(0));
    // Longer than a whole job takes, so a matching tool would have finished by now.
    s.d.w.Advance(1.2);
    s.d.finger.Release();
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(s.areas[0]->applyProgress(), 0);
    EXPECT_FALSE(s.areas[0]->collider()->enabled());  // only areas of the tool's ID are switched on
}

TEST(DragApply, WithApplyHeldBackTheRoutineRunsButAddsNothing) {
    ApplyScene s({{"Bed", "Rake", 0, {1000, 600}}});
    s.tool->SetAllowApply(false);
    s.HoldAt(s.AreaAt(0));
    s.d.w.Advance(0.5);
    EXPECT_EQ(s.areas[0]->applyProgress(), 0);
    s.tool->SetAllowApply(true);
    // A little over one second from here. The single start entry below shows that the contact made
    // while work was held back still counts, and that no second one is needed.
    s.d.w.Advance(1.05);
    EXPECT_EQ(s.log, (HookLog{"start:Bed", "completed:Bed", "group 0"}));
}

TEST(DragApply, AReleasedToolGoesBackToItsPlace) {
    ApplyScene s({{"Bed", "Rake", 0, {1000, 600}}});
    const Vector3 start = s.tool->transform()->localPosition();
    s.HoldAt(s.AreaAt(0));
    s.d.finger.Release();
    // Exactly the return time, so the tool must be in place and a thumbnail again by its last
    // frame.
    s.d.w.Advance(DragItemBase::RETURN_DURATION);
    EXPECT_TRUE(Near(s.tool->transform()->localPosition(), start));
    EXPECT_EQ(s.tool->currentMode(), DragItemBase::Mode::Thumb);
}

}  // namespace
}  // namespace dragtest
