/*
 * Generates reproducible random numbers. Random's static calls draw from the current world's
 * single source, so each draw shifts the results of later ones, and a replay needs the same calls
 * in the same order.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void RandomSource::Seed(uint64_t seed) {
    // SplitMix advances the local seed each time, so even seed 0 gives a state that isn't all
    // zero, which the generator could never leave.
    for (auto& word : s_) word = SplitMix(seed);
}

uint64_t RandomSource::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint64_t RandomSource::Below(uint64_t bound) {
    if (bound == 0) return 0;
    // The largest usable multiple of bound; draws at or above it are retried, so every remainder
    // is equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r;
    do {
        r = Next();
    } while (r >= limit);
    return r % bound;
}

double RandomSource::Unit() {
    // Keeps 53 bits, what a double holds exactly; dividing by 2^53 - 1 makes 1 reachable.
    return static_cast<double>(Next() >> 11) / static_cast<double>((1ULL << 53) - 1);
}

void Random::InitState(uint64_t seed) {
    World::current().random().Seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as max - min can overflow an int. For 3 and 6 the span is 3, giving 3 to 5.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(World::current().random().Below(span)));
}

float Random::Range(float min, float max) {
    return min + static_cast<float>(World::current().random().Unit()) * (max - min);
}

float Random::value() {
    return static_cast<float>(World::current().random().Unit());
}

}  // namespace engine
