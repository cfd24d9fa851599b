/*
 * Describes the game's sounds as recipes, functions that render samples from a random generator
 * when called later, and files them in a Library with their folder, kind and loop flag.
 * makeLibrary runs the add functions in turn over one Builder, which appends clips and the events
 * that refer to them by name. Recipes mix layers from the helpers at the top, and their random
 * draws depend on the order of that code. Voice recipes keep a reference to the Speaker, which
 * must therefore outlive the Library. The functions at the end turn a stored clip into its path
 * and target level.
 */
#include "Library.h"

#include <cmath>

#include "Ambience.h"
#include "Effects.h"
#include "Music.h"
#include "Score.h"
#include "Voicebook.h"

namespace soundgen {
namespace {

using Recipe = std::function<Samples(Rng&)>;
using VariantRecipe = std::function<Samples(Rng&, int)>;

// One sound in a mix: its start in seconds, its samples and its gain. The recipes fill it by
// position, as in {0.08, creak, 0.25}, so the order of the fields matters.
struct Layer {
    double at;
    Samples sound;
    double gain = 1;
};

// Starts from an empty buffer that grows as parts are mixed in, so the result lasts until the last
// of them ends, and an empty list gives an empty sound. Braced lists are evaluated from left to
// right, so when layers share a generator, swapping two of them can change how both sound.
Samples layers(std::vector<Layer> parts) {
    Samples out;
    for (const Layer& layer : parts) mixAt(out, layer.sound, layer.at, layer.gain);
    return out;
}

// Passes the generator straight to the instrument and asks for a fixed 0.3 s. The instruments used
// with it here, marimba and glockenspiel, ignore the length and ring for a time set by the pitch.
Samples note(Instrument instrument, const char* name, double velocity, Rng& rng) {
    return instrument(midiToHz(noteMidi(name)), 0.3, velocity, rng);
}

Samples notes(Instrument instrument, std::initializer_list<const char*> names, double spacing,
              double velocity, Rng& rng) {
    std::vector<double> midis;
    for (const char* name : names) midis.push_back(noteMidi(name));
    // One draw seeds the whole run, however many notes it has, so adding a note does not shift the
    // random numbers of the layers that follow.
    return arpeggio(instrument, midis, spacing, velocity, rng.next());
}

// The pitch slides over the full length while the envelope fades on its own clock, so a decay much
// shorter than seconds hides the end of the slide.
Samples glide(double fromHz, double toHz, double seconds, double decay) {
    return tone({.seconds = seconds,
                 .hz = Curve({{0, fromHz}, {seconds, toHz}}, true),
                 .amplitude = Envelope{.attack = 0.005, .decay = decay},
                 .harmonics = {1, 0.15, 0.05}});
}

// Takes the hiss off the top of a noisy sound: small ears do not like it.
Samples mellow(Samples sound, double hz = 7000) {
    filter(sound, Biquad(Biquad::Type::LowPass, hz));
    return sound;
}

// Turns a 0..1 shape into a grain density: with 500 per second and a swell, the rate climbs from 0
// to 500 at the peak and falls again. Both arguments are captured by value because the closure is
// called after this function has returned.
Shape rate(double perSecond, Shape shape) {
    return [perSecond, shape](double t) { return perSecond * shape(t); };
}

// Grains of 7 ms between 1800 and 7000 Hz, densest a fifth of the way in: at 0.036 s for a 0.18 s
// rustle. The cutoff is 9000 Hz instead of the default 7000 so that the topmost grains keep their
// crispness.
Samples straw(Rng& rng, double seconds) {
    return mellow(grains(rng, {seconds, rate(500, swell(seconds, 0.2)), 1800, 7000, 0.007, 2}), 9000);
}

// Lower, longer and less sharply tuned grains than straw. The caller sets the peak density: 40 per
// second at 12 ms each fills less than half the time and gives separate pats, while 500 puts about
// six grains on top of each other and gives a steady crumble.
Samples soil(Rng& rng, double seconds, double perSecond) {
    return grains(rng, {seconds, rate(perSecond, swell(seconds, 0.15)), 300, 1800, 0.012, 1.5});
}

// The tractor: the starter turns, the engine catches, then putt-putts away faster and faster.
Samples tractor(Rng& rng) {
    constexpr double seconds = 8;
    // Loudness of the starter: the sine swings crank between 0.2 and 1 at 5.5 times a second, and
    // squaring it deepens the dips to 0.04. It fades out from 0.9 to 1.05 s, overlapping the first
    // firing at 0.95 s so that no gap opens between starter and engine.
    const auto cranking = [](double t) {
        const double crank = 0.6 + 0.4 * std::sin(2 * kPi * 5.5 * t);
        return crank * crank * smoothStep(t / 0.05) * (1 - smoothStep((t - 0.9) / 0.15));
    };
    Samples out = scaled(tone({.seconds = 1.1,
                               .hz = Curve({{0, 140}, {1.0, 190}}, true),
                               .amplitude = cranking,
                               .harmonics = {1, 0.6, 0.4, 0.3, 0.2, 0.1}}),
                         0.2);
    out.resize(toFrames(seconds), 0.f);
    // Firings per second over time. The rate also sets the thump's pitch, 60 + 2.5 * rate: 72.5 Hz
    // at 5 per second and 97.5 Hz at 15, so the engine rises in pitch as it speeds up.
    const Curve firing({{0.95, 5}, {1.3, 9}, {1.8, 9}, {2.8, 15}, {6.5, 14}, {8, 13}});
    const Curve loudness({{0.95, 0.6}, {1.3, 0.8}, {1.8, 0.8}, {2.8, 1}, {6.5, 0.9}});
    // The step is one over the firing rate: about 0.2 s at the start and 0.067 s at 2.8 s, where
    // the rate is 15. Jitter of 6 percent either way keeps the beat from being perfectly regular.
    // The rate must stay positive for the loop to advance.
    for (double t = 0.95; t < seconds; t += rng.range(0.94, 1.06) / firing(t)) {
        // Each firing: the engine body's thump, the exhaust's pop (what small speakers carry) and
        // a faint rattle of loose tin.
        Samples putt =
            struck(60 + 2.5 * firing(t), {{1, 1, 0.035}, {2, 0.5, 0.025}, {3.1, 0.3, 0.015}}, 0.25, 0.001);
        mixAt(putt,
              noise({.seconds = 0.1,
                     .hz = 650.0,
                     .q = 1.2,
                     .amplitude = Envelope{.attack = 0.001, .decay = 0.018}},
                    rng),
              0, 1.6);
        mixAt(putt,
              noise({.seconds = 0.12,
                     .hz = 3500.0,
                     .q = 3,
                     .amplitude = Envelope{.attack = 0.004, .decay = 0.03}},
                    rng),
              0, 0.25);
        mixAt(out, putt, t, loudness(t));
    }
    // Putts near the end ring past 8 s and lengthen the buffer. They are cut off first so that the
    // fade covers the real last 1.5 s of the clip.
    out.resize(toFrames(seconds));
    fadeOut(out, 1.5);
    return out;
}

Samples hammering(Rng& rng) {
    Samples out;
    for (int blow = 0; blow < 7; ++blow) {
        // The jitter is added to the blow's own slot, not to the previous blow, so it does not
        // build up: the last blow lands within 15 ms of 2.04 s.
        const double at = blow * 0.34 + rng.range(-0.015, 0.015);
        mixAt(out, hammerBlow(rng, rng.range(380, 460)), at, blow % 2 ? 0.8 : 1.0);
        mixAt(out, soil(rng, 0.15, 120), at + 0.01, 0.15);
    }
    return out;
}

// A screwdriver turning a screw home: two quick runs of ratchet ticks, a squeak of metal, and the
// screw seating with a small clink.
Samples screwing(Rng& rng) {
    Samples out;
    for (int turn = 0; turn < 2; ++turn) {
        for (int tick = 0; tick < 6; ++tick) {
            // Six ticks take about 0.21 s, so a run is over before the next starts at 0.3 s, and
            // the second run's last tick, near 0.51 s, leaves room for the clink at 0.6 s.
            const double at = turn * 0.3 + tick * 0.042 + rng.range(-0.004, 0.004);
            mixAt(out, click(rng, rng.range(3800, 4600), 0.9), at);
            mixAt(out, struck(rng.range(2500, 2800), {{1, 1, 0.012}, {2.7, 0.4, 0.008}}, 0.06), at, 0.25);
        }
        mixAt(out, glide(1500 + 200 * turn, 1900 + 200 * turn, 0.12, 0.05), turn * 0.3 + 0.05, 0.12);
    }
    mixAt(out, clink(rng, 1700), 0.6, 0.5);
    return out;
}

// A wet paint brush stroking to and fro over metal: four soft bristle swishes with a little smear.
Samples brushing(Rng& rng) {
    Samples out;
    for (int stroke = 0; stroke < 4; ++stroke) {
        // Even strokes sweep up from 900 to 1600 Hz and odd ones come back down, so the brush is
        // heard to change direction. A swish takes 0.26 s of its 0.3 s slot.
        const bool up = stroke % 2 == 0;
        const double at = stroke * 0.3;
        mixAt(out, mellow(swoosh(rng, 0.26, up ? 900 : 1600, up ? 1600 : 900, 0.45), 5000), at, 0.8);
        mixAt(out, mellow(grains(rng, {0.24, rate(260, swell(0.24, 0.4)), 1500, 4500, 0.006, 2}), 6000), at,
              0.25);
    }
    mixAt(out, bubble(420, 0.08, 1.6), 1.1, 0.2);
    return out;
}

// A hand pump filling a tyre: two strokes, each the piston's soft knock and a rush of air.
Samples pumping(Rng& rng) {
    Samples out;
    for (int stroke = 0; stroke < 2; ++stroke) {
        const double at = stroke * 0.3;
        mixAt(out, thud(rng, 130, 0.12), at, 0.5);
        // The air follows the knock by 20 ms and rises in pitch through the stroke. The noise
        // length, its pitch curve and its swell are each written for 0.24 s, so they have to be
        // changed together.
        mixAt(out,
              noise({.seconds = 0.24,
                     .hz = Curve({{0, 1400}, {0.24, 2600}}, true),
                     .q = 1.4,
                     .amplitude = swell(0.24, 0.3),
                     .colour = Colour::Pink},
                    rng),
              at + 0.02, 0.9);
        mixAt(out, glide(700, 980, 0.16, 0.06), at + 0.04, 0.08);
    }
    return out;
}

Samples sawing(Rng& rng) {
    constexpr double seconds = 3;
    // The buffer gets its final length before anything is mixed in. Four strokes 0.75 s apart fill
    // exactly 3 s, so the step from the last stroke to the first of the next round matches the
    // others and the saw keeps its beat across the seam.
    Samples loop(toFrames(seconds));
    for (int stroke = 0; stroke < 4; ++stroke)
        mixWrapped(loop, sawStroke(rng, stroke % 2 ? 0.66 : 0.72, stroke % 2 == 0), stroke * 0.75);
    // The dust falls at a constant rate. A swell, which starts from nothing, would leave a hole at
    // each repeat.
    mixWrapped(loop, grainsLoop(rng, {seconds, [](double) { return 60.0; }, 3000, 8000, 0.004, 3}), 0, 0.15);
    return loop;
}

Samples watering(Rng& rng) {
    constexpr double seconds = 2;
    // This layer sets the loop's length, and the drops and the stream are made for the same 2 s,
    // so the three repeat together. It is halved before they are added, which leaves their own
    // gains untouched.
    Samples loop = grainsLoop(rng, {seconds, [](double) { return 220.0; }, 1500, 5000, 0.006, 2});
    scale(loop, 0.5);
    mixWrapped(loop, droplets(rng, seconds, 40, true), 0, 0.4);
    mixWrapped(
        loop,
        noiseLoop(
            rng, seconds,
            {.filter = Biquad::Type::LowPass, .hz = 2500.0, .amplitude = Curve(1.0), .colour = Colour::Pink}),
        0, 0.15);
    return loop;
}

Samples logBreaking(Rng& rng) {
    // Each call draws fresh noise, so the second crack is not just a quieter copy of the first.
    // The 180 Hz body under it is the same both times.
    const auto crack = [&](double level) {
        Samples snap = noise({.seconds = 0.08,
                              .hz = 1400.0,
                              .q = 0.8,
                              .amplitude = Envelope{.attack = 0.0003, .decay = 0.012}},
                             rng);
        mixAt(snap, struck(180, {{1, 1, 0.06}, {2.3, 0.6, 0.035}, {3.9, 0.4, 0.02}}, 0.4), 0, 0.6);
        return scaled(snap, level);
    };
    // Vibrato at 31 Hz is too fast to follow as a wobble and makes the falling tone rough instead.
    const Samples creak = tone({.seconds = 0.18,
                                .hz = Curve({{0, 160}, {0.18, 95}}, true),
                                .amplitude = swell(0.18, 0.3),
                                .harmonics = {1, 0.5, 0.3, 0.2},
                                .vibratoHz = 31,
                                .vibratoDepth = 0.05});
    return layers({{0, crack(1)},
                   {0.05, crack(0.5)},
                   {0.08, creak, 0.25},
                   {0.38, hollowKnock(rng, 180, 0.06)},
                   {0.5, hollowKnock(rng, 150, 0.06), 0.8}});
}

// Appends to the Library it is given and holds it by reference, so it must not outlive that
// object. Recipes are stored here, not run. Events refer to clips by name, so a clip's name and
// the name in its event have to be changed together.
class Builder {
  public:
    explicit Builder(Library& library) : _library(library) {}

    void clip(std::string name, Folder folder, std::string made, Recipe make, Kind kind = Kind::Effect) {
        _library.clips.push_back({.name = std::move(name),
                                  .folder = folder,
                                  .kind = kind,
                                  .made = std::move(made),
                                  .make = std::move(make)});
    }

    void loop(std::string name, Kind kind, std::string made, Recipe make, double playVolume = 1) {
        _library.clips.push_back({.name = std::move(name),
                                  .folder = Folder::Game,
                                  .kind = kind,
                                  .made = std::move(made),
                                  .make = std::move(make),
                                  .loop = true,
                                  .playVolume = playVolume});
    }

    // Gives access to the clip just added, to set what clip() has no argument for. It has to be
    // used directly after that clip: once another is added it means that one. At least one clip
    // must exist.
    ClipRecipe& last() { return _library.clips.back(); }

    // Clips "<stem> Opt 1".."<stem> Opt n", each made by the recipe with its variant number.
    std::vector<Variant> variants(const std::string& stem, int count, const std::string& made,
                                  const VariantRecipe& make, double maxSeconds = 0,
                                  std::vector<double> pitches = {}) {
        std::vector<Variant> out;
        for (int v = 0; v < count; ++v) {
            const std::string name = stem + " Opt " + std::to_string(v + 1);
            // The recipe and its number are copied into the closure, as make refers to an argument
            // that may be gone by the time the clip is rendered.
            clip(name, Folder::Game, made, [make, v](Rng& rng) { return make(rng, v); });
            last().maxSeconds = maxSeconds;
            // A non-empty pitches list needs at least count entries: Rake passes four for its four
            // variants. With no list the pitch is 1.
            out.push_back({name, 1, pitches.empty() ? 1 : pitches[v]});
        }
        return out;
    }

    // The first variant keeps the event's own name: the game also plays it as a plain clip.
    std::vector<Variant> namedLikeEvent(std::vector<Variant> variants, const std::string& eventName) {
        // Clip and variant are renamed together so that the event still matches: "RemoveGround Opt
        // 1" becomes "RemoveGround" while Opt 2 and Opt 3 keep their names. This loop has to come
        // before the variant's own renaming, as it compares with the old name held there. The list
        // must not be empty.
        for (ClipRecipe& c : _library.clips)
            if (c.name == variants.front().clip) c.name = eventName;
        variants.front().clip = eventName;
        return variants;
    }

    void event(std::string name, std::vector<std::vector<Variant>> collections) {
        _library.events.push_back({std::move(name), std::move(collections)});
    }

  private:
    Library& _library;
};

void addFramework(Builder& b) {
    const Folder f = Folder::Framework;
    b.clip("01_Cubes", f, "four wooden blocks tumbling in, each a little higher", [](Rng& r) {
        Samples out;
        // The gaps shrink from 0.13 to 0.11 to 0.09 s, so the blocks seem to tumble faster, while
        // the gain below steps down from 1 to 0.7 as the pitch rises.
        const double times[] = {0, 0.13, 0.24, 0.33}, pitches[] = {520, 600, 690, 780};
        for (int i = 0; i < 4; ++i) mixAt(out, hollowKnock(r, pitches[i], 0.05), times[i], 1 - 0.1 * i);
        mixAt(out, thud(r, 120, 0.15), 0.33, 0.5);
        return reverb(out, {.size = 0.5, .damping = 0.5, .wet = 0.15});
    });
    b.clip("02_Meow", f, "a cat's meow: a rising and falling voice through moving formants", [](Rng& r) {
        return reverb(meow(r, 620, 0.8, false), {.size = 0.5, .damping = 0.5, .wet = 0.12});
    });
    b.clip(
        "02_LogoMusic", f, "a five-second pluck and glockenspiel jingle in C that settles under the bells",
        [](Rng&) { return logoJingle(); }, Kind::Music);
    b.clip("03_Blink", f, "a tiny high glint with a breath of sparkle", [](Rng& r) {
        return layers(
            {{0, notes(glockenspiel, {"E7", "G7"}, 0.05, 0.6, r)}, {0, sparkle(r, 0.3, 20, 96, 108), 0.3}});
    });
    b.last().maxSeconds = 1.0;
    b.clip("04_Leap", f, "a slide whistle up with a swoosh", [](Rng& r) {
        return layers({{0, slide(450, 1400, 0.28), 0.6}, {0, swoosh(r, 0.4, 800, 3000, 0.5)}});
    });
    // Compared with 02_Meow the voice is higher, 950 against 620 Hz, and about half as long, which
    // makes the animal sound smaller.
    b.clip("05_KittenPeeks", f, "a soft pop and a kitten's questioning mew", [](Rng& r) {
        return layers({{0, pop(r, 500), 0.4}, {0.05, meow(r, 950, 0.42, true)}});
    });
    b.clip("06_LogoBells", f, "four glockenspiel bells C E G C, one per letter of the logo", [](Rng& r) {
        return reverb(notes(glockenspiel, {"C6", "E6", "G6", "C7"}, 0.15, 0.8, r),
                      {.size = 0.75, .damping = 0.4, .wet = 0.3});
    });
    b.last().maxSeconds = 2.0;
    b.clip("Select Scene", f, "a pop and a quick marimba run up with sparkle", [](Rng& r) {
        return layers({{0, pop(r, 700), 0.5},
                       {0, notes(marimba, {"C5", "E5", "G5", "C6"}, 0.06, 0.9, r)},
                       {0.15, sparkle(r, 0.5, 25, 91, 103), 0.4}});
    });
    b.last().maxSeconds = 1.2;
    // A mirror image of Swipe Right: the same two frequencies swapped, and the loudest point at
    // 0.45 instead of 0.55, so that in both it leans towards the high end of the sweep.
    b.clip("Swipe Left", f, "a soft swoosh falling in pitch",
           [](Rng& r) { return swoosh(r, 0.3, 2600, 800, 0.45); });
    b.clip("Swipe Right", f, "a soft swoosh rising in pitch",
           [](Rng& r) { return swoosh(r, 0.3, 800, 2600, 0.55); });
    b.clip("Window Open", f, "a bubble rising into two small bells", [](Rng& r) {
        return layers(
            {{0, bubble(380, 0.13, 2.6)}, {0.05, notes(glockenspiel, {"G6", "C7"}, 0.06, 0.5, r), 0.5}});
    });
    b.last().maxSeconds = 0.6;
    b.clip("Window Close", f, "a falling bloop with a soft swoosh", [](Rng& r) {
        return layers({{0, glide(800, 330, 0.15, 0.05)}, {0, swoosh(r, 0.2, 2000, 700, 0.3), 0.4}});
    });
    b.clip("PopUp Show", f, "two bright marimba notes up, a bell on top", [](Rng& r) {
        return layers(
            {{0, notes(marimba, {"E6", "A6"}, 0.09, 0.9, r)}, {0.09, note(glockenspiel, "E7", 0.3, r)}});
    });
    b.last().maxSeconds = 0.8;
    b.clip("PopUp Hide", f, "two soft marimba notes down with a swoosh", [](Rng& r) {
        return layers(
            {{0, notes(marimba, {"A5", "E5"}, 0.1, 0.8, r)}, {0, swoosh(r, 0.2, 1500, 600, 0.3), 0.3}});
    });
    b.last().maxSeconds = 0.7;
}

void addPanelAndPieces(Builder& b) {
    const Folder g = Folder::Game;
    b.clip("Bubble Show", g, "three bubbles rising in pitch over a soft swoosh up", [](Rng& r) {
        return layers({{0, bubble(350, 0.1)},
                       {0.07, bubble(480, 0.1)},
                       {0.14, bubble(650, 0.1)},
                       {0, swoosh(r, 0.3, 600, 2200, 0.7), 0.25}});
    });
    // Bubble Show turned round: the pitches run from 650 down to 350 Hz, and a rise of 0.55, being
    // below 1, makes each bubble sink instead of jump up.
    b.clip("Bubble Hide", g, "three sinking bubbles over a soft swoosh down", [](Rng& r) {
        return layers({{0, bubble(650, 0.1, 0.55)},
                       {0.07, bubble(480, 0.1, 0.55)},
                       {0.14, bubble(350, 0.1, 0.55)},
                       {0, swoosh(r, 0.3, 2200, 600, 0.3), 0.25}});
    });
    b.clip("Pick Up Puzzle Piece from Bubble", g, "a bubble bursting with a tiny bell", [](Rng& r) {
        return layers(
            {{0, bubble(600, 0.08, 2.6)}, {0, pop(r, 900), 0.5}, {0.02, note(glockenspiel, "C7", 0.25, r)}});
    });
    b.last().maxSeconds = 0.5;
    b.clip("Pick Piece From Bubble", g, "a bubble bursting and a light wooden tock", [](Rng& r) {
        return layers({{0, bubble(520, 0.09)}, {0.01, woodBlock(1300, 0.1, 0.5, r)}});
    });
    b.clip("Pick Up Hay Piece From Bubble", g, "a bubble bursting and a rustle of straw", [](Rng& r) {
        return layers({{0, bubble(560, 0.08, 2.4)}, {0, straw(r, 0.18), 0.5}});
    });
    b.clip("Pick Up Tool", g, "a small metal clink and a bubble", [](Rng& r) {
        return layers({{0, clink(r, 1900), 0.6}, {0, bubble(480, 0.07), 0.6}});
    });
    b.last().maxSeconds = 0.5;
    b.clip("Pick Up Log", g, "a hollow wooden knock and a bubble", [](Rng& r) {
        return layers({{0, hollowKnock(r, 330, 0.06)}, {0, bubble(420, 0.08, 2), 0.5}});
    });
    b.clip("Pick", g, "a crop plopping out of the soil with a few crumbs", [](Rng& r) {
        return layers({{0, glide(700, 220, 0.07, 0.03)}, {0.02, soil(r, 0.25, 250), 0.5}});
    });
    b.clip("Picture Puzzle Success", g,
           "a click into place and two marimba notes up, a fifth apart, with sparkle", [](Rng& r) {
               return layers({{0, click(r, 2500, 0.6)},
                              {0, notes(marimba, {"C6", "G6"}, 0.08, 0.9, r)},
                              {0.1, sparkle(r, 0.4, 20, 96, 108), 0.25}});
           });
    b.last().maxSeconds = 1.0;
    b.clip("Picture Puzzle No Success", g, "a gentle falling boop and a low knock", [](Rng& r) {
        return layers({{0, glide(520, 300, 0.3, 0.12)}, {0, hollowKnock(r, 200, 0.05), 0.4}});
    });
    b.clip("Hang Tool Success", g, "a metal clink and two marimba notes up", [](Rng& r) {
        return layers({{0, clink(r, 2300), 0.7}, {0.03, notes(marimba, {"E6", "G6"}, 0.07, 0.8, r)}});
    });
    b.last().maxSeconds = 0.9;
    b.clip("Hang Tool Wrong", g, "a soft wobbly boing down and a low knock", [](Rng& r) {
        // The amplitude reaches zero exactly when the tone ends, at 0.32 s, so it stops without a
        // click. At 9 Hz that leaves time for about three wobbles.
        const Samples wobble = tone({.seconds = 0.32,
                                     .hz = Curve({{0, 330}, {0.3, 240}}, true),
                                     .amplitude = Curve({{0, 0}, {0.01, 1}, {0.25, 0.6}, {0.32, 0}}),
                                     .harmonics = {1, 0.2, 0.08},
                                     .vibratoHz = 9,
                                     .vibratoDepth = 0.04});
        return layers({{0, wobble}, {0, hollowKnock(r, 180, 0.05), 0.4}});
    });
    b.clip("Fix Unsuccessful", g, "two soft low marimba notes stepping down", [](Rng& r) {
        return layers({{0, notes(marimba, {"G4", "E4"}, 0.13, 0.8, r)}, {0, thud(r, 130, 0.12), 0.4}});
    });
    b.last().maxSeconds = 0.7;
    b.clip("Log Success", g, "a wooden knock and a marimba run up", [](Rng& r) {
        return layers(
            {{0, hollowKnock(r, 300, 0.07)}, {0.04, notes(marimba, {"C5", "E5", "G5"}, 0.06, 0.7, r)}});
    });
    b.last().maxSeconds = 0.9;
    b.clip("Log No Success", g, "a low wooden knock and a falling tone", [](Rng& r) {
        return layers({{0, hollowKnock(r, 220, 0.06)}, {0.03, glide(400, 260, 0.22, 0.08), 0.6}});
    });
}

void addFarmWork(Builder& b) {
    const Folder g = Folder::Game;
    b.clip("Put Fruit In Box", g, "a soft thump in a wooden box and a little bell", [](Rng& r) {
        return layers({{0, thud(r, 160, 0.15)},
                       {0, hollowKnock(r, 260, 0.05), 0.5},
                       {0.04, note(glockenspiel, "G6", 0.3, r)}});
    });
    b.last().maxSeconds = 0.6;
    // The box lands at 0.33 s, just before the 0.35 s swoosh ends, so the two join. The bounce
    // 0.12 s later is slightly higher, shorter and much softer.
    b.clip("Wood Box Show", g, "a swoosh, then a wooden box landing with a small bounce", [](Rng& r) {
        return layers({{0, swoosh(r, 0.35, 700, 2000, 0.7), 0.6},
                       {0.33, hollowKnock(r, 200, 0.08)},
                       {0.45, hollowKnock(r, 210, 0.05), 0.35}});
    });
    // Makes levelFor aim about 6 dB lower, at -22 dB instead of -16, because toDb(2) is 6.02.
    b.last().playVolume = 2;
    b.clip("Tool Show 1", g, "a swoosh up into three glockenspiel notes", [](Rng& r) {
        return layers({{0, swoosh(r, 0.3, 600, 2400, 0.7), 0.5},
                       {0.12, notes(glockenspiel, {"G5", "C6", "E6"}, 0.07, 0.6, r)}});
    });
    b.last().maxSeconds = 1.2;
    b.clip("Tool Show 2", g, "a swoosh up, two water bloops and three glockenspiel notes", [](Rng& r) {
        return layers({{0, swoosh(r, 0.3, 600, 2400, 0.7), 0.5},
                       {0.08, bubble(500, 0.1, 2), 0.5},
                       {0.16, bubble(700, 0.1, 2), 0.4},
                       {0.14, notes(glockenspiel, {"E6", "G6", "A6"}, 0.07, 0.6, r)}});
    });
    b.last().maxSeconds = 1.2;
    b.clip("Screwdriver", g,
           "two quick runs of ratchet ticks, a squeak of metal and a small clink as the screw seats",
           screwing);
    b.last().maxSeconds = 1.0;
    b.clip("Paint Brush", g, "four soft bristle swishes to and fro with a little wet smear", brushing);
    b.clip("Wheel Pump", g, "two pump strokes: a soft piston knock and a rush of air each", pumping);
    b.clip("Building", g, "seven hammer blows on wood, nail ring and thump, with a little dust", hammering);
    b.clip("Log Breaks", g, "a wooden crack and creak, then the two halves knocking down", logBreaking);
    b.clip("Tractor Starts_Pulls Away Long", g,
           "starter cranking, the engine catching, then a putt-putt that speeds up and fades away", tractor);
    b.clip("Baloon Opt 2", g, "a balloon burst: a short noise crack with a rubbery thump",
           [](Rng& r) { return reverb(burst(r), {.size = 0.5, .damping = 0.6, .wet = 0.12}); });
    // The last argument is the play volume: 3 lowers the target level by about 9.5 dB.
    b.loop("Watering Loop Dry", Kind::Effect,
           "seamless 2 s loop: fine drops pattering on dry soil, plinks and a soft stream", watering, 3);
    b.loop("Hand Sawing Log Loop Slow", Kind::Effect,
           "seamless 3 s loop: four saw strokes, push and pull, with sawdust", sawing);
}

void addStars(Builder& b) {
    const Folder g = Folder::Game;
    b.clip("Progress Bar Opt 1", g,
           "a one-second glockenspiel run up the pentatonic scale over a rising shimmer", [](Rng& r) {
               // The shimmer peaks at 0.9 s, which is when the eleventh and last bell starts (ten
               // steps of 0.09 s), so sweep and scale arrive together.
               Samples shimmer = noise({.seconds = 1.0,
                                        .hz = Curve({{0, 1200}, {1.0, 7000}}, true),
                                        .q = 1.5,
                                        .amplitude = swell(1.0, 0.9)},
                                       r);
               return layers({{0, notes(glockenspiel,
                                        {"C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"},
                                        0.09, 0.35, r)},
                              {0, shimmer, 0.3}});
           });
    b.last().maxSeconds = 1.6;
    // The three stars form a climb: two, three, then four bells, with sparkles of 0.6, 0.8 and 1.2
    // s. A change to one should keep that order.
    b.clip("First Star Opt 1", g, "two bells up with a sparkle", [](Rng& r) {
        return layers({{0, notes(glockenspiel, {"G6", "C7"}, 0.1, 0.9, r)},
                       {0, note(marimba, "C5", 0.5, r)},
                       {0.1, sparkle(r, 0.6, 25, 96, 108), 0.3}});
    });
    b.last().maxSeconds = 1.5;
    b.clip("Second Star Opt 1", g, "three bells up with a longer sparkle", [](Rng& r) {
        return layers({{0, notes(glockenspiel, {"E6", "G6", "C7"}, 0.09, 0.9, r)},
                       {0, note(marimba, "C5", 0.5, r)},
                       {0, note(marimba, "E5", 0.5, r)},
                       {0.1, sparkle(r, 0.8, 30, 96, 108), 0.35}});
    });
    b.last().maxSeconds = 1.8;
    b.clip("Third Star Opt 1", g, "four bells up into a marimba chord with a soft drum and a long sparkle",
           [](Rng& r) {
               // softKick takes its generator by non-const reference, so it needs a named object.
               // Drawing the seed also moves r on before the bells are made, so removing this line
               // would change the random numbers of the layers that use r.
               Rng drum(r.next());
               // Chord, drum and fourth bell start together: three steps of 0.08 s bring the run
               // to 0.24 s, and a spacing of 0.0 stacks the marimba notes there.
               return reverb(layers({{0, notes(glockenspiel, {"C6", "E6", "G6", "C7"}, 0.08, 0.9, r)},
                                     {0.24, notes(marimba, {"C4", "E4", "G4", "C5"}, 0.0, 0.6, r)},
                                     {0.24, softKick(0, 0, 0.6, drum), 0.6},
                                     {0.2, sparkle(r, 1.2, 35, 96, 110), 0.4}}),
                             {.size = 0.6, .damping = 0.5, .wet = 0.15});
           });
    b.last().maxSeconds = 2.5;
}

void addMusicAndAmbience(Builder& b) {
    // The two tunes take no arguments, so their recipes leave the generator unused. At 100 bpm a
    // beat is 0.6 s and 38.4 s is 64 whole beats; at 120 bpm the 32 s below are 64 beats too.
    // Whole beats keep the rhythm steady across the seam.
    b.loop(
        "Farm Gameplay Music", Kind::Music,
        "seamless 38.4 s loop, F major at 100 bpm: marimba tune, flute second half, harp eighths, soft bass, "
        "kick, shaker and wood block",
        [](Rng&) { return gameplayTune(); });
    b.loop("Farm Main Screen Music", Kind::Music,
           "seamless 32 s loop, G major at 120 bpm: flute tune with glockenspiel, marimba off-beats, bass, "
           "wood-block trot and shaker",
           [](Rng&) { return mainScreenTune(); });
    b.loop("Farm Gameplay BG", Kind::Ambience,
           "seamless 30 s loop: breeze and leaves, birdsong near and far, a distant cow and hen",
           farmBackground);
    b.loop("Hide and Seek BG ADD Layer", Kind::Ambience,
           "seamless 8 s loop: little feet pattering through grass with soft peeps", hideAndSeekLayer);
    b.loop("Night Time Loop", Kind::Ambience,
           "seamless 6 s loop: three crickets, a low wind and a far owl, softest at the seam", nightLoop);
}

void addEvents(Builder& b) {
    b.event("NegativeFeedback", {b.variants(
                                    "NegativeFeedback", 3, "a gentle 'uh-uh': soft low tones stepping down",
                                    [](Rng& r, int v) {
                                        // Variant numbers run from 0 to 2 here, and default stands
                                        // for the last one. A larger count would reuse its recipe
                                        // for the extra clips.
                                        switch (v) {
                                            case 0:
                                                return notes(marimba, {"E4", "C4"}, 0.14, 0.8, r);
                                            case 1:
                                                return layers({{0, glide(310, 280, 0.12, 0.08)},
                                                               {0.18, glide(280, 240, 0.14, 0.08)}});
                                            default:
                                                return layers({{0, hollowKnock(r, 240, 0.05)},
                                                               {0.12, hollowKnock(r, 200, 0.05)},
                                                               {0.05, glide(420, 300, 0.2, 0.07), 0.5}});
                                        }
                                    },
                                    0.6)});
    // Arrays named in a capture list are copied element by element, so the recipes keep the values
    // after this function returns. The count passed to variants must not exceed the number of
    // entries, as v is the index.
    const double fitPitches[] = {260, 300, 340};
    const char* sparklePairs[][2] = {{"C6", "G6"}, {"D6", "A6"}, {"E6", "C7"}};
    b.event("FixAssembleSuccessful",
            {b.variants("FixAssembleSuccessful", 3, "a wooden part thunking into place",
                        [fitPitches](Rng& r, int v) {
                            return layers({{0, hollowKnock(r, fitPitches[v], 0.06)},
                                           {0, click(r, 2000, 0.5)},
                                           {0, thud(r, 110, 0.12), 0.6}});
                        }),
             b.variants(
                 "FixAssembleSuccessful Sparkle", 3, "two bells up with a short sparkle",
                 [sparklePairs](Rng& r, int v) {
                     return layers(
                         {{0, notes(glockenspiel, {sparklePairs[v][0], sparklePairs[v][1]}, 0.07, 0.6, r)},
                          {0.05, sparkle(r, 0.35, 20, 96, 108), 0.2}});
                 },
                 1.0)});
    const char* hayNotes[][2] = {{"E5", "G5"}, {"G5", "C6"}, {"D5", "G5"}};
    b.event("HaySuccessNoChick",
            {b.variants(
                "HaySuccessNoChick", 3, "straw rustling into place, a soft thump and two marimba notes up",
                [hayNotes](Rng& r, int v) {
                    return layers({{0, straw(r, 0.25), 0.6},
                                   {0, thud(r, 140, 0.1), 0.5},
                                   {0.05, notes(marimba, {hayNotes[v][0], hayNotes[v][1]}, 0.07, 0.7, r)}});
                },
                0.9)});
    // Start and end of the falling tone in Hz, one row per variant; each falls by about a third.
    const double hayFalls[][2] = {{460, 300}, {420, 280}, {500, 340}};
    b.event("HayNoSuccess",
            {b.variants("HayNoSuccess", 3, "a short straw rustle and a soft falling tone",
                        [hayFalls](Rng& r, int v) {
                            return layers({{0, straw(r, 0.18), 0.5},
                                           {0.03, glide(hayFalls[v][0], hayFalls[v][1], 0.22, 0.08), 0.7}});
                        })});
    b.event("Rake",
            {b.variants(
                "Rake", 4, "rake tines scratching through soil: dense grains of noise, a soft hiss, pebbles",
                [](Rng& r, int v) {
                    // The variants grow longer and higher together: from 0.36 s and 1300 to 4550
                    // Hz for v = 0 up to 0.42 s and 1600 to 5600 Hz for v = 3.
                    const double seconds = 0.36 + 0.02 * v;
                    const double low = 1300 + 100 * v;
                    Samples out =
                        grains(r, {seconds, rate(700, swell(seconds, 0.4)), low, low * 3.5, 0.008, 2.5});
                    mixAt(out,
                          noise({.seconds = seconds,
                                 .filter = Biquad::Type::LowPass,
                                 .hz = 1500.0,
                                 .amplitude = swell(seconds, 0.5),
                                 .colour = Colour::Pink},
                                r),
                          0, 0.3);
                    // Pebbles are scattered at a rate of 12 per second, so about four fall in a
                    // stroke of 0.36 s.
                    mixAt(out,
                          scatter(
                              seconds, [](double) { return 12.0; }, r,
                              [](Rng& g, double) { return click(g, g.range(3000, 5000), 0.4); }),
                          0);
                    return mellow(out);
                },
                0, {1, 1.04, 0.96, 1.02})});
    b.event(
        "Sowing",
        {b.variants(
            "Sowing", 3, "a handful of seeds: tiny ticks, a light shower, a few pats on soil",
            [](Rng& r, int v) {
                const double seconds = 0.4 + 0.03 * v;
                Samples out = grains(r, {seconds, rate(220, swell(seconds, 0.3)), 2200, 6000, 0.003, 4});
                // Turned down before anything is mixed in, so the gains below apply next to the
                // softened ticks.
                scale(out, 0.6);
                mixAt(
                    out,
                    noise({.seconds = seconds, .hz = 3000.0, .q = 0.8, .amplitude = swell(seconds, 0.4)}, r),
                    0, 0.05);
                // Starts 0.1 s late but has the full length, so the pats on soil go on after the
                // shower of seeds has ended: to about 0.5 s when v is 0.
                mixAt(out, soil(r, seconds, 40), 0.1, 0.4);
                return mellow(out);
            },
            0, {1, 1.05, 0.95})});
    b.event("ChickFound", {b.variants("ChickFound", 3, "happy chick peeps, rising", [](Rng& r, int v) {
                // In each case the peeps step up in pitch, such as 3200, 3500 and 3900 Hz, and a
                // peep starts after the one before has had its time.
                switch (v) {
                    case 0:
                        return layers({{0, cheep(3300, 0.09)}, {0.14, cheep(3700, 0.09, 1.35)}});
                    case 1:
                        return layers({{0, cheep(3200, 0.07)},
                                       {0.08, cheep(3500, 0.07)},
                                       {0.16, cheep(3900, 0.07)},
                                       {0, pop(r, 800), 0.2}});
                    default:
                        return layers({{0, cheep(3400, 0.22, 1.45)}, {0.26, cheep(3800, 0.07, 1.2)}});
                }
            })});
    b.event("ChickJoinsGroup",
            {b.variants(
                "ChickJoinsGroup", 3, "a chick peep and a little bell",
                [](Rng& r, int v) {
                    switch (v) {
                        case 0:
                            return layers({{0, cheep(3500, 0.08)},
                                           {0.1, notes(glockenspiel, {"E6", "G6"}, 0.07, 0.4, r)}});
                        case 1:
                            return layers({{0, cheep(3300, 0.07)},
                                           {0.1, cheep(3600, 0.07)},
                                           {0.2, note(glockenspiel, "G6", 0.4, r)}});
                        default:
                            return layers({{0, cheep(3900, 0.12, 1.4)},
                                           {0.08, notes(marimba, {"G5", "C6"}, 0.06, 0.5, r)}});
                    }
                },
                0.8)});
    // One thud and one ring pitch per variant, kept in step: the highest thud goes with the
    // highest ring.
    const double shovelThuds[] = {120, 135, 110}, shovelRings[] = {1400, 1600, 1250};
    b.event("StickShovelInGround",
            {b.variants(
                "StickShovelInGround", 3, "a spade biting into soil: scrape, crunch, thump and a faint ring",
                [shovelThuds, shovelRings](Rng& r, int v) {
                    return layers(
                        {{0, click(r, 4000, 0.5)},
                         {0, grains(r, {0.12, rate(900, swell(0.12, 0.15)), 500, 3000, 0.008, 1.5}), 0.7},
                         {0, thud(r, shovelThuds[v], 0.14)},
                         {0, struck(shovelRings[v], {{1, 1, 0.06}, {2.4, 0.4, 0.04}}, 0.3), 0.18}});
                })});
    b.event("RemoveGround",
            {b.namedLikeEvent(
                b.variants("RemoveGround", 3,
                           "a spadeful of soil tossed aside: swish, crumbling, small clumps landing",
                           [](Rng& r, int v) {
                               Samples out = layers({{0, swoosh(r, 0.22, 500, 1400, 0.4), 0.35},
                                                     {0.05, soil(r, 0.4, 500), 0.6}});
                               // Two clumps, or three when v is 1, start at 0.2 s and follow 0.09
                               // s apart, each with a newly drawn pitch.
                               for (int clump = 0; clump < 2 + v % 2; ++clump)
                                   mixAt(out, thud(r, r.range(150, 220), 0.08), 0.2 + 0.09 * clump, 0.35);
                               return out;
                           }),
                "RemoveGround")});
    b.event("EndSession", {b.variants(
                               "EndSession", 3, "a short 'ta-da' fanfare: arpeggio up into a ringing chord",
                               [](Rng&, int v) { return fanfare(v); }, 2.5),
                           b.variants(
                               "EndSession Confetti", 2, "confetti poppers and a long sparkle",
                               [](Rng& r, int) {
                                   // The variant number is unused: both confetti clips run the
                                   // same recipe, so any difference between them comes from their
                                   // random draws.
                                   Samples out;
                                   for (int i = 0; i < 4; ++i)
                                       mixAt(out, pop(r, r.range(500, 900)), r.range(0, 0.3), 0.4);
                                   mixAt(out, sparkle(r, 1.0, 30, 96, 110), 0.05, 0.35);
                                   return out;
                               },
                               1.8)});
}

// The farmer's and the splash's characters, whatever language they speak.
Line farmerSays(const Voicebook& book, const std::string& text) {
    // The language changes just the base voice, and the caller supplies the text. Suffix, pitch,
    // speed and shift stay the same, which keeps him one character. A shift of 250 cents is two
    // and a half semitones, about 1.16 times the frequency.
    return {.text = text, .voice = book.voice + "+m3", .pitch = 60, .wordsPerMinute = 140, .shiftCents = 250};
}

Line splashSays(const Voicebook& book) {
    return {.text = book.rilo,
            .voice = book.voice + "+f2",
            .pitch = 80,
            .wordsPerMinute = 130,
            .shiftCents = 300};
}

// Every voice line in every language; the events name the shared lines, and the game swaps in
// the line of the child's language where it has one.
void addVoices(Builder& b, const Speaker& speaker) {
    for (const Voicebook& book : voicebooks()) {
        const auto say = [&](const std::string& name, Folder folder, const Line& line) {
            // The closure runs after this loop is over, so the scratch name and the line are
            // stored in it by value; speaker is held by reference and must still exist then. The
            // scratch name takes the language as a prefix, such as de_johnny_Hello, so that two
            // languages do not share one.
            b.clip(
                name, folder, Speaker::describe(line),
                [&speaker, scratch = book.language.empty() ? name : book.language + "_" + name, line](Rng&) {
                    return speaker.speak(scratch, line);
                },
                Kind::Voice);
            // Set after clip(), which does not take a language. Without it, clipFolder would put
            // the same line of different languages in one folder under one name.
            b.last().language = book.language;
        };
        say("RILO_Voice_8", Folder::Framework, splashSays(book));
        say("johnny_Hello", Folder::Game, farmerSays(book, book.hello));
        say("johnny_Woho", Folder::Game, farmerSays(book, book.woohoo));
        // Adds one numbered clip per text, counting from 1, and collects the names for the event.
        // texts can be any container with size() and an index.
        const auto lines = [&](const std::string& event, const auto& texts) {
            std::vector<Variant> variants;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::string name = event + " Opt " + std::to_string(i + 1);
                say(name, Folder::Game, farmerSays(book, texts[i]));
                variants.push_back({name});
            }
            // The event comes from the book without a language. It names as many lines as that
            // book has, so a further line in another language is stored but not named by the
            // event.
            if (book.language.empty()) b.event(event, {variants});
        };
        lines("JohnnySuccess", book.success);
        lines("JohnnyLetsStart", book.letsStart);
    }
}

}  // namespace

std::string_view folderPath(Folder folder) {
    return folder == Folder::Framework ? "RiloCore/Sound" : "Sound";
}

// With a language of de this gives Sound/de or RiloCore/Sound/de; clips without one stay in the
// shared folder.
std::string clipFolder(const ClipRecipe& clip) {
    const std::string shared(folderPath(clip.folder));
    return clip.language.empty() ? shared : shared + "/" + clip.language;
}

std::string resourcePath(const ClipRecipe& clip) {
    return clipFolder(clip) + "/" + clip.name;
}

std::string_view kindName(Kind kind) {
    // There is no default case, so compilers can warn when a Kind is added without a name. The
    // return below serves values outside the enum.
    switch (kind) {
        case Kind::Effect:
            return "effect";
        case Kind::Voice:
            return "voice";
        case Kind::Music:
            return "music";
        case Kind::Ambience:
            return "ambience";
    }
    return "";
}

// Effects aim for -16 dB, voices for slightly more, music and ambience for less so that they stay
// in the background. The play volume is then taken off in dB: an effect with 3 gets -16 - 9.5 =
// -25.5. Volumes below 1 count as 1, so they do not raise the level. The peak ceiling keeps its
// default.
Level levelFor(const ClipRecipe& clip) {
    double loudness = -16;
    if (clip.kind == Kind::Voice) loudness = -15;
    if (clip.kind == Kind::Music) loudness = -20;
    if (clip.kind == Kind::Ambience) loudness = -23;
    return {.loudnessDb = loudness - toDb(std::max(1.0, clip.playVolume))};
}

Library makeLibrary(const Speaker& speaker) {
    Library library;
    Builder builder(library);
    // The order of these calls is the order of the clips in the Library. The builder refers to the
    // local library but the recipes do not, so they stay valid when the library is returned.
    addFramework(builder);
    addPanelAndPieces(builder);
    addFarmWork(builder);
    addStars(builder);
    addMusicAndAmbience(builder);
    addEvents(builder);
    addVoices(builder, speaker);
    return library;
}

}  // namespace soundgen
