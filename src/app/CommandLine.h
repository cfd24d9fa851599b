#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
    std::string file;
    std::optional<double> atSeconds;  // none: after the run
};

// Everything the program can be told on its command line.
struct Options {
    bool help = false;
    bool headless = false;
    bool autoplay = false;
    bool fixedDt = false;
    bool mute = false;
    bool kiosk = false;  // full screen, and leaving it or the game asks the parental gate
    bool cardPreview = false;
    bool validateLocalization = false;
    std::string scene;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::optional<unsigned long long> seed;
    int screenWidth = 1920;
    int screenHeight = 1080;
    bool screenGiven = false;
    std::optional<bool> fullScreen;  // --fullscreen or --windowed; none: as last time
    std::string dataDir;
    std::string lang;
    std::string region;
    std::string platform = "android";
    // The base address that replaces the maker's hosts; empty for theirs.
    std::string server;
    // The development identity for the editor platform.
    std::string devInfo;
    std::string traceFile;
    std::vector<Screenshot> screenshots;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace app
