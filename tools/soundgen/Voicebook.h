#pragma once
// What the farmer and the splash say, in every language the game shows: words a grown-up of that
// language would say to cheer a small child, not translations of the English lines.

#include <array>
#include <string>
#include <vector>

namespace soundgen {

struct Voicebook {
    // The folder beside the shared clips ("Sound/<language>"); empty for the shared lines.
    std::string language;
    // espeak-ng's voice for the language; the characters add their own variant.
    std::string voice;
    // Some texts are spelled for the synthesizer rather than for a reader (Hebrew without the
    // marks espeak-ng spells out, Arabic with its vowels, Japanese kana as pronounced).
    std::string rilo, hello, woohoo;
    std::array<std::string, 4> success;    // "JohnnySuccess Opt 1".."Opt 4"
    std::array<std::string, 3> letsStart;  // "JohnnyLetsStart Opt 1".."Opt 3"
};

// The shared (English) book first, then one per translated language.
const std::vector<Voicebook>& voicebooks();

}  // namespace soundgen
