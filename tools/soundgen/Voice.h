#pragma once
// Spoken lines: espeak-ng says the words, sox makes the voice warmer and rounder.

#include <filesystem>
#include <string>
#include <vector>

#include "Dsp.h"

namespace soundgen {

struct Line {
    std::string text;
    std::string voice;  // espeak-ng voice and variant
    int pitch;          // espeak-ng base pitch, 0..99
    int wordsPerMinute;
    int shiftCents;  // sox pitch shift after speaking: a younger, brighter character
};

class Speaker {
  public:
    Speaker(std::filesystem::path espeak, std::filesystem::path sox, std::filesystem::path scratch);
    // Throws when a tool is missing or fails: a voice line is never silently left out.
    Samples speak(const std::string& clipName, const Line& line) const;
    // The tool chain in words, for the manifest.
    static std::string describe(const Line& line);

  private:
    std::filesystem::path _espeak, _sox, _scratch;
};

// Runs a program with its arguments (no shell); its exit status.
int run(const std::vector<std::string>& arguments);

}  // namespace soundgen
