#pragma once
// Small signal-processing kit shared by every recipe: mono float buffers at one fixed rate.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 48000;
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

std::size_t toFrames(double seconds);
double lengthSeconds(const Samples& samples);

// splitmix64: fixed seeds give the same sounds on every machine.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : _state(seed) {}
    std::uint64_t next();
    double uniform();  // [0, 1)
    double range(double low, double high);
    float noise();  // [-1, 1)
    int below(int count);
    bool chance(double probability);

  private:
    std::uint64_t _state;
};

std::uint64_t seedFromName(std::string_view name);

// A value that changes over time through (seconds, value) points: straight lines between them,
// held before the first and after the last. Frequencies read better on a log scale: `logScale`.
class Curve {
  public:
    Curve(double constant);  // a flat curve: lets a plain number stand wherever a curve is asked
    Curve(std::initializer_list<std::pair<double, double>> points, bool logScale = false);
    double at(double seconds) const;
    double operator()(double seconds) const { return at(seconds); }

  private:
    std::vector<std::pair<double, double>> _points;
    bool _log;
};

// Oscillator phase that follows a changing frequency.
class Phase {
  public:
    explicit Phase(double cycles = 0) : _cycles(cycles) {}
    double sine(double hz);  // sine of the current phase, then advance by one sample
    double cycles() const { return _cycles; }

  private:
    double _cycles;
};

// Linear attack, then exponential decay with the given time constant.
struct Envelope {
    double attack = 0.002;
    double decay = 0.1;
    double at(double seconds) const;
    double operator()(double seconds) const { return at(seconds); }
};

// 0 below 0, 1 above 1, an S-curve between.
double smoothStep(double x);

// Second-order filter (the usual cookbook forms).
class Biquad {
  public:
    enum class Type { LowPass, HighPass, BandPass };
    Biquad(Type type, double hz, double q = 0.707);
    void set(double hz, double q);
    float process(float x);

  private:
    Type _type;
    double _b0 = 0, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Builds a buffer sample by sample from a function of the time in seconds.
template <class SampleAt>
Samples render(double seconds, SampleAt&& sampleAt) {
    Samples out(toFrames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(sampleAt(static_cast<double>(i) / kSampleRate));
    return out;
}

void mixAt(Samples& into, const Samples& clip, double atSeconds, double gain = 1);
// Mixes into a loop: what runs past the end comes round at the start, so the seam is seamless.
void mixWrapped(Samples& loop, const Samples& clip, double atSeconds, double gain = 1);
// Folds the part past `loopSeconds` back over the start with an equal-power cross-fade, for
// beds of noise that have no natural period.
Samples crossfadeLoop(const Samples& longer, double loopSeconds, double fadeSeconds);
void scale(Samples& samples, double gain);
Samples scaled(Samples samples, double gain);
void fadeIn(Samples& samples, double seconds);
void fadeOut(Samples& samples, double seconds);
// Cuts the tail once it has died below `belowPeakDb` under the loudest sample.
void trimTail(Samples& samples, double belowPeakDb = -50);
void filter(Samples& samples, Biquad biquad);
float peak(const Samples& samples);

struct Room {
    double size = 0.7;  // comb feedback: longer tail
    double damping = 0.4;
    double wet = 0.25;
};
// A one-shot gains the room's tail; a loop keeps its length, its tail wrapped round the seam.
Samples reverb(const Samples& dry, const Room& room);
Samples reverbLoop(const Samples& loop, const Room& room);

}  // namespace soundgen
