/*
 * Checks how walkers follow paths, face, jump, idle and move as a troop, on a simulated clock.
 * WalkersWorld builds a canvas where positions are pixels, runs the first frame and clears the
 * trace, so that event counts in a test start from there. Single-walker tests call the Walker
 * directly; the Troop fixture puts four under a WalkersManager, which starts the walk-in by itself
 * and takes further groups on request. Where the exact moment matters, a test stops a frame short
 * of it and then steps over it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "Gestures.h"
#include "core/SoundFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/Walker.h"
#include "game/WalkersManager.h"

namespace gametest {
namespace {

using engine::GameObject;
using engine::Vector3;
using Farm::Walker;
using Farm::WalkersManager;
using OffsetType = Farm::WalkersOffsetType;

// Taken off a worked-out duration, it leaves the clock on the last frame before the event, such as
// 0.7 s less one frame for an arrival due at 0.7 s.
constexpr double kFrame = 1.0 / 60;
constexpr float kJumpLength = 0.5f;

std::shared_ptr<const engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Empty");
    controller->AddState("ChickIdle", 0.4f);
    controller->AddState("ChickWalk", 0.5f, true);
    controller->AddState("ChickJump", kJumpLength);
    return controller;
}

// Pinned to the canvas's bottom-left corner, so that its anchored position is its screen position
// once the canvas is laid out.
void Place(GameObject* object, Vector3 at) {
    engine::RectTransform* rect = object->rectTransform();
    // With both anchors on the same corner the rect does not stretch, and anchoredPosition is
    // measured from that corner; z is dropped.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = {at.x, at.y};
}

// A path holder with its points at these places of the canvas.
engine::Transform* Path(engine::Transform* canvas, const std::string& name,
                        const std::vector<Vector3>& points) {
    GameObject* holder = GameObject::CreateUI(name, canvas);
    // The holder must fill the canvas: the points are anchored to its corner, so a smaller or
    // shifted holder would move the whole path.
    holder->rectTransform()->StretchToParent();
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject* point = GameObject::CreateUI(name + " " + std::to_string(i), holder->transform());
        Place(point, points[i]);
    }
    return holder->transform();
}

// A 2048 x 945 screen, so canvas units are pixels, with the walking loop and the tap event known.
class WalkersWorld : public GameWorld {
  public:
    WalkersWorld() : GameWorld(engine::WorldOptions{true, 7, 2048, 945}), finger(*this) {
        RiloCore::AudioSimultaneousConfigCollection found;
        found.simultaneousConfigs.push_back({{{"ChickFound Opt 1", 1.0f, 1.0f}}});
        RiloCore::SoundManager::instance()->AddAudioEvents({{Walker::FOUND_EVENT, found}});
    }
    // The event is static and outlives the world, while handlers added by a test capture its
    // locals by reference; left in place, they could be called in a later test with dangling
    // references.
    ~WalkersWorld() { Walker::OnReachedLastTargetAction.Clear(); }

    // Builds the scene under a canvas in one go, then runs its first frame.
    void Build(const std::function<void(engine::Transform* canvas)>& recipe) {
        // The recipe runs inside the template's builder, when the root already has its Canvas, and
        // any pointers it stores for the test are set by the time Build returns.
        engine::Instantiate(engine::ObjectTemplate{"Canvas", true, [&](GameObject& root) {
                                                       root.AddComponent<engine::ui::Canvas>();
                                                       recipe(root.transform());
                                                   }});
        Step();
        trace().Clear();
    }

    Walker* AddWalker(engine::Transform* canvas, Vector3 at) {
        GameObject* object = GameObject::CreateUI("Walker", canvas);
        object->rectTransform()->sizeDelta = {120, 120};
        Place(object, at);
        object->AddComponent<engine::ui::Image>();
        object->AddComponent<engine::Animator>(Controller());
        return object->AddComponent<Walker>();
    }

    size_t Count(const std::string& ev, const std::string& field, const std::string& value) {
        size_t count = 0;
        for (const engine::Json& event : trace().Filter(ev)) count += event[field].AsString() == value;
        return count;
    }

    farmtest::Pointer finger;
};

TEST(Walker, WalksAPathAtFiveHundredUnitsASecondFacingWhereItGoes) {
    WalkersWorld w;
    Walker* walker = nullptr;
    engine::Transform* path = nullptr;
    w.Build([&](engine::Transform* canvas) {
        walker = w.AddWalker(canvas, {500, 400, 0});
        // 100, 200 and 50 units: 0.7 s in all, the last leg going back left.
        path = Path(canvas, "Path", {{600, 400, 0}, {600, 600, 0}, {550, 600, 0}});
        // The walker turns by mirroring a child of this name, so the test supplies one and reads
        // the sign of its x scale.
        GameObject::CreateUI("Facing", walker->transform());
    });
    int arrivals = 0;
    walker->MoveAlongPath(path, 0, [&] { ++arrivals; });
    EXPECT_TRUE(walker->IsWalking());
    EXPECT_TRUE(walker->animator()->IsInState("ChickWalk"));
    w.Advance(0.7 - kFrame);
    EXPECT_EQ(arrivals, 0);
    EXPECT_LT(walker->transform()->Find("Facing")->localScale().x, 0) << "the last leg goes left";
    w.Step();
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(walker->IsWalking());
    EXPECT_NEAR(walker->transform()->position().x, 550, 0.01);
    EXPECT_NEAR(walker->transform()->position().y, 600, 0.01);
    EXPECT_TRUE(walker->IsIdling());
}

TEST(Walker, FormationModesOffsetEveryPointOrOnlyTheLast) {
    struct Case {
        OffsetType type;
        bool offsetInBetween, offsetAtEnd;
    };
    for (const Case& c : {Case{OffsetType::Off, false, false}, Case{OffsetType::On, true, true},
                          Case{OffsetType::LastTargetOnly, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        WalkersWorld w;
        Walker* walker = nullptr;
        engine::Transform* path = nullptr;
        w.Build([&](engine::Transform* canvas) {
            walker = w.AddWalker(canvas, {100, 100, 0});
            path = Path(canvas, "Path", {{600, 100, 0}, {1100, 100, 0}});
        });
        walker->SetOffset({0, 50, 0}, c.type);
        walker->MoveAlongPath(path, 0, nullptr);
        w.Advance(1.0);  // 500 units to the first point
        // With On the first leg slants from (100, 100) to (600, 150), about 502.5 units, so after
        // 1 s y is about 149.75; the tolerance of 0.5 covers the remainder. With the other two
        // types this leg is level at 100.
        EXPECT_NEAR(walker->transform()->position().y, c.offsetInBetween ? 150 : 100, 0.5);
        w.Advance(1.2);
        EXPECT_FALSE(walker->IsWalking());
        EXPECT_NEAR(walker->transform()->position().y, c.offsetAtEnd ? 150 : 100, 0.5);
        EXPECT_NEAR(walker->transform()->position().x, 1100, 0.5);
    }
}

TEST(Walker, ATapMakesAStandingWalkerJumpOnceAndAWalkingOneNot) {
    WalkersWorld w;
    Walker* walker = nullptr;
    engine::Transform* path = nullptr;
    w.Build([&](engine::Transform* canvas) {
        walker = w.AddWalker(canvas, {300, 300, 0});
        path = Path(canvas, "Path", {{800, 300, 0}});
    });
    walker->MoveAlongPath(path, 0, nullptr);
    w.Advance(0.3);
    // After 0.3 s the walker is about 150 units along, near x 450. Tapping its present position
    // makes sure the tap lands on it, so the missing jump comes from walking and not from a miss.
    const Vector3 at = walker->transform()->position();
    w.finger.Tap(at.x, at.y);
    EXPECT_FALSE(walker->IsJumping());
    EXPECT_EQ(w.trace().Filter("sound_event").size(), 0u);

    w.Advance(1.0);
    ASSERT_FALSE(walker->IsWalking());
    w.finger.Tap(800, 300);
    EXPECT_TRUE(walker->IsJumping());
    EXPECT_TRUE(walker->animator()->IsInState("ChickJump"));
    w.finger.Tap(800, 300);  // mid-jump: ignored
    EXPECT_EQ(w.Count("sound_event", "name", Walker::FOUND_EVENT), 1u);
    w.Advance(kJumpLength + 2 * kFrame);
    EXPECT_FALSE(walker->IsJumping());
    EXPECT_TRUE(walker->IsIdling());
    EXPECT_TRUE(walker->animator()->IsInState("Empty"));
}

TEST(Walker, IdleBreathesAndNowAndThenPlaysItsIdleAnimation) {
    WalkersWorld w;
    Walker* walker = nullptr;
    w.Build([&](engine::Transform* canvas) { walker = w.AddWalker(canvas, {300, 300, 0}); });
    w.Advance(1.0);
    EXPECT_NEAR(walker->transform()->localScale().y, Farm::AnimatedEntity::BREATH_STRETCH, 0.01);
    EXPECT_NEAR(walker->transform()->localScale().x, 1, 1e-6);
    bool idleAnimation = false;
    // At most 420 frames, or 7 s. The loop ends on the first frame in ChickIdle, so the scale
    // checked after it is the one at the start of that animation.
    for (int frame = 0; frame < 7 * 60 && !idleAnimation; ++frame) {
        w.Step();
        idleAnimation = walker->animator()->IsInState("ChickIdle");
    }
    EXPECT_TRUE(idleAnimation);
    EXPECT_NEAR(walker->transform()->localScale().y, 1, 1e-6) << "the breath is let out first";
}

// Four walkers 0.5 s apart in formation; the last of the list is farthest from the end.
class Troop : public ::testing::Test {
  protected:
    void SetUp() override {
        w.Build([&](engine::Transform* canvas) {
            GameObject* object = GameObject::Create("Troop", canvas);
            manager = object->AddComponent<WalkersManager>();
            std::vector<Walker*> walkers;
            // Walker i starts at x 400 - 100 * i, and the formation offsets have the same spacing
            // of 100, so each one walks the same distance.
            for (int i = 0; i < 4; ++i) walkers.push_back(w.AddWalker(canvas, {400.0f - 100 * i, 300, 0}));
            manager->SetWalkers(walkers);
            manager->SetDelayBetweenWalkers(0.5f);
            manager->SetOffsetType(OffsetType::On);
            manager->SetFirstTargetHolder(Path(canvas, "WalkIn", {{900, 300, 0}}));
            // Group 0 is the sole stage; a higher index has no path, which the last test relies
            // on.
            manager->SetTargetsHolders({Path(canvas, "Stage0", {{1400, 300, 0}, {1900, 300, 0}})});
        });
    }

    bool Walking(int i) const { return manager->walkers()[i]->IsWalking(); }
    size_t LoopStarts() { return w.Count("sound", "clip", WalkersManager::WALKING_SOUND); }
    // Counts each stop, whichever clip it belongs to, unlike LoopStarts, which matches the clip.
    size_t LoopStops() { return w.trace().Filter("sound_stop").size(); }

    WalkersWorld w;
    WalkersManager* manager = nullptr;
};

TEST_F(Troop, WalksInAFrameAfterItStartsWithThePatterOfFeet) {
    EXPECT_FALSE(Walking(0));
    w.Step();
    EXPECT_TRUE(Walking(0));
    EXPECT_EQ(LoopStarts(), 1u);
    // In formation (offsets of 150, 50, -50 and -150 units) 650 units each, so 1.3 s a walker, the
    // fourth starting 1.5 s after the first.
    w.Advance(2.8 - kFrame);
    // The third walker starts at 1.0 s and is done at 2.3 s, the fourth at 2.8 s, so just before
    // 2.8 s the fourth alone is still on its way.
    EXPECT_TRUE(Walking(3));
    EXPECT_FALSE(Walking(2));
    w.Advance(2 * kFrame);
    EXPECT_FALSE(Walking(3));
    EXPECT_EQ(LoopStops(), 1u);
    EXPECT_NEAR(manager->walkers()[3]->transform()->position().x, 900 - 150, 0.5);
}

TEST_F(Troop, ReportsWhenTheLastOfTheListArrivesAndEveryArrivalOnTheStaticEvent) {
    // Lets the walk-in finish, due at 2.8 s, before the handler is added, so that its four
    // arrivals are not counted in reached.
    w.Advance(3);
    int arrived = 0, reached = 0;
    Walker::OnReachedLastTargetAction.Add([&] { ++reached; });
    manager->TellWalkersToMoveAlongPathOfGroup(0, [&] {
        ++arrived;
        EXPECT_TRUE(w.trace().Filter("sound_stop").size() == 2u) << "the patter stops before the callback";
    });
    // 1000 units: 2 s, the fourth starting 1.5 s after the first.
    w.Advance(3.5 - kFrame);
    EXPECT_EQ(arrived, 0);
    // The first three arrive at 2, 2.5 and 3 s; the fourth is due at 3.5 s.
    EXPECT_EQ(reached, 3);
    w.Step();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(reached, 4);
}

TEST_F(Troop, AStageFinishedDuringTheWalkInStillSendsTheTroopOnAndReports) {
    w.Step();
    w.Advance(0.8);  // the walk-in is under way, the fourth walker not started yet
    ASSERT_TRUE(Walking(0));
    int arrived = 0;
    manager->TellWalkersToMoveAlongPathOfGroup(0, [&] { ++arrived; });
    EXPECT_TRUE(manager->IsWalking());
    w.Advance(2.0);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(LoopStops(), 0u) << "the walk-in's end does not stop the patter of the next path";
    w.Advance(3.0);
    EXPECT_EQ(arrived, 1);
    // One start and one stop for both paths together: the loop sounds on through the change of
    // path.
    EXPECT_EQ(LoopStarts(), 1u);
    EXPECT_EQ(LoopStops(), 1u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Walking(i)) << i;
        // The formation offset, 150 - 100 * i, is added to the stage's last point, which gives
        // 2050, 1950, 1850 and 1750.
        EXPECT_NEAR(manager->walkers()[i]->transform()->position().x, 1900 - 100 * i + 150, 0.5) << i;
    }
}

TEST_F(Troop, AGroupWithoutAPathIsLoggedAndReportsAtOnce) {
    int arrived = 0;
    manager->TellWalkersToMoveAlongPathOfGroup(3, [&] { ++arrived; });
    // No frame runs between the call and this check, so the callback is made inside the call, and
    // a caller waiting for the arrival is not left hanging.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace gametest
