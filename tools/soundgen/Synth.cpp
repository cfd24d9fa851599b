/*
 * Computes sounds sample by sample from parameters that may change over time. tone and voiced add
 * up harmonics of a running phase, noise and the breath in voiced filter a random source, and
 * struck sums decaying partials. The scatter functions share placeGrains, which picks random start
 * times and asks the caller for each grain. Random draws come from the caller's generator, so the
 * order of calls decides the result.
 */
#include "Synth.h"

#include <cmath>
#include <complex>

namespace soundgen {
namespace {

// Kept under half the sample rate, beyond which a harmonic would fold back as a false lower pitch.
constexpr double kTopHz = kSampleRate * 0.45;
constexpr int kFilterUpdate = 16;  // samples between filter retunes on a sweep

class ColouredNoise {
  public:
    ColouredNoise(Colour colour, Rng& rng) : _colour(colour), _rng(rng) {}

    float next() {
        // One draw a sample whatever the colour, so changing the colour does not shift the
        // generator's later draws.
        const double white = _rng.noise();
        switch (_colour) {
            case Colour::White:
                return static_cast<float>(white);
            case Colour::Pink: {  // three leaky integrators at spread rates approximate 1/f
                _b0 = 0.99765 * _b0 + white * 0.0990460;
                _b1 = 0.96300 * _b1 + white * 0.2965164;
                _b2 = 0.57000 * _b2 + white * 1.0526913;
                return static_cast<float>((_b0 + _b1 + _b2 + white * 0.1848) * 0.25);
            }
            case Colour::Brown: {
                // Dividing by 1.02 leaks a little of the sum at each sample, so it cannot drift
                // away: a steady input of 1 settles at 1.
                _b0 = (_b0 + 0.02 * white) / 1.02;
                return static_cast<float>(_b0 * 3.5);
            }
        }
        return 0;
    }

  private:
    Colour _colour;
    Rng& _rng;
    double _b0 = 0, _b1 = 0, _b2 = 0;
};

// Sum of harmonics k = 1..n of one phase, by the sine recurrence instead of n sine calls.
template <class AmplitudeOf>
double harmonicSum(double phaseRadians, int count, AmplitudeOf&& amplitudeOf) {
    const double c = 2 * std::cos(phaseRadians);
    double previous = 0, current = std::sin(phaseRadians), sum = 0;
    for (int k = 1; k <= count; ++k) {
        sum += amplitudeOf(k) * current;
        // sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x). At a quarter turn c is 0 and the terms run
        // 1, 0, -1.
        const double next = c * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

// Harmonics fade in and out near the top of the band instead of switching, which would click.
double belowTop(double hz, double top) {
    // With a top of 9000 the ratio is 1 at 7650 Hz, 0.5 at 8325 Hz and 0 at 9000 Hz.
    return smoothStep((top - hz) / (0.15 * top));
}

double formantGain(double hz, double centre, double weight) {
    const double halfWidth = (60 + 0.08 * centre) / 2;
    // The gain falls to half the weight at one halfWidth from the centre; for a centre of 1000 Hz
    // that is 70 Hz away.
    const double d = (hz - centre) / halfWidth;
    return weight / (1 + d * d);
}

}  // namespace

Samples tone(const Tone& params) {
    Phase phase;
    Phase vibrato;
    return render(params.seconds, [&](double t) {
        const double hz = params.hz(t) * (1 + params.vibratoDepth * vibrato.sine(params.vibratoHz));
        const double radians = 2 * kPi * phase.cycles();
        // The count never exceeds the harmonics given, so k - 1 is a valid index, and it leaves
        // out those above kTopHz. hz must stay above zero.
        const int count =
            static_cast<int>(std::min<std::size_t>(params.harmonics.size(), std::size_t(kTopHz / hz)));
        const double value = harmonicSum(
            radians, count, [&](int k) { return params.harmonics[k - 1] * belowTop(k * hz, kTopHz); });
        // Called to move the phase on; the sample above used the phase from before this step.
        phase.sine(hz);
        return value * params.amplitude(t);
    });
}

Samples noise(const Noise& params, Rng& rng) {
    ColouredNoise source(params.colour, rng);
    Biquad biquad(params.filter, params.hz(0), params.q);
    std::size_t i = 0;
    return render(params.seconds, [&](double t) {
        if (++i % kFilterUpdate == 0) biquad.set(params.hz(t), params.q);
        return biquad.process(source.next()) * params.amplitude(t);
    });
}

Samples struck(double hz, const std::vector<Partial>& partials, double seconds, double attack) {
    // Each partial is a decaying phasor turned by one fixed complex step a sample: no sine or
    // exponential per sample, which keeps the tunes quick to render.
    Samples out(toFrames(seconds), 0.f);
    for (const Partial& p : partials) {
        const double partialHz = hz * p.ratio;
        if (partialHz >= kTopHz) continue;
        // The step's length shrinks the phasor to 1/e of its start after `decay` seconds, and its
        // angle turns it partialHz times a second.
        const std::complex<double> step =
            std::polar(std::exp(-1.0 / (p.decay * kSampleRate)), 2 * kPi * partialHz / kSampleRate);
        std::complex<double> phasor(p.amplitude, 0);  // its imaginary part starts as a sine, at zero
        for (float& sample : out) {
            sample += static_cast<float>(phasor.imag());
            phasor *= step;
        }
    }
    // A sound shorter than the attack ramps over its whole length; a ramp of 0 skips the loop and
    // so its division.
    const std::size_t ramp = std::min(out.size(), toFrames(attack));
    for (std::size_t i = 0; i < ramp; ++i) out[i] *= static_cast<float>(double(i) / ramp);
    return out;
}

Samples voiced(const Voiced& params, Rng& rng) {
    Phase phase;
    Phase vibrato;
    ColouredNoise breath(Colour::White, rng);
    Biquad breathFilter(Biquad::Type::BandPass, params.formant2(0), 1.5);
    Biquad breathSoftener(Biquad::Type::LowPass, 5000);
    std::size_t i = 0;
    return render(params.seconds, [&](double t) {
        const double f0 = params.pitch(t) * (1 + params.vibratoDepth * vibrato.sine(params.vibratoHz));
        const double f1 = params.formant1(t), f2 = params.formant2(t), f3 = params.formant3(t);
        const double radians = 2 * kPi * phase.cycles();
        constexpr double top = 9000;
        const int count = static_cast<int>(top / f0);
        const double harmonics = harmonicSum(radians, count, [&](int k) {
            const double hz = k * f0;
            // Dividing by k makes the higher harmonics of the source weaker before the three
            // formants shape them.
            return (formantGain(hz, f1, 1.0) + formantGain(hz, f2, 0.7) + formantGain(hz, f3, 0.35)) / k *
                   belowTop(hz, top);
        });
        phase.sine(f0);
        if (++i % kFilterUpdate == 0) breathFilter.set(f2, 1.5);
        const double air = breathSoftener.process(breathFilter.process(breath.next()));
        // `breath` crossfades the two: at 0.05 the harmonics count 0.95 and the air 0.1.
        return (harmonics * (1 - params.breath) + air * params.breath * 2) * params.amplitude(t);
    });
}

namespace {

template <class Place>
void placeGrains(double seconds, const Shape& perSecond, Rng& rng, const MakeGrain& makeGrain,
                 Place&& place) {
    constexpr double step = 0.00025;
    for (double t = 0; t < seconds; t += step)
        if (rng.uniform() < perSecond(t) * step) {
            const double at = t + rng.uniform() * step;
            place(makeGrain(rng, at), at);
        }
}

}  // namespace

Samples scatter(double seconds, const Shape& perSecond, Rng& rng, const MakeGrain& makeGrain) {
    Samples out(toFrames(seconds));
    placeGrains(seconds, perSecond, rng, makeGrain,
                [&](const Samples& grain, double at) { mixAt(out, grain, at); });
    return out;
}

Samples scatterLoop(double seconds, const Shape& perSecond, Rng& rng, const MakeGrain& makeGrain) {
    Samples out(toFrames(seconds));
    placeGrains(seconds, perSecond, rng, makeGrain,
                [&](const Samples& grain, double at) { mixWrapped(out, grain, at); });
    return out;
}

}  // namespace soundgen
