#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a particle system emits and how its particles live. Lengths are in the emitter's local units
// (or world units when simulating in world space), times in seconds, angles in degrees.
struct ParticleSettings {
    // A value picked uniformly between min and max for each particle.
    struct Range {
        float min = 0, max = 0;
    };
    // `count` particles at once, `time` seconds into each cycle.
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10;  // particles a second
        std::vector<Burst> bursts;
    };
    enum class Space {
        Local,  // particles move with the emitter
        World,  // particles stay where they were born when the emitter moves
    };

    float duration = 5;  // one cycle of emission
    bool looping = true;
    bool playOnAwake = true;  // also each time the emitter's object becomes active
    int maxParticles = 1000;
    Space simulationSpace = Space::Local;

    // A particle lives startLifetime (picked) times startLifetimeMultiplier seconds.
    Range startLifetime{1, 1};
    float startLifetimeMultiplier = 1;
    Range startSpeed{100, 100};
    Range startSize{20, 20};
    Color startColor = Color::white();

    Emission emission;
    float direction = 90;    // of flight at birth; 90 is up
    float spreadAngle = 25;  // half the opening of the cone around direction
    float gravity = 0;       // pull towards -y, units per second squared

    // Multipliers over a particle's life, from birth to death, linear in between.
    float sizeAtBirth = 1;
    float sizeAtDeath = 1;
    Color colorAtBirth = Color::white();
    Color colorAtDeath = Color::white();  // alpha 0 fades particles out as they die
};

}  // namespace engine
