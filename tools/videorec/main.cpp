// Turns a run of screenshots into a card preview: each one scaled and cropped to the card's size,
// all of them written as one video file (engine/media/VideoHeader.h) that the game's video player
// reads. For example, from a headless autoplay run of a game:
//   farm --headless --fixed-dt --scene Puzzle --autoplay --screenshot f001.png@1 --screenshot f002.png@1.1
//   ... videorec --out assets/Videos/Puzzle.fvid --fps 10 --size 480x270 f*.png
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrameScaler.h"
#include "engine/media/VideoWriter.h"
#include "engine/render/PngCodec.h"

namespace {

constexpr const char* kUsage =
    "usage: videorec --out FILE.fvid --fps FPS --size WIDTHxHEIGHT FRAME.png...\n"
    "Writes the frames, in the order given, scaled and cropped to fill the size, as one video\n"
    "at FPS frames per second.\n";

struct Options {
    std::string out;
    double fps = 0;
    int width = 0;
    int height = 0;
    std::vector<std::string> frames;
};

bool ParseSize(const std::string& text, int& width, int& height) {
    char tail = 0;
    return std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0;
}

bool ParseFps(const std::string& text, double& fps) {
    char* end = nullptr;
    fps = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && fps > 0 && fps <= 1000;
}

// False on anything it does not understand, or when something needed is missing.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            options.out = argv[++i];
        } else if (arg == "--fps" && hasValue) {
            if (!ParseFps(argv[++i], options.fps)) return false;
        } else if (arg == "--size" && hasValue) {
            if (!ParseSize(argv[++i], options.width, options.height)) return false;
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            options.frames.push_back(arg);
        }
    }
    return !options.out.empty() && options.fps > 0 && options.width > 0 && !options.frames.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    engine::VideoWriter writer(options.fps);
    for (const std::string& path : options.frames) {
        const auto screenshot = engine::PngCodec::LoadPng(path);
        if (!screenshot ||
            !writer.AddFrame(videorec::ScaleToCover(*screenshot, options.width, options.height))) {
            return 1;
        }
    }
    return writer.Save(options.out) ? 0 : 1;
}
