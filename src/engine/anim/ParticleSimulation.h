#pragma once

#include <vector>

#include "engine/anim/ParticleSettings.h"
#include "engine/core/Math.h"

namespace engine {

class RandomSource;

// The particles of one emitter and its emission cycle, stepped by frame time. Positions live in the
// space the emitter's frame maps to: its own local space, or the world.
class ParticleSimulation {
  public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;

        float lifeFraction() const { return lifetime > 0 ? age / lifetime : 1.f; }
    };

    // Starts a new emission cycle; nothing when one is running.
    void Play();
    // Stops emitting; living particles live out their lives.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Ages and moves the particles, lets the dead go, then emits what this span of time asks for.
    // `emitterFrame` maps the emitter's local space to the particles' space.
    void Step(double deltaTime, const ParticleSettings& settings, RandomSource& random,
              const Affine2D& emitterFrame);
    // Emits particles now, within maxParticles.
    void Emit(int count, const ParticleSettings& settings, RandomSource& random,
              const Affine2D& emitterFrame);

  private:
    void Advance(float deltaTime, float gravity);
    void RunCycle(double deltaTime, const ParticleSettings& settings, RandomSource& random,
                  const Affine2D& emitterFrame);

    std::vector<Particle> particles_;
    bool playing_ = false;
    double cycleTime_ = 0;
    double owed_ = 0;               // fractions of particles the rate has asked for and not yet emitted
    std::vector<bool> burstsDone_;  // in this cycle
};

}  // namespace engine
