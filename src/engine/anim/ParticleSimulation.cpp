/*
 * Moves one emitter's particles and decides how many new ones each time step owes. Step first
 * advances the living and removes the expired, then, while playing, runs the cycle that turns the
 * rate and the bursts into calls to Emit. Stopping ends only the second half, so existing
 * particles keep moving.
 */
#include "engine/anim/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

namespace {
// Frame times summed in double land a hair off exact times; this much short counts as there.
constexpr double kTimeTolerance = 1e-6;

// Interpolates by one random draw: a range of 2 to 6 with a draw of 0.25 gives 3.
float Pick(const ParticleSettings::Range& range, RandomSource& random) {
    return range.min + (range.max - range.min) * static_cast<float>(random.Unit());
}
}  // namespace

void ParticleSimulation::Play() {
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0;
    owed_ = 0;
    burstsDone_.clear();
}

void ParticleSimulation::Step(double deltaTime, const ParticleSettings& settings, RandomSource& random,
                              const Affine2D& emitterFrame) {
    // Existing particles move before new ones are born, so a newborn keeps age 0 and its birth
    // position until the next step.
    Advance(static_cast<float>(deltaTime), settings.gravity);
    if (playing_) RunCycle(deltaTime, settings, random, emitterFrame);
}

void ParticleSimulation::Advance(float deltaTime, float gravity) {
    for (Particle& p : particles_) {
        p.age += deltaTime;
        // Velocity changes first and the position then uses the new value; swapping the two would
        // alter every path under gravity.
        p.velocity.y -= gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - kTimeTolerance; });
}

void ParticleSimulation::RunCycle(double deltaTime, const ParticleSettings& settings, RandomSource& random,
                                  const Affine2D& emitterFrame) {
    cycleTime_ += deltaTime;
    const auto& emission = settings.emission;
    if (emission.enabled) {
        owed_ += emission.rateOverTime * deltaTime;
        const int due = static_cast<int>(std::floor(owed_ + kTimeTolerance));
        // The fraction carries over: a rate of 10 over 0.25 seconds owes 2.5, emits 2 and keeps
        // 0.5, so the next such step emits 3. The clamp covers a count that the tolerance rounded
        // up.
        owed_ = std::max(0.0, owed_ - due);
        Emit(due, settings, random, emitterFrame);
    }
    // A burst's moment passes even while emission is off: it is skipped, not saved for later.
    burstsDone_.resize(emission.bursts.size(), false);
    for (size_t i = 0; i < emission.bursts.size(); ++i) {
        if (burstsDone_[i] || emission.bursts[i].time > cycleTime_ + kTimeTolerance) continue;
        burstsDone_[i] = true;
        if (emission.enabled) Emit(emission.bursts[i].count, settings, random, emitterFrame);
    }
    if (cycleTime_ < settings.duration - kTimeTolerance) return;
    if (settings.looping && settings.duration > 0) {
        // Subtracting keeps the overshoot, so a 5 second cycle reaching 5.02 restarts at 0.02 and
        // does not drift.
        cycleTime_ -= settings.duration;
        burstsDone_.clear();
    } else {
        // A cycle of zero duration ends here even when looping is set.
        playing_ = false;
    }
}

void ParticleSimulation::Emit(int count, const ParticleSettings& settings, RandomSource& random,
                              const Affine2D& emitterFrame) {
    // The root of the area scale gives one factor for square particles: scales of 2 and 8 give 4.
    const float frameScale = std::sqrt(std::fabs(emitterFrame.determinant()));
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
        Particle p;
        // The order of the random draws is lifetime, speed, size, angle; changing it changes what
        // a seeded run produces.
        p.lifetime = Pick(settings.startLifetime, random) * settings.startLifetimeMultiplier;
        const float speed = Pick(settings.startSpeed, random);
        p.size = Pick(settings.startSize, random) * frameScale;
        // Maps the draw to both sides of the direction: 0.75 with a spread of 25 gives 12.5
        // degrees.
        const float spread = settings.spreadAngle * static_cast<float>(random.Unit() * 2 - 1);
        const float radians = (settings.direction + spread) * Mathf::PI / 180.f;
        p.position = emitterFrame.Apply({0, 0});
        p.velocity = emitterFrame.ApplyVector(Vector2{std::cos(radians), std::sin(radians)} * speed);
        p.color = settings.startColor;
        particles_.push_back(p);
    }
}

}  // namespace engine
