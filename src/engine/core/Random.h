#pragma once

#include <cstdint>

namespace engine {

// The shared random source of the current world; seedable for reproducible runs.
class Random {
  public:
    static void InitState(uint64_t seed);
    // An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // A float in [min, max].
    static float Range(float min, float max);
    // A float in [0, 1].
    static float value();
};

// A small, portable generator (splitmix64 seeding a xoshiro256**), so a seed gives the same game everywhere.
class RandomSource {
  public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Uniform in [0, bound) without modulo bias.
    uint64_t Below(uint64_t bound);
    double Unit();  // [0, 1]

  private:
    uint64_t s_[4] = {};
};

}  // namespace engine
