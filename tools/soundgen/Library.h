#pragma once
// Every clip of the game with the recipe that makes it, and the sound events built on them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Dsp.h"
#include "Levels.h"
#include "Voice.h"

namespace soundgen {

enum class Folder { Framework, Game };
std::string_view folderPath(Folder folder);  // the resource folder the game loads it from

enum class Kind { Effect, Voice, Music, Ambience };
std::string_view kindName(Kind kind);

struct ClipRecipe {
    std::string name;
    Folder folder;
    Kind kind;
    std::string made;  // how, in a few words
    std::function<Samples(Rng&)> make;
    bool loop = false;
    double playVolume = 1;  // the volume the game plays it at
    double maxSeconds = 0;  // where a long ring is faded out; 0 lets it ring out
    // A voice line in one language sits in its folder below the shared one; empty: shared.
    std::string language;
};

// Where the game finds the clip: "Sound/Pop", "Sound/he/JohnnySuccess Opt 1".
std::string clipFolder(const ClipRecipe& clip);
std::string resourcePath(const ClipRecipe& clip);

// The loudness a clip is brought to: effects and voices alike, music and beds lower; a clip the
// game plays louder than 1 is made that much quieter, so that it sounds as loud as the rest.
Level levelFor(const ClipRecipe& clip);

struct Variant {
    std::string clip;
    double volume = 1;
    double pitch = 1;
};

// Every call plays one variant of each collection at once, the variants of a collection in turn.
struct SoundEvent {
    std::string name;
    std::vector<std::vector<Variant>> collections;
};

struct Library {
    std::vector<ClipRecipe> clips;
    std::vector<SoundEvent> events;
};

Library makeLibrary(const Speaker& speaker);

}  // namespace soundgen
