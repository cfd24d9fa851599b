/*
 * Checks scenery that moves by itself: a background that brings marked places to its parent's
 * origin or slides steadily, a cloud that drifts and wraps, and a transform that turns. The
 * background tests build a small hierarchy anew for each case and read positions after a set
 * number of frames. A move to a place can leave a helper object under the parent for a while, so
 * they also check when it is gone and that the land has its old parent and sibling place.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "animation/MovingBackground.h"
#include "animation/RotatingTransform.h"
#include "animation/SkyCloud.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"

namespace animtest {
namespace {

using namespace engine;
using RiloCore::MovingBackground;

constexpr float kTolerance = 1e-3f;

// A landscape under a parent, with three marked places at local x 800, -600 and 0 (y 100, 50, -80),
// and a sibling on either side.
struct Landscape {
    AnimationWorld w;
    GameObject* parent = nullptr;
    GameObject* land = nullptr;
    MovingBackground* background = nullptr;
    std::vector<RectTransform*> targets;

    explicit Landscape(bool onlyX = false) {
        Instantiate(ObjectTemplate{
            "Parent", true, [&](GameObject& root) {
                parent = &root;
                GameObject::CreateUI("Before", root.transform());
                land = GameObject::CreateUI("Land", root.transform());
                land->rectTransform()->sizeDelta = {3000, 500};
                GameObject::CreateUI("After", root.transform());
                for (Vector3 at : {Vector3{800, 100, 0}, Vector3{-600, 50, 0}, Vector3{0, -80, 0}}) {
                    GameObject* target = GameObject::CreateUI("Target", land->transform());
                    target->transform()->SetLocalPosition(at);
                    targets.push_back(target->rectTransform());
                }
                // The background gets its parent, targets and axis setting inside the builder,
                // before the frame that the constructor runs.
                background = land->AddComponent<MovingBackground>();
                background->SetParent(root.rectTransform());
                background->SetTargets(targets);
                background->SetOnlyMoveOnXAxis(onlyX);
            }});
        // One frame passes here, so each test begins with the landscape already placed.
        w.Step();
    }

    // Takes the target's world position back into the parent's space, so a centred target reads as
    // zero wherever the parent lies.
    Vector3 targetInParent(int index) const {
        return parent->transform()->InverseTransformPoint(targets[index]->position());
    }
    bool helperExists() const { return parent->transform()->Find(MovingBackground::HELPER_NAME) != nullptr; }
};

TEST(MovingBackground, StartsWithTheFirstTargetAtTheParentsOriginAndMovesAtOnceWithoutALeftoverPivot) {
    Landscape s;
    EXPECT_LT(Vector3::Distance(s.targetInParent(0), {}), kTolerance);
    EXPECT_EQ(s.land->transform()->parent(), s.parent->transform());
    // Before has index 0 and After index 2, so any other value than 1 would change the order among
    // the siblings.
    EXPECT_EQ(s.land->transform()->GetSiblingIndex(), 1);

    s.background->MoveToPosition(1, 0);
    EXPECT_LT(Vector3::Distance(s.targetInParent(1), {}), kTolerance);
    EXPECT_EQ(s.land->transform()->parent(), s.parent->transform());
    EXPECT_EQ(s.land->transform()->GetSiblingIndex(), 1);
    // The position is right without a step, but the helper is looked for only once a frame has
    // passed.
    s.w.Step();
    EXPECT_FALSE(s.helperExists());
}

TEST(MovingBackground, AMoveOverTimeKeepsItsPivotUntilTheDurationHasPassedAfterTheNextFrame) {
    for (bool onlyX : {false, true}) {
        SCOPED_TRACE(onlyX);
        Landscape s(onlyX);
        // Kept for the run with onlyX, where the height must stay as it was while x still goes to
        // 0.
        const float yBefore = s.targetInParent(2).y;
        s.background->MoveToPosition(2, 0.5f);
        s.w.Step(30);
        EXPECT_TRUE(s.helperExists());
        EXPECT_LT(std::fabs(s.targetInParent(2).x), kTolerance);  // the tween is over at 0.5 s
        // The timer began a frame late, and the pivot goes at the end of the frame it ends in.
        s.w.Step(1);
        EXPECT_FALSE(s.helperExists());
        EXPECT_EQ(s.land->transform()->parent(), s.parent->transform());
        EXPECT_EQ(s.land->transform()->GetSiblingIndex(), 1);
        EXPECT_NEAR(s.targetInParent(2).y, onlyX ? yBefore : 0, kTolerance);
    }
}

TEST(MovingBackground, AnIndexPastTheTargetsIsLoggedAndMovesNothing) {
    Landscape s;
    const Vector3 before = s.land->transform()->localPosition();
    // Three targets make 0 to 2 the valid indices, so 3 is the first one past the end.
    s.background->MoveToPosition(3, 0);
    EXPECT_TRUE(s.w.logs().Contains(LogLevel::Error, "_targets count is [3] and the index requested is 3"));
    EXPECT_EQ(s.land->transform()->localPosition(), before);
    EXPECT_FALSE(s.helperExists());
}

TEST(MovingBackground, ASteadyMoveAddsItsStepEveryFrameUntilStopped) {
    Landscape s;
    const Vector3 start = s.land->transform()->localPosition();
    s.background->StartMovingInDirection({-1, 0, 0}, 4);
    s.w.Step(5);
    // Five steps show six moves of 4 to the left, one more than the steps, hence -24 and not -20.
    EXPECT_LT(Vector3::Distance(s.land->transform()->localPosition(), start + Vector3{-24, 0, 0}),
              kTolerance);
    s.background->StopMovingInDirection();
    s.w.Step(5);
    EXPECT_LT(Vector3::Distance(s.land->transform()->localPosition(), start + Vector3{-24, 0, 0}),
              kTolerance);
}

TEST(SkyCloud, DriftsLeftAndWrapsOnlyOnceItIsPastItsEnd) {
    AnimationWorld w;
    GameObject* cloud = GameObject::Create("Cloud");
    cloud->transform()->SetLocalPosition({-495, 40, 0});
    auto* sky = cloud->AddComponent<RiloCore::SkyCloud>();
    sky->SetSpeed(5);
    sky->SetWrap(500, -500);
    // The cloud goes from -495 to exactly -500 and stays there, since it has only reached the end.
    // The next step would give -505, which is past it, so within that same step x becomes 500; the
    // 5 too many are dropped, and y is kept.
    w.Step();
    EXPECT_EQ(cloud->transform()->localPosition(), Vector3(-500, 40, 0));
    w.Step();
    EXPECT_EQ(cloud->transform()->localPosition(), Vector3(500, 40, 0));
    w.Step();
    EXPECT_EQ(cloud->transform()->localPosition(), Vector3(495, 40, 0));
}

TEST(RotatingTransform, TurnsByItsSpeedEveryFrame) {
    AnimationWorld w;
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<RiloCore::RotatingTransform>()->SetSpeed(-1.5f);
    // Ten steps of -1.5 give -15: the speed counts per frame, not per second, and the angle is not
    // brought into the range from 0 to 360.
    w.Step(10);
    EXPECT_FLOAT_EQ(sun->transform()->localRotation(), -15);
}

}  // namespace
}  // namespace animtest
