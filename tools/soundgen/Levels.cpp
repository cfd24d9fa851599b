#include "Levels.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace soundgen {
namespace {

constexpr std::size_t kBlock = kSampleRate / 50;
constexpr double kGateDb = 20;
constexpr std::size_t kLookahead = kSampleRate / 1000;
constexpr double kMaxLimitingDb = 8;  // beyond this the whole clip is turned down instead

// Gain that keeps every peak under the ceiling: each peak's gain is reached ahead of it through
// a short ramp, and let go slowly after it.
std::vector<float> limiterGain(const Samples& samples, float ceiling) {
    const std::size_t n = samples.size();
    std::vector<float> need(n);
    for (std::size_t i = 0; i < n; ++i)
        need[i] = std::min(1.f, ceiling / std::max(std::fabs(samples[i]), 1e-9f));

    std::vector<float> windowMin(n);
    std::deque<std::size_t> candidates;  // indices of increasing need within the window ahead
    for (std::size_t i = n; i-- > 0;) {
        while (!candidates.empty() && need[candidates.back()] >= need[i]) candidates.pop_back();
        candidates.push_back(i);
        while (candidates.front() >= i + kLookahead) candidates.pop_front();
        windowMin[i] = need[candidates.front()];
    }

    std::vector<float> gain(n);
    const double release = 1 - std::exp(-1.0 / (0.03 * kSampleRate));
    double sum = 0, held = 1;
    for (std::size_t i = 0; i < n; ++i) {
        sum += windowMin[i] - (i >= kLookahead ? windowMin[i - kLookahead] : 0.f);
        const double ramped =
            (sum + static_cast<double>(kLookahead - std::min(i + 1, kLookahead))) / kLookahead;
        held = ramped < held ? ramped : held + (ramped - held) * release;
        gain[i] = static_cast<float>(held);
    }
    return gain;
}

}  // namespace

double toDb(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-12));
}
double fromDb(double db) {
    return std::pow(10.0, db / 20);
}

double loudnessDb(const Samples& samples) {
    std::vector<double> powers;
    for (std::size_t start = 0; start < samples.size(); start += kBlock) {
        const std::size_t end = std::min(samples.size(), start + kBlock);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
        powers.push_back(sum / double(end - start));
    }
    if (powers.empty()) return -240;
    const double gate = *std::max_element(powers.begin(), powers.end()) * std::pow(10.0, -kGateDb / 10);
    double sum = 0;
    int counted = 0;
    for (const double p : powers)
        if (p >= gate) sum += p, ++counted;
    return 10 * std::log10(std::max(sum / counted, 1e-24));
}

namespace {

// Scales to the loudness, letting peaks overshoot the ceiling by at most kMaxLimitingDb.
double loudnessGain(const Samples& samples, const Level& level) {
    const double gain = fromDb(level.loudnessDb - loudnessDb(samples));
    return std::min(gain, fromDb(level.peakDb + kMaxLimitingDb) / std::max(peak(samples), 1e-9f));
}

}  // namespace

void normalise(Samples& samples, const Level& level) {
    scale(samples, loudnessGain(samples, level));
    const std::vector<float> limit = limiterGain(samples, static_cast<float>(fromDb(level.peakDb)));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= limit[i];
}

void normaliseLoop(Samples& samples, const Level& level) {
    scale(samples, loudnessGain(samples, level));
    // Limited as if it played three times round, keeping the middle: the gain meets itself at the seam.
    Samples thrice;
    for (int i = 0; i < 3; ++i) thrice.insert(thrice.end(), samples.begin(), samples.end());
    const std::vector<float> limit = limiterGain(thrice, static_cast<float>(fromDb(level.peakDb)));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= limit[samples.size() + i];
}

}  // namespace soundgen
