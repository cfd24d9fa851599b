// Every clip and sound event that the game's code names is in the sound library. The names are
// collected from the sources themselves, so a new call with a misspelt or missing sound fails here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path SourceDir() {
    const char* dir = std::getenv("FARM_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(FARM_SOURCE_TREE);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Names found in the game's sources by the shapes sound names take there.
struct NamedInCode {
    std::set<std::string> clips;
    std::set<std::string> events;
};

NamedInCode CollectFromSources() {
    // A literal first argument of a play call, a literal clip resource path, or a literal given to
    // a field or constant whose name ends by saying it is one sound (SHOW_SOUND, closeSoundName).
    static const std::regex play(R"re(\b(Play|PlayDelayed|PlayEvent|PlayConfingEvent)\s*\(\s*"([^"]+)")re");
    static const std::regex clipPath(
        R"re(Load<\s*(?:engine::)?AudioClip\s*>\s*\(\s*"(?:RiloCore/)?Sound/([^"]+)")re");
    static const std::regex named(R"re(\b\w*(?:Sound|Clip|Music)(?:Name|Id)?\s*(?:=|\{)\s*"([^"]+)")re",
                                  std::regex::icase);
    static const std::regex eventNamed(R"re(\b\w*Event(?:Name)?\s*(?:=|\{)\s*"([^"]+)")re",
                                       std::regex::icase);
    NamedInCode found;
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir() / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        // The sound machinery itself names no sounds of the game.
        if (entry.path().string().find("/src/engine/") != std::string::npos) continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), play), end; it != end; ++it) {
            const std::string call = (*it)[1];
            (call == "PlayEvent" || call == "PlayConfingEvent" ? found.events : found.clips).insert((*it)[2]);
        }
        for (std::sregex_iterator it(text.begin(), text.end(), clipPath), end; it != end; ++it)
            found.clips.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it) {
            const std::string name = (*it)[1];
            if (name.find('/') == std::string::npos) found.clips.insert(name);  // folders are not clips
        }
        for (std::sregex_iterator it(text.begin(), text.end(), eventNamed), end; it != end; ++it) {
            found.events.insert((*it)[1]);
        }
    }
    return found;
}

nlohmann::json ReadJson(const fs::path& path) {
    return nlohmann::json::parse(ReadFile(path), nullptr, /*allow_exceptions=*/false);
}

TEST(SoundNamesInCode, EveryClipAndEventTheCodeNamesIsInTheLibrary) {
    const fs::path settings = SourceDir() / "assets" / "settings";
    const auto clips = ReadJson(settings / "sound_clips.json");
    const auto events = ReadJson(settings / "audio_events.json");
    ASSERT_TRUE(clips.is_object() && events.is_object());
    std::set<std::string> library;
    for (const auto& clip : clips["clips"]) library.insert(clip["name"].get<std::string>());

    const NamedInCode named = CollectFromSources();
    EXPECT_FALSE(named.clips.empty()) << "the collector found no sound names: is the source tree there?";
    for (const auto& clip : named.clips)
        EXPECT_TRUE(library.count(clip)) << "clip \"" << clip << "\" is not in the library";
    for (const auto& event : named.events)
        EXPECT_TRUE(events.contains(event)) << "event \"" << event << "\" is not in the table";
}

TEST(SoundNamesInCode, EveryClipTheSettingsNameIsInTheLibrary) {
    const fs::path settings = SourceDir() / "assets" / "settings";
    const auto clips = ReadJson(settings / "sound_clips.json");
    const auto extra = ReadJson(settings / "extra_settings.json");
    ASSERT_TRUE(clips.is_object() && extra.is_object());
    std::set<std::string> library;
    for (const auto& clip : clips["clips"]) library.insert(clip["name"].get<std::string>());
    ASSERT_TRUE(extra.contains("defaultCloseWindowSound"));
    EXPECT_TRUE(library.count(extra["defaultCloseWindowSound"].get<std::string>()));
}

}  // namespace
