// The sound library as the build leaves it: every clip the tables name is a sound file in the
// build tree, sounds right at its edges and seams, and sits at the library's one loudness.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "WavReader.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSampleRate = 48000;
constexpr double kFullScale = 32768.0;

// An unset variable gives an empty path, since a path cannot be built from a null pointer.
fs::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

// The environment wins over the path compiled in.
fs::path buildTree() {
    const fs::path fromTest = fromEnvironment("FARM_BINARY_DIR");
    return fromTest.empty() ? fs::path(FARM_BUILD_TREE) : fromTest;
}

// A missing or malformed file gives a discarded value instead of an exception, so TablesAreThere
// can report it as a failed expectation.
nlohmann::json readJson(const fs::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
}

// One manifest entry together with the samples read for it. When the file cannot be read, wav
// stays empty, so tests look at samples.empty() first where that matters.
struct Clip {
    std::string name;
    std::string folder;
    std::string language;  // empty for a shared clip
    double seconds;
    std::string kind;
    bool loop;
    double playVolume;
    WavFile wav;
};

// Decibels relative to full scale: 32768 gives 0 and 16384 about -6. The floor keeps the logarithm
// finite for silence, which comes out near -270.
double dbfs(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9) / kFullScale);
}

// Covers the samples from `from` up to but not including `to`. An empty range is divided by 1 and
// reads as silence instead of NaN.
double rmsDb(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return dbfs(std::sqrt(sum / double(std::max<std::size_t>(1, to - from))));
}

// RMS of the parts that sound: 20 ms blocks within 20 dB of the loudest one.
double loudnessDb(const std::vector<std::int16_t>& s) {
    // 960 samples. The last block may be shorter but weighs as much as a full one. The clip must
    // hold at least one sample, or there is no loudest block to take.
    const std::size_t block = kSampleRate / 50;
    std::vector<double> levels;
    for (std::size_t at = 0; at < s.size(); at += block)
        levels.push_back(rmsDb(s, at, std::min(s.size(), at + block)));
    // The gate keeps pauses and fading tails from pulling the level down. Blocks at -15, -20 and
    // -50 dB put it at -35, so only the first two count.
    const double gate = *std::max_element(levels.begin(), levels.end()) - 20;
    double power = 0;
    int counted = 0;
    for (const double level : levels)
        if (level >= gate) power += std::pow(10.0, level / 10), ++counted;
    // The mean is taken over power, not decibels: -15 and -20 dB average to about -16.8. The
    // loudest block always passes its own gate, so counted is at least 1.
    return 10 * std::log10(power / counted);
}

// Loads the event table and the clip manifest once for the whole suite and keeps them in
// function-local statics that the tests share. A missing or unreadable manifest leaves the clip
// list empty instead of stopping the setup.
class SoundLibrary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const fs::path settings = fromEnvironment("FARM_SOURCE_DIR") / "assets/settings";
        events() = readJson(settings / "audio_events.json");
        const nlohmann::json manifest = readJson(settings / "sound_clips.json");
        if (!manifest.contains("clips")) return;
        for (const auto& entry : manifest["clips"]) {
            // Absent fields take these defaults, so an incomplete entry still gets into the list
            // and fails the tests that check it.
            Clip clip{entry.value("name", ""),        entry.value("folder", ""),
                      entry.value("language", ""),    entry.value("seconds", 0.0),
                      entry.value("kind", ""),        entry.value("loop", false),
                      entry.value("playVolume", 1.0), {}};
            // A clip without a readable file is kept with no samples, so the length test can name
            // it.
            if (auto wav = readWavFile(soundFile(clip.folder, clip.name))) clip.wav = std::move(*wav);
            clips().push_back(std::move(clip));
        }
    }

    // Folder "Sound" and name "Pick" give assets/Sound/Pick.wav under the build tree. The listing
    // test relies on this form when it compares paths.
    static fs::path soundFile(const std::string& folder, const std::string& name) {
        return buildTree() / "assets" / folder / (name + ".wav");
    }
    static std::vector<Clip>& clips() {
        static std::vector<Clip> all;
        return all;
    }
    static nlohmann::json& events() {
        static nlohmann::json table;
        return table;
    }
    // The shared clip of the name, or its line in the language.
    static const Clip* find(const std::string& name, const std::string& language = "") {
        // The returned pointer refers into clips(), which does not change after the setup. With
        // the default empty language only shared clips match.
        for (const Clip& clip : clips())
            if (clip.name == name && clip.language == language) return &clip;
        return nullptr;
    }
    static bool isSharedFolder(const std::string& folder) {
        return folder == "RiloCore/Sound" || folder == "Sound";
    }
};

// Several tests below loop over the tables and would pass on empty ones, so their presence is
// checked here.
TEST_F(SoundLibrary, TablesAreThere) {
    ASSERT_FALSE(fromEnvironment("FARM_SOURCE_DIR").empty());
    EXPECT_GT(clips().size(), 0u) << "sound_clips.json is missing or holds no clips";
    EXPECT_TRUE(events().is_object() && !events().empty()) << "audio_events.json is missing or empty";
}

TEST_F(SoundLibrary, EveryListedClipIsAMonoWavOfItsListedLength) {
    std::set<std::string> paths;
    for (const Clip& clip : clips()) {
        SCOPED_TRACE(clip.folder + "/" + clip.name);
        // The insertion reports false when the same folder and name came up before.
        EXPECT_TRUE(paths.insert(clip.folder + "/" + clip.name).second) << "listed twice";
        if (clip.language.empty()) {
            EXPECT_TRUE(isSharedFolder(clip.folder)) << clip.folder;
        } else {
            // A language clip must sit directly under a shared folder, in one named after its
            // language: "Sound/fr" fits a clip whose language is "fr" but not one whose language
            // is "de".
            const std::string shared = fs::path(clip.folder).parent_path().string();
            EXPECT_TRUE(isSharedFolder(shared) && clip.folder == shared + "/" + clip.language) << clip.folder;
            EXPECT_EQ(clip.language.size(), 2u) << "the game knows a language folder by its two letters";
        }
        // This assertion ends the whole test at the first unreadable clip, so the format checks
        // below do not run on an empty WAV.
        ASSERT_FALSE(clip.wav.samples.empty()) << "no readable WAV at " << soundFile(clip.folder, clip.name);
        EXPECT_EQ(clip.wav.channels, 1);
        EXPECT_EQ(clip.wav.sampleRate, kSampleRate);
        // The tolerance of 0.02 s is 960 samples at 48 kHz.
        EXPECT_NEAR(clip.wav.seconds(), clip.seconds, 0.02)
            << "the manifest is out of date: build farm_sound_tables";
        EXPECT_GE(clip.wav.seconds(), 0.05);
        EXPECT_LE(clip.wav.seconds(), 60.0);
    }
}

// The reverse of the test above: it goes from the files on disk back to the manifest, so a sound
// left behind after its entry was removed is caught.
TEST_F(SoundLibrary, TheSoundFoldersHoldNothingUnlisted) {
    std::set<fs::path> listed;
    for (const Clip& clip : clips()) listed.insert(soundFile(clip.folder, clip.name));
    for (const std::string folder : {"RiloCore/Sound", "Sound"}) {
        const fs::path dir = buildTree() / "assets" / folder;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        // The walk is recursive to reach the language folders. Paths are compared as written, so
        // dir has to be built the same way as soundFile builds its paths.
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file())
                EXPECT_TRUE(listed.count(entry.path())) << entry.path() << " is not in sound_clips.json";
    }
}

// A child who cannot read hears the farmer in the language the game shows.
TEST_F(SoundLibrary, EveryVoiceLineIsSpokenInEveryTranslatedLanguage) {
    const nlohmann::json countries = readJson(fromEnvironment("FARM_SOURCE_DIR") /
                                              "assets/RiloCore/Localization/supported_countries.json");
    // Holds bare language codes: the prefix is cut from the key, so "localizedText_fr" becomes
    // "fr".
    std::set<std::string> languages;
    for (const auto& entry : countries.value("entries", nlohmann::json::array()))
        for (const auto& language : entry["languages"].value("supportedLanguages", nlohmann::json::array()))
            if (language.value("isLocalaized", false))
                languages.insert(
                    language.value("languageKey", "").substr(std::string("localizedText_").size()));
    ASSERT_GE(languages.size(), 9u) << "the country table lists the translated languages";
    languages.erase("en");  // the shared lines are English
    // Starts from the shared voice lines and looks up each one in each language. A translated line
    // that has no shared original is not noticed here.
    for (const Clip& line : clips()) {
        if (line.kind != "voice" || !line.language.empty()) continue;
        for (const std::string& language : languages) {
            SCOPED_TRACE(line.name + " in " + language);
            const Clip* spoken = find(line.name, language);
            ASSERT_NE(spoken, nullptr);
            EXPECT_EQ(spoken->kind, "voice");
            // The translation must lie one level below the folder of its original, such as
            // "Sound/fr" for a line in "Sound".
            EXPECT_EQ(fs::path(spoken->folder).parent_path().string(), line.folder);
        }
    }
}

TEST_F(SoundLibrary, PeaksStayBelowMinusOneDecibel) {
    for (const Clip& clip : clips()) {
        const auto& s = clip.wav.samples;
        int peak = 0;
        // Widened to int before abs, because 32768, the magnitude of the lowest sample, does not
        // fit in 16 bits.
        for (const std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        // -0.95 dB corresponds to a peak of about 29370. A clip without samples has peak 0 and
        // passes here.
        EXPECT_LT(dbfs(peak), -0.95) << clip.name;
    }
}

// Effects and voices sound equally loud once the game's own volume is applied; music is a
// little lower and the beds lower still.
TEST_F(SoundLibrary, ClipsShareOneLoudness) {
    // Lowest and highest level allowed for each kind, in dB, both ends included. A clip of a new
    // kind fails the test until the kind gets a range here.
    const std::map<std::string, std::pair<double, double>> range{
        {"effect", {-19, -13}}, {"voice", {-18, -12}}, {"music", {-23, -17}}, {"ambience", {-27, -19}}};
    for (const Clip& clip : clips()) {
        if (clip.wav.samples.empty()) continue;
        ASSERT_TRUE(range.count(clip.kind)) << clip.name << " has kind " << clip.kind;
        const auto [low, high] = range.at(clip.kind);
        // A playVolume above 1 counts as gain: 2.0 adds about 6 dB, so a clip measured at -20 is
        // judged at -14. Lower volumes count as 1, which leaves the measured level as it is.
        const double heard = loudnessDb(clip.wav.samples) + 20 * std::log10(std::max(1.0, clip.playVolume));
        EXPECT_GE(heard, low) << clip.name;
        EXPECT_LE(heard, high) << clip.name;
    }
}

TEST_F(SoundLibrary, OneShotsStartAndEndInSilence) {
    for (const Clip& clip : clips()) {
        const auto& s = clip.wav.samples;
        // Loops are left out because their end runs into their start; LoopsAreSeamless judges
        // them.
        if (clip.loop || s.empty()) continue;
        // 330 is about one percent of full scale, near -40 dB.
        EXPECT_LT(std::abs(int(s.front())), 330) << clip.name << " starts with a click";
        EXPECT_LT(std::abs(int(s.back())), 330) << clip.name << " ends with a click";
    }
}

// How much the samples just after the seam surprise a linear predictor that has heard the
// samples just before it, against how much the clip surprises it anywhere (99.9th percentile).
// The predictor is fitted to the whole loop (autocorrelation, Levinson-Durbin); a cut in a
// ringing note or a step in a noise bed stands out, a new note on the beat does not.
double seamSurprise(const std::vector<std::int16_t>& s) {
    constexpr int order = 16;
    const std::size_t n = s.size();
    // Reads the clip as a ring. Adding n before subtracting keeps the unsigned index from
    // wrapping: with n 48000, one sample back from 0 is 47999, the last one. This is how the
    // history of the first samples comes from the end of the loop.
    const auto at = [&](std::size_t i, std::size_t back) { return double(s[(i + n - back) % n]); };
    std::vector<double> r(order + 1, 0.0);
    for (int k = 0; k <= order; ++k)
        for (std::size_t i = 0; i < n; ++i) r[k] += at(i, 0) * at(i, k);
    // Raises the zero-lag term by a hundredth of a percent, which keeps the prediction error from
    // falling to zero on a very regular loop, where the recursion would then divide by it.
    r[0] *= 1.0001;
    std::vector<double> a(order + 1, 0.0);
    a[0] = 1;
    double error = r[0];
    // Each pass extends the predictor by one coefficient: k comes from what the current predictor
    // leaves unexplained at lag i, and the earlier coefficients are then corrected with it.
    for (int i = 1; i <= order; ++i) {
        double acc = r[i];
        for (int j = 1; j < i; ++j) acc += a[j] * r[i - j];
        const double k = -acc / error;
        // The update mixes a[j] with a[i - j], so it has to read a copy; done in place, the later
        // half would use values already changed.
        const std::vector<double> previous = a;
        for (int j = 1; j < i; ++j) a[j] = previous[j] + k * previous[i - j];
        a[i] = k;
        // The error shrinks with each pass: a k of -0.9 leaves 0.19 of it.
        error *= 1 - k * k;
    }
    std::vector<double> residual(n);
    // With a[0] equal to 1, the sum is the sample minus its prediction from the 16 before it.
    for (std::size_t i = 0; i < n; ++i) {
        double e = at(i, 0);
        for (int j = 1; j <= order; ++j) e += a[j] * at(i, j);
        residual[i] = std::fabs(e);
    }
    // The first 16 residuals are exactly those whose history reaches back across the seam. They
    // must be read before nth_element reorders the vector.
    const double atSeam = *std::max_element(residual.begin(), residual.begin() + order);
    // For 48000 samples this picks index 47952, leaving 47 residuals at or above it, so a few
    // sharp attacks do not set the scale.
    std::nth_element(residual.begin(), residual.begin() + n * 999 / 1000, residual.end());
    // The floor of 1 keeps a very quiet loop from turning tiny residuals into a large ratio.
    return atSeam / std::max(residual[n * 999 / 1000], 1.0);
}

// The last sample flows into the first, and nothing is cut off there: what rings before the seam
// still rings after it (a new note may start there, so it may grow louder, but not suddenly quieter).
TEST_F(SoundLibrary, LoopsAreSeamless) {
    for (const Clip& clip : clips()) {
        const auto& s = clip.wav.samples;
        // Loops under one second are not judged, and neither are unreadable clips, which have no
        // samples.
        if (!clip.loop || s.size() < kSampleRate) continue;
        SCOPED_TRACE(clip.name);
        // The largest residual at the seam must be under half of the clip's 99.9th percentile.
        EXPECT_LT(seamSurprise(s), 0.5);
        // 2400 samples, or 50 ms. A loop that ends at -20 dB must start at -26 or louder; a louder
        // start passes.
        const std::size_t window = kSampleRate / 20;
        EXPECT_GE(rmsDb(s, 0, window), rmsDb(s, s.size() - window, s.size()) - 6.0);
    }
}

// The names the game plays, each in the folder the game loads it from, and the loops it plays
// looping.
TEST_F(SoundLibrary, EveryClipTheGamePlaysIsThere) {
    struct Wanted {
        const char* name;
        const char* folder;
        // False means the loop flag is not checked, not that the clip must be a one-shot.
        bool loop = false;
    };
    const Wanted wanted[] = {
        {"01_Cubes", "RiloCore/Sound"},
        {"02_Meow", "RiloCore/Sound"},
        {"02_LogoMusic", "RiloCore/Sound"},
        {"03_Blink", "RiloCore/Sound"},
        {"04_Leap", "RiloCore/Sound"},
        {"05_KittenPeeks", "RiloCore/Sound"},
        {"06_LogoBells", "RiloCore/Sound"},
        {"RILO_Voice_8", "RiloCore/Sound"},
        {"Select Scene", "RiloCore/Sound"},
        {"Swipe Left", "RiloCore/Sound"},
        {"Swipe Right", "RiloCore/Sound"},
        {"Window Open", "RiloCore/Sound"},
        {"Window Close", "RiloCore/Sound"},
        {"PopUp Show", "RiloCore/Sound"},
        {"PopUp Hide", "RiloCore/Sound"},
        {"Bubble Show", "Sound"},
        {"Bubble Hide", "Sound"},
        {"Pick Up Puzzle Piece from Bubble", "Sound"},
        {"Picture Puzzle Success", "Sound"},
        {"Picture Puzzle No Success", "Sound"},
        {"Farm Gameplay Music", "Sound", true},
        {"Farm Gameplay BG", "Sound", true},
        {"Farm Main Screen Music", "Sound", true},
        {"Hide and Seek BG ADD Layer", "Sound", true},
        {"Night Time Loop", "Sound"},
        {"Progress Bar Opt 1", "Sound"},
        {"First Star Opt 1", "Sound"},
        {"Second Star Opt 1", "Sound"},
        {"Third Star Opt 1", "Sound"},
        {"Pick Up Tool", "Sound"},
        {"Hang Tool Success", "Sound"},
        {"Hang Tool Wrong", "Sound"},
        {"Pick Piece From Bubble", "Sound"},
        {"Fix Unsuccessful", "Sound"},
        {"Building", "Sound"},
        {"Pick Up Hay Piece From Bubble", "Sound"},
        {"Pick Up Log", "Sound"},
        {"Log Success", "Sound"},
        {"Log No Success", "Sound"},
        {"Pick", "Sound"},
        {"Put Fruit In Box", "Sound"},
        {"Wood Box Show", "Sound"},
        {"Tool Show 1", "Sound"},
        {"Tool Show 2", "Sound"},
        {"Watering Loop Dry", "Sound"},
        {"Tractor Starts_Pulls Away Long", "Sound"},
        {"Hand Sawing Log Loop Slow", "Sound"},
        {"Log Breaks", "Sound"},
        {"RemoveGround", "Sound"},
        {"johnny_Hello", "Sound"},
        {"johnny_Woho", "Sound"},
        {"Baloon Opt 2", "Sound"},
    };
    for (const Wanted& w : wanted) {
        const Clip* clip = find(w.name);
        // Ends the test at the first missing name, since the lines below dereference clip.
        ASSERT_NE(clip, nullptr) << w.name << " is not in the library";
        EXPECT_EQ(clip->folder, w.folder) << w.name;
        if (w.loop) {
            EXPECT_TRUE(clip->loop) << w.name << " is played looping but is not made as a loop";
        }
    }
}

// Checks only that the names exist; what each event holds is tested below.
TEST_F(SoundLibrary, EveryEventTheGamePlaysIsThere) {
    for (const char* name :
         {"NegativeFeedback", "JohnnySuccess", "FixAssembleSuccessful", "HaySuccessNoChick", "HayNoSuccess",
          "Rake", "Sowing", "ChickFound", "ChickJoinsGroup", "StickShovelInGround", "RemoveGround",
          "EndSession", "JohnnyLetsStart"})
        EXPECT_TRUE(events().contains(name)) << name;
}

// Each collection steps through two to four distinct clips of the library, each at a sane
// volume and pitch.
TEST_F(SoundLibrary, EventVariantsAreDistinctClipsOfTheLibrary) {
    for (const auto& [name, event] : events().items()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(event.contains("simultaneousConfigs"));
        ASSERT_FALSE(event["simultaneousConfigs"].empty());
        for (const auto& collection : event["simultaneousConfigs"]) {
            const auto& steps = collection.value("stepConfigs", nlohmann::json::array());
            EXPECT_GE(steps.size(), 2u);
            EXPECT_LE(steps.size(), 4u);
            std::set<std::string> distinct;
            for (const auto& step : steps) {
                const std::string clip = step.value("audioClipId", "");
                // Looked up without a language, so a step has to name a shared clip.
                EXPECT_NE(find(clip), nullptr) << clip << " is not in the library";
                distinct.insert(clip);
                // A missing volume or pitch reads as 0 and fails its lower bound.
                EXPECT_GT(step.value("volume", 0.0), 0.0) << clip;
                EXPECT_LE(step.value("volume", 0.0), 1.0) << clip;
                EXPECT_GE(step.value("pitch", 0.0), 0.5) << clip;
                EXPECT_LE(step.value("pitch", 0.0), 2.0) << clip;
            }
            // A repeated clip makes the set smaller than the list: steps A, B, A give 2 against 3.
            EXPECT_EQ(distinct.size(), steps.size());
            for (auto a = distinct.begin(); a != distinct.end(); ++a)
                for (auto b = std::next(a); b != distinct.end(); ++b)
                    if (find(*a) && find(*b)) {
                        // Compares the samples themselves, so one recording stored under two names
                        // is caught. Each pair is compared once, and names not in the library are
                        // skipped because they were reported above.
                        EXPECT_NE(find(*a)->wav.samples, find(*b)->wav.samples)
                            << *a << " and " << *b << " sound the same";
                    }
        }
    }
}

}  // namespace
