/*
 * Builds a bare tractor from empty UI objects and moves the engine clock by hand to check how it
 * drives in, parks and leaves. Each test reads the root's local x, which falls as the tractor
 * drives, so "further on" means a smaller x. The Tractor fixture has its parts wired and one frame
 * behind it before a test gives the first order.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "minigames/cropstractor/CropsTractorTractor.h"

namespace cropstest {
namespace {

using CropsTractor::CropsTractorTractor;
using engine::GameObject;

struct Tractor {
    farmtest::TestWorld w;
    GameObject* root;
    GameObject* body;
    engine::Transform* bigWheel;
    CropsTractorTractor* tractor;

    explicit Tractor(float startX) {
        engine::TweenSystem::Install(w.world());
        root = GameObject::CreateUI("Tractor");
        root->transform()->SetLocalPosition({startX, 0, 0});
        body = GameObject::CreateUI("Body", root->transform());
        GameObject* pipe = GameObject::CreateUI("Pipe", body->transform());
        bigWheel = GameObject::CreateUI("Wheel", root->transform())->transform();
        tractor = root->AddComponent<CropsTractorTractor>();
        tractor->SetWheels({bigWheel}, {}, {});
        tractor->SetBody(body, pipe, nullptr);
        w.Step();
    }
    float x() const { return root->transform()->localPosition().x; }
};

TEST(CropsTractorTractor, DrivesInAtItsSpeedAndStopsWithinOneStepPastItsPlace) {
    Tractor t(1400);
    int arrivals = 0;
    t.tractor->DriveIn([&] { ++arrivals; });
    const double started = engine::Time::time();
    t.w.Advance(0.3);
    EXPECT_LT(t.body->transform()->localPosition().y, -5);  // the first bob goes down
    while (t.tractor->isDriving() && engine::Time::time() - started < 10) t.w.Step();
    const double took = engine::Time::time() - started;
    EXPECT_EQ(arrivals, 1);
    // The tractor moves in whole steps, so it may end past PARK_X, but by less than the way
    // covered in one step; the extra 1e-3 allows for rounding.
    EXPECT_LE(t.x(), CropsTractorTractor::PARK_X);
    EXPECT_GT(t.x(), CropsTractorTractor::PARK_X -
                         CropsTractorTractor::DRIVE_SPEED * engine::Time::kFixedStep - 1e-3);
    // Distance over speed gives the expected time, with two frames at 60 a second to spare.
    EXPECT_NEAR(took, (1400 - CropsTractorTractor::PARK_X) / CropsTractorTractor::DRIVE_SPEED, 2.0 / 60);
    // The wheel turned all the way along, and the body settles back.
    EXPECT_NEAR(t.bigWheel->localRotation(), CropsTractorTractor::BIG_WHEEL_SPEED * took, 6);
    t.w.Advance(0.2);
    EXPECT_FLOAT_EQ(t.body->transform()->localPosition().y, 0);
    // Once parked, x has to stay exactly the same for a full second, so no leftover motion is
    // allowed.
    const float parked = t.x();
    t.w.Advance(1);
    EXPECT_EQ(t.x(), parked);
}

TEST(CropsTractorTractor, DrivesOutOnlyAfterTheStartDelay) {
    Tractor t(-37);
    t.tractor->StartDrivingOut();
    // This stops 0.05 s short of the delay, where x must still be exactly -37. The 0.2 s that
    // follow end 0.15 s after the delay, time enough to have moved.
    t.w.Advance(CropsTractorTractor::START_DELAY - 0.05);
    EXPECT_EQ(t.x(), -37);
    t.w.Advance(0.2);
    EXPECT_LT(t.x(), -37);
    EXPECT_TRUE(t.tractor->isDriving());
}

}  // namespace
}  // namespace cropstest
