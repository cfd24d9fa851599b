/*
 * Makes spoken lines by running two outside programs one after the other. speak has espeak-ng
 * write a WAV file to the scratch folder, has sox turn it into a second one, and reads that back
 * as samples. run starts each program and waits for it, so the second step finds the first file
 * complete. A failure at any step becomes an exception that names the clip.
 */
#include "Voice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>

#include "Wav.h"

extern char** environ;

namespace soundgen {
namespace {

// Trims the silence espeak leaves at both ends, takes the edge off the buzz with a little
// chorus, places the voice in a small warm room and evens its level.
std::vector<std::string> effects(const Line& line) {
    // The order matters. silence trims from the front only, so the sound is reversed, trimmed and
    // turned back to reach its end. norm comes last, to set the level after the other effects. The
    // output rate must equal kSampleRate, or readWav returns nothing and speak throws.
    return {"rate",
            "-v",
            "48k",
            "silence",
            "1",
            "0.02",
            "1%",
            "reverse",
            "silence",
            "1",
            "0.02",
            "1%",
            "reverse",
            "highpass",
            "110",
            "pitch",
            std::to_string(line.shiftCents),
            "equalizer",
            "2800",
            "1.5q",
            "2",
            "lowpass",
            "9000",
            "chorus",
            "0.8",
            "0.85",
            "40",
            "0.3",
            "0.25",
            "2",
            "-t",
            "reverb",
            "18",
            "60",
            "25",
            "100",
            "0",
            "-6",
            "channels",
            "1",
            "pad",
            "0.02",
            "0.05",
            "norm",
            "-3"};
}

}  // namespace

// The list must not be empty, and its first entry must be a path, as posix_spawn does not search
// PATH. Returns -1 when the program cannot be started or is ended by a signal.
int run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Speaker::Speaker(std::filesystem::path espeak, std::filesystem::path sox, std::filesystem::path scratch)
    : _espeak(std::move(espeak)), _sox(std::move(sox)), _scratch(std::move(scratch)) {
    std::filesystem::create_directories(_scratch);
}

Samples Speaker::speak(const std::string& clipName, const Line& line) const {
    // Calls that run at once need different clip names, since both scratch files are named after
    // the clip.
    const auto spoken = _scratch / (clipName + ".spoken.wav");
    const auto shaped = _scratch / (clipName + ".wav");
    // The widest pitch range makes a plain statement sound like a cheerful exclamation.
    const std::string ssml = "<speak><prosody range=\"x-high\">" + line.text + "</prosody></speak>";
    // -m makes espeak-ng read the markup. The text goes in unescaped, so it must be valid inside
    // SSML.
    if (run({_espeak.string(), "-m", "-v", line.voice, "-p", std::to_string(line.pitch), "-s",
             std::to_string(line.wordsPerMinute), "-w", spoken.string(), ssml}) != 0)
        throw std::runtime_error("espeak-ng failed for " + clipName);
    // -D turns dither off and -R keeps sox's random numbers the same from run to run, so equal
    // input gives equal output.
    std::vector<std::string> sox{_sox.string(), "-D", "-R", spoken.string(), "-b", "16", shaped.string()};
    for (const std::string& e : effects(line)) sox.push_back(e);
    if (run(sox) != 0) throw std::runtime_error("sox failed for " + clipName);
    auto samples = readWav(shaped);
    if (!samples || samples->empty()) throw std::runtime_error("no voice for " + clipName);
    return *samples;
}

std::string Speaker::describe(const Line& line) {
    // Written by hand, so it has to follow changes to the commands in speak and to the effects
    // chain.
    return "\"" + line.text + "\" spoken by espeak-ng (" + line.voice + ", pitch " +
           std::to_string(line.pitch) + ", " + std::to_string(line.wordsPerMinute) +
           " wpm, widest pitch range), shifted " + std::to_string(line.shiftCents) +
           " cents, chorus and small-room reverb with sox";
}

}  // namespace soundgen
