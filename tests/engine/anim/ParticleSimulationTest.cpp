/*
 * Checks ParticleSimulation by itself, stepped in frames of 1/60 s with a seeded random source.
 * The fixture turns steady emission off and gives particles a life of 10 s, so a count shows just
 * what a test switched on. A test changes the settings, calls Play, steps, and then looks at the
 * number of particles or at their values. Assigning an empty simulation starts over in the middle
 * of a test, while the settings and the random source carry on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/ParticleSimulation.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class ParticleSimulationTest : public ::testing::Test {
  protected:
    ParticleSimulationTest() {
        settings.emission.rateOverTime = 0;
        settings.startLifetime = {10, 10};
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) simulation.Step(kFrame, settings, random, Affine2D{});
    }
    int Count() const { return static_cast<int>(simulation.particles().size()); }

    ParticleSettings settings;
    ParticleSimulation simulation;
    RandomSource random{7};
};

TEST_F(ParticleSimulationTest, RateOverTimeEmitsItsCountPerSecond) {
    struct Case {
        float rate;
        int frames;
        int expected;
    };
    // Only whole particles are born: 10 a second for 5 frames comes to 0.83, so none. At 7 a
    // second the first is born after about 9 frames, so after 600 frames it is not yet 10 s old
    // and all 70 are alive.
    const Case cases[] = {{30, 60, 30}, {30, 90, 45}, {10, 60, 10}, {10, 5, 0}, {60, 1, 1}, {7, 600, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " a second for " << c.frames << " frames");
        simulation = {};
        settings.emission.rateOverTime = c.rate;
        simulation.Play();
        Step(c.frames);
        EXPECT_EQ(Count(), c.expected);
    }
}

TEST_F(ParticleSimulationTest, ParticlesDieAtTheEndOfTheirLifetime) {
    settings.startLifetime = {0.25f, 0.25f};
    // Multiplies the picked lifetime, giving 30 frames of life.
    settings.startLifetimeMultiplier = 2;  // 0.5 s
    settings.emission.bursts = {{0, 5}};
    simulation.Play();
    Step(1);
    EXPECT_EQ(Count(), 5);
    Step(29);
    EXPECT_EQ(Count(), 5);
    // A particle does not age in the step that bears it, so after 30 steps it has lived 29 of its
    // 30 frames.
    EXPECT_NEAR(simulation.particles().front().lifeFraction(), 29.0 / 30.0, 1e-4);
    Step(1);
    EXPECT_EQ(Count(), 0) << "born in one frame, gone 30 frames (0.5 s) later";
}

TEST_F(ParticleSimulationTest, LifetimeIsPickedWithinItsRange) {
    settings.startLifetime = {1, 3};
    settings.startLifetimeMultiplier = 0.5f;
    settings.emission.bursts = {{0, 200}};
    simulation.Play();
    Step(1);
    // Both start outside the possible range, so the first particle replaces them. A range of 1 to
    // 3 halved is 0.5 to 1.5.
    float shortest = 10, longest = 0;
    for (const auto& p : simulation.particles()) {
        shortest = std::min(shortest, p.lifetime);
        longest = std::max(longest, p.lifetime);
    }
    EXPECT_GE(shortest, 0.5f);
    EXPECT_LE(longest, 1.5f);
    EXPECT_GT(longest - shortest, 0.5f) << "picks spread over the range";
}

TEST_F(ParticleSimulationTest, StopEndsEmissionButParticlesLiveOn) {
    settings.emission.rateOverTime = 60;
    simulation.Play();
    Step(30);
    simulation.Stop();
    EXPECT_FALSE(simulation.isPlaying());
    Step(60);
    // The 30 particles come from half a second at 60 a second. Stop leaves them in place; only
    // Clear takes them away.
    EXPECT_EQ(Count(), 30) << "no new ones, none lost";
    simulation.Clear();
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleSimulationTest, NoEmissionWhileSwitchedOffAndNoBacklogAfter) {
    settings.emission.rateOverTime = 60;
    settings.emission.bursts = {{0.5f, 10}};
    settings.emission.enabled = false;
    simulation.Play();
    // This second runs past the burst at 0.5 s, which must not fire later either: the 6 particles
    // below all come from the rate.
    Step(60);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(simulation.isPlaying());

    settings.emission.enabled = true;
    Step(6);
    EXPECT_EQ(Count(), 6) << "the switched-off second is not made up for";
}

TEST_F(ParticleSimulationTest, NothingBeforePlay) {
    settings.emission.rateOverTime = 60;
    settings.emission.bursts = {{0, 10}};
    Step(60);
    EXPECT_EQ(Count(), 0);
}

TEST_F(ParticleSimulationTest, BurstsFireOncePerCycleAndTheCycleEnds) {
    settings.duration = 1;
    // Listed out of time order, so that a burst must fire by its time and not by its place in the
    // list.
    settings.emission.bursts = {{0.5f, 3}, {0, 2}};
    settings.looping = false;
    simulation.Play();
    Step(1);
    EXPECT_EQ(Count(), 2);
    Step(28);
    EXPECT_EQ(Count(), 2);
    Step(1);
    EXPECT_EQ(Count(), 5) << "the burst at 0.5 s fires in frame 30";
    // This makes 60 frames, the whole duration of 1 s.
    Step(30);
    EXPECT_FALSE(simulation.isPlaying()) << "a cycle that does not loop ends after its duration";
    Step(60);
    EXPECT_EQ(Count(), 5);

    simulation = {};
    settings.looping = true;
    simulation.Play();
    Step(120);
    EXPECT_TRUE(simulation.isPlaying());
    // Two cycles of 3 + 2 particles, none of them old enough to die.
    EXPECT_EQ(Count(), 10) << "each of two cycles fires both bursts";
}

TEST_F(ParticleSimulationTest, MaxParticlesCapsTheCount) {
    settings.maxParticles = 8;
    // The burst alone is over the limit and is cut to 8; the steady rate then finds no room.
    settings.emission.bursts = {{0, 20}};
    settings.emission.rateOverTime = 60;
    simulation.Play();
    Step(30);
    EXPECT_EQ(Count(), 8);
}

TEST_F(ParticleSimulationTest, ParticlesFlyInsideTheConeAndFallWithGravity) {
    settings.startSpeed = {60, 60};
    settings.direction = 90;
    // The spread goes to either side of the direction, so angles run from 60 to 120 degrees.
    settings.spreadAngle = 30;
    settings.emission.bursts = {{0, 100}};
    simulation.Play();
    Step(1);
    // Angles grow to the left, so the leftmost is the largest. Both start at the middle of the
    // cone.
    float leftmost = 90, rightmost = 90;
    for (const auto& p : simulation.particles()) {
        const float angle = std::atan2(p.velocity.y, p.velocity.x) * 180 / 3.14159265f;
        leftmost = std::max(leftmost, angle);
        rightmost = std::min(rightmost, angle);
        EXPECT_NEAR(p.velocity.magnitude(), 60, 1e-3);
    }
    EXPECT_LE(leftmost, 120.001f);
    EXPECT_GE(rightmost, 59.999f);
    EXPECT_GT(leftmost - rightmost, 40) << "directions spread over the cone";

    simulation = {};
    settings.direction = 0;
    settings.spreadAngle = 0;
    settings.gravity = 120;
    settings.emission.bursts = {{0, 1}};
    simulation.Play();
    Step(61);  // born in the first frame, then one second of flight
    const auto& p = simulation.particles().front();
    EXPECT_NEAR(p.position.x, 60, 1e-3);
    EXPECT_NEAR(p.velocity.y, -120, 1e-3);
    // Speed changes frame by frame and not smoothly, which shifts the fall by about 1 from the
    // exact 60. The tolerance of 2 allows for that.
    EXPECT_NEAR(p.position.y, -60, 2) << "about g t^2 / 2";
}

TEST_F(ParticleSimulationTest, EmitterFrameMovesTurnsAndScalesNewParticles) {
    settings.startSpeed = {10, 10};
    settings.startSize = {4, 4};
    settings.direction = 0;
    settings.spreadAngle = 0;
    simulation.Play();
    // Emit bears particles at once, without a step. The turn by 90 degrees points the speed along
    // y, and the scale of 2 turns speed 10 into 20 and size 4 into 8.
    simulation.Emit(1, settings, random, Affine2D::TRS({100, 50}, 90, {2, 2}));
    const auto& p = simulation.particles().front();
    EXPECT_NEAR(p.position.x, 100, 1e-4);
    EXPECT_NEAR(p.position.y, 50, 1e-4);
    EXPECT_NEAR(p.velocity.x, 0, 1e-4);
    EXPECT_NEAR(p.velocity.y, 20, 1e-4);
    EXPECT_NEAR(p.size, 8, 1e-4);
}

TEST_F(ParticleSimulationTest, SameSeedSameParticles) {
    settings.startSpeed = {10, 100};
    settings.spreadAngle = 90;
    settings.emission.rateOverTime = 30;
    // Each run has its own simulation and random source, so nothing but the seed can make two runs
    // differ.
    auto run = [&](uint64_t seed) {
        ParticleSimulation sim;
        RandomSource source(seed);
        sim.Play();
        for (int i = 0; i < 60; ++i) sim.Step(kFrame, settings, source, Affine2D{});
        std::vector<float> xs;
        for (const auto& p : sim.particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(run(3), run(3));
    EXPECT_NE(run(3), run(4));
}

}  // namespace
