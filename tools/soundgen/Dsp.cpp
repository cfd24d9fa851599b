/*
 * Supplies the arithmetic under the sound recipes: repeatable random numbers, control curves,
 * filters, mixing and a small reverb. Times come in as seconds and become sample positions through
 * toFrames, so mixing and fading agree on where a moment falls. Curve and Envelope can be read at
 * any time in any order, while Rng, Phase, Biquad and the reverberator carry state from call to
 * call and have to be run in sample order.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

// Rounds to the nearest sample, so 0.5 s is 24000. A negative time becomes 0, which puts a
// slightly early mix at the start.
std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

double lengthSeconds(const Samples& samples) {
    return static_cast<double>(samples.size()) / kSampleRate;
}

std::uint64_t Rng::next() {
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result cannot round up to 1
    // and below(4) stays within 0 to 3.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}
double Rng::range(double low, double high) {
    return low + (high - low) * uniform();
}
float Rng::noise() {
    return static_cast<float>(range(-1, 1));
}
int Rng::below(int count) {
    return static_cast<int>(uniform() * count);
}
bool Rng::chance(double probability) {
    return uniform() < probability;
}

std::uint64_t seedFromName(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
    for (const unsigned char c : name) hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

Curve::Curve(double constant) : _points{{0.0, constant}}, _log(false) {}

Curve::Curve(std::initializer_list<std::pair<double, double>> points, bool logScale)
    : _points(points), _log(logScale) {
    // The points are stored as logarithms, so their values have to be above zero. Halfway from 400
    // to 1600 then reads 800, an octave from each, where a straight line would give 1000.
    if (_log)
        for (auto& point : _points) point.second = std::log(point.second);
}

double Curve::at(double seconds) const {
    double value = _points.back().second;
    if (seconds <= _points.front().first) {
        value = _points.front().second;
    } else {
        // Looks for the first point later than the given time, so points must be listed in rising
        // order. Two points at the same time make a jump and no division by zero, because the
        // chosen segment starts at or before the time and ends after it.
        for (std::size_t i = 1; i < _points.size(); ++i) {
            const auto& [t1, v1] = _points[i];
            if (seconds >= t1) continue;
            const auto& [t0, v0] = _points[i - 1];
            value = v0 + (v1 - v0) * (seconds - t0) / (t1 - t0);
            break;
        }
    }
    return _log ? std::exp(value) : value;
}

double Phase::sine(double hz) {
    const double value = std::sin(2 * kPi * _cycles);
    _cycles += hz / kSampleRate;
    // Dropping whole cycles keeps the number small, so precision does not fade over a long tone.
    _cycles -= std::floor(_cycles);
    return value;
}

double Envelope::at(double seconds) const {
    if (seconds < 0) return 0;
    if (seconds < attack) return seconds / attack;
    // An attack of 0 comes straight here and skips the division above. One decay time after the
    // peak the level is about 0.37.
    return std::exp(-(seconds - attack) / decay);
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

Biquad::Biquad(Type type, double hz, double q) : _type(type) {
    set(hz, q);
}

void Biquad::set(double hz, double q) {
    // Holds the frequency between 10 Hz and 21600 Hz, short of half the sample rate. Only the
    // coefficients are replaced below; the sample history stays, so a sweep can call set between
    // samples without restarting the filter.
    const double w = 2 * kPi * std::clamp(hz, 10.0, kSampleRate * 0.45) / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (_type) {
        case Type::LowPass:
            b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
            break;
        case Type::HighPass:
            b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
            break;
        case Type::BandPass:
            b0 = alpha, b1 = 0, b2 = -alpha;
            break;
    }
    const double a0 = 1 + alpha;
    _b0 = b0 / a0, _b1 = b1 / a0, _b2 = b2 / a0;
    _a1 = -2 * c / a0, _a2 = (1 - alpha) / a0;
}

float Biquad::process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1, _x1 = x, _y2 = _y1, _y1 = y;
    return static_cast<float>(y);
}

void mixAt(Samples& into, const Samples& clip, double atSeconds, double gain) {
    const std::size_t start = toFrames(atSeconds);
    if (into.size() < start + clip.size()) into.resize(start + clip.size(), 0.f);
    for (std::size_t i = 0; i < clip.size(); ++i) into[start + i] += static_cast<float>(clip[i] * gain);
}

void mixWrapped(Samples& loop, const Samples& clip, double atSeconds, double gain) {
    if (loop.empty()) return;
    const std::size_t start = toFrames(atSeconds) % loop.size();
    for (std::size_t i = 0; i < clip.size(); ++i)
        loop[(start + i) % loop.size()] += static_cast<float>(clip[i] * gain);
}

Samples crossfadeLoop(const Samples& longer, double loopSeconds, double fadeSeconds) {
    const std::size_t length = toFrames(loopSeconds);
    // The fade is no longer than what was rendered past the loop: 7 s for a 6 s loop leaves at
    // most 1 s. With nothing past the end there is no fade.
    const std::size_t fade = std::min(toFrames(fadeSeconds), longer.size() - std::min(longer.size(), length));
    Samples loop(longer.begin(),
                 longer.begin() + static_cast<std::ptrdiff_t>(std::min(length, longer.size())));
    for (std::size_t i = 0; i < fade; ++i) {
        // The loop opens almost wholly on the sample that followed its last one, so end and start
        // join up. The squares of the two gains add up to 1, which keeps the loudness of unrelated
        // noise even.
        const double x = (i + 0.5) / fade * kPi / 2;
        loop[i] = static_cast<float>(loop[i] * std::sin(x) + longer[length + i] * std::cos(x));
    }
    return loop;
}

void scale(Samples& samples, double gain) {
    for (float& s : samples) s = static_cast<float>(s * gain);
}

Samples scaled(Samples samples, double gain) {
    scale(samples, gain);
    return samples;
}

void fadeIn(Samples& samples, double seconds) {
    const std::size_t frames = std::min(samples.size(), toFrames(seconds));
    for (std::size_t i = 0; i < frames; ++i) samples[i] *= static_cast<float>(smoothStep(double(i) / frames));
}

void fadeOut(Samples& samples, double seconds) {
    const std::size_t frames = std::min(samples.size(), toFrames(seconds));
    for (std::size_t i = 0; i < frames; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(smoothStep(double(i) / frames));
}

void trimTail(Samples& samples, double belowPeakDb) {
    // At -50 dB the limit is about 0.0032 of the peak. The tiny floor keeps it above zero, so a
    // silent buffer is trimmed to nothing.
    const float limit = static_cast<float>(std::pow(10.0, belowPeakDb / 20) * std::max(peak(samples), 1e-9f));
    while (!samples.empty() && std::fabs(samples.back()) < limit) samples.pop_back();
}

void filter(Samples& samples, Biquad biquad) {
    for (float& s : samples) s = biquad.process(s);
}

float peak(const Samples& samples) {
    float p = 0;
    for (const float s : samples) p = std::max(p, std::fabs(s));
    return p;
}

namespace {

// Parallel damped combs into series all-passes: a small, smooth room.
class Reverberator {
  public:
    explicit Reverberator(const Room& room) : _room(room) {
        for (std::size_t i = 0; i < _combs.size(); ++i) _combs[i].line.assign(kCombDelays[i], 0.f);
        for (std::size_t i = 0; i < _allPasses.size(); ++i) _allPasses[i].line.assign(kAllPassDelays[i], 0.f);
    }

    float process(float x) {
        float sum = 0;
        for (auto& comb : _combs) {
            // The old value is read before its slot is overwritten, so the delay is the full line.
            // Damping dulls each echo a little more, and size has to stay below 1 for the echoes
            // to die. At 0.7, a steady input of 1 builds up to 0.015 / 0.3 = 0.05 per comb.
            const float out = comb.line[comb.index];
            comb.filtered = static_cast<float>(out * (1 - _room.damping) + comb.filtered * _room.damping);
            comb.line[comb.index] = static_cast<float>(x * 0.015 + comb.filtered * _room.size);
            comb.index = (comb.index + 1) % comb.line.size();
            sum += out;
        }
        for (auto& pass : _allPasses) {
            const float delayed = pass.line[pass.index];
            pass.line[pass.index] = sum + delayed * 0.5f;
            pass.index = (pass.index + 1) % pass.line.size();
            sum = delayed - sum;
        }
        return sum;
    }

  private:
    // Delays of about 31 to 45 ms that share no common factor, so the echoes of different combs
    // seldom coincide.
    static constexpr std::array<std::size_t, 6> kCombDelays{1493, 1613, 1741, 1867, 1999, 2137};
    static constexpr std::array<std::size_t, 3> kAllPassDelays{523, 383, 241};
    struct Line {
        std::vector<float> line;
        std::size_t index = 0;
        float filtered = 0;
    };
    Room _room;
    std::array<Line, 6> _combs;
    std::array<Line, 3> _allPasses;
};

}  // namespace

Samples reverb(const Samples& dry, const Room& room) {
    Reverberator reverberator(room);
    Samples out = dry;
    // Makes room for two seconds of tail, fed with silence; trimTail then cuts what lies 70 dB
    // below the peak.
    out.resize(dry.size() + toFrames(2.0), 0.f);
    for (float& s : out) s += static_cast<float>(reverberator.process(s) * room.wet);
    trimTail(out, -70);
    return out;
}

Samples reverbLoop(const Samples& loop, const Room& room) {
    Reverberator reverberator(room);
    for (const float s : loop) reverberator.process(s);  // the tail of one pass rings into the next
    Samples out = loop;
    for (float& s : out) s += static_cast<float>(reverberator.process(s) * room.wet);
    return out;
}

}  // namespace soundgen
