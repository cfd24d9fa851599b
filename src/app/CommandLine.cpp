/*
 * Turns the program's arguments into an Options value or one error text. ParseCommandLine walks
 * the arguments from left to right and looks each name up in two tables: switches that stand
 * alone, and options whose handler checks and stores a value. A handler that returns false ends
 * the parse, and the half-filled options are dropped with it. Later arguments overwrite earlier
 * ones, except that screenshots add up.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "core/ServerHost.h"

namespace app {

namespace {

// Accepts a text only when the whole of it is one number that fits T. from_chars ignores the
// locale and takes neither leading spaces nor a plus sign, and a minus sign only for signed types,
// so a seed of "-1" is refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The end check refuses trailing text: "12px" reads as 12 but stops before the "p".
    return ec == std::errc() && ptr == end;
}

// A game time: finite and not negative ("nan" and "inf" read as numbers but never come).
bool ParseSeconds(const std::string& text, double& out) {
    return ParseNumber(text, out) && std::isfinite(out) && out >= 0;
}

// Reads "WxH", such as "1280x720", split at the first "x". The options change only after both
// numbers have passed, and screenGiven records that the size was asked for rather than left at its
// default.
bool ParseScreen(const std::string& text, Options& o) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    // Each side must lie between 16 and 16384 pixels, both included.
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    o.screenWidth = w;
    o.screenHeight = h;
    o.screenGiven = true;
    return true;
}

bool ParseScreenshot(const std::string& text, Options& o) {
    const size_t at = text.rfind('@');
    if (at == std::string::npos) {
        o.screenshots.push_back({text, std::nullopt});
        // An empty name has been added by now, but returning false discards the options as a
        // whole.
        return !text.empty();
    }
    double seconds = 0;
    // An "@" in first place would leave no file name.
    if (at == 0 || !ParseSeconds(text.substr(at + 1), seconds)) return false;
    o.screenshots.push_back({text.substr(0, at), seconds});
    return true;
}

using Flag = std::function<void(Options&)>;
using Valued = std::function<bool(const std::string&, Options&)>;

// Switches without a value. The map is built on the first call and then shared, so the reference
// stays valid for later lookups.
const std::map<std::string, Flag>& Flags() {
    static const std::map<std::string, Flag> flags = {
        {"--help", [](Options& o) { o.help = true; }},
        {"-h", [](Options& o) { o.help = true; }},
        {"--headless", [](Options& o) { o.headless = true; }},
        {"--autoplay", [](Options& o) { o.autoplay = true; }},
        {"--fixed-dt", [](Options& o) { o.fixedDt = true; }},
        {"--mute", [](Options& o) { o.mute = true; }},
        {"--kiosk", [](Options& o) { o.kiosk = true; }},
        {"--card-preview", [](Options& o) { o.cardPreview = true; }},
        {"--fullscreen", [](Options& o) { o.fullScreen = true; }},
        {"--windowed", [](Options& o) { o.fullScreen = false; }},
        {"--validate-localization", [](Options& o) { o.validateLocalization = true; }},
    };
    return flags;
}

// Options that need a value. Each handler stores what it accepts and returns whether the value was
// good; the text handlers assign first and refuse an empty value, as in "--scene=".
const std::map<std::string, Valued>& ValuedOptions() {
    static const std::map<std::string, Valued> options = {
        {"--scene", [](const std::string& v, Options& o) { return !(o.scene = v).empty(); }},
        {"--seconds",
         [](const std::string& v, Options& o) {
             double s = 0;
             if (!ParseSeconds(v, s)) return false;
             o.seconds = s;
             return true;
         }},
        {"--frames",
         [](const std::string& v, Options& o) {
             long n = 0;
             // Zero is allowed here, a negative count is not.
             if (!ParseNumber(v, n) || n < 0) return false;
             o.frames = n;
             return true;
         }},
        {"--seed",
         [](const std::string& v, Options& o) {
             unsigned long long n = 0;
             if (!ParseNumber(v, n)) return false;
             o.seed = n;
             return true;
         }},
        {"--screen", ParseScreen},
        {"--data-dir", [](const std::string& v, Options& o) { return !(o.dataDir = v).empty(); }},
        {"--lang", [](const std::string& v, Options& o) { return !(o.lang = v).empty(); }},
        {"--region", [](const std::string& v, Options& o) { return !(o.region = v).empty(); }},
        {"--platform",
         [](const std::string& v, Options& o) {
             // Stored before the check, which does no harm because a refused value ends the parse.
             o.platform = v;
             return v == "android" || v == "ios" || v == "editor";
         }},
        {"--trace", [](const std::string& v, Options& o) { return !(o.traceFile = v).empty(); }},
        {"--server",
         [](const std::string& v, Options& o) {
             // Keeps the normalized form rather than the text as typed.
             const auto server = RiloCore::ServerHost::Normalized(v);
             if (server) o.server = *server;
             return server.has_value();
         }},
        {"--dev-info", [](const std::string& v, Options& o) { return !(o.devInfo = v).empty(); }},
        {"--screenshot", ParseScreenshot},
    };
    return options;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only names with two dashes are split, at the first "=", so "--scene=a=b" has the value
        // "a=b". The value must be copied out before the name is cut.
        if (const size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        // A switch with an inline value falls through to the second table, isn't found there and
        // is reported as unknown: "--mute=1" is an error.
        if (const auto flag = Flags().find(name); flag != Flags().end() && !hasInlineValue) {
            flag->second(options);
            continue;
        }
        const auto valued = ValuedOptions().find(name);
        if (valued == ValuedOptions().end()) return {std::nullopt, "unknown option '" + args[i] + "'"};
        if (!hasInlineValue) {
            if (i + 1 >= args.size()) return {std::nullopt, "option '" + name + "' needs a value"};
            // Takes the next argument whatever it looks like and moves past it, so the loop won't
            // read it as an option.
            value = args[++i];
        }
        if (!valued->second(value, options)) {
            return {std::nullopt, "option '" + name + "' can't take the value '" + value + "'"};
        }
    }
    return {options, {}};
}

// Written by hand apart from the tables above; an option added to Flags or ValuedOptions needs its
// own entry here.
std::string HelpText() {
    return R"(Usage: farm [options]

A farm game for children of three to six. Without options it opens a window and starts at the
first scene.

  --headless            no window and no sound device; draws offscreen only for --screenshot
  --scene NAME          start at the scene NAME instead of the first one
  --autoplay            a built-in player plays through the real input path
  --seconds S           stop after S seconds of game time
  --frames N            stop after N frames
  --fixed-dt            every frame is exactly 1/60 s (with --headless: as fast as the machine allows)
  --seed N              seed the shared random source
  --screen WxH          window or offscreen size in pixels (default 1920x1080, or the window's
                        size when it was last closed)
  --fullscreen, --windowed
                        open full screen or in a window; remembered for the next start (F11
                        switches while playing)
  --data-dir DIR        keep preferences and downloads in DIR instead of the XDG data folder
  --lang CODE           the device language (default: from the locale environment)
  --region CC           the device region (default: from the locale environment)
  --platform NAME       android (default), ios or editor
  --mute                no sound for this run (the parents' sound switches stay as they are)
  --kiosk               kiosk mode for this run: full screen, and leaving the game or its full
                        screen first asks the parental gate (also a switch for parents)
  --card-preview        draw a game as its card preview: the playfield without the home button
                        and the progress bar
  --trace FILE          write one JSON object a line for everything a player would see or hear
  --server URL          use this server (http or https) instead of the maker's hosts
  --dev-info FILE       the development identity of the cloud service, for --platform editor
  --screenshot FILE     save a PNG of the last frame; FILE@SECONDS saves one at that game time
                        (repeatable); with --headless and neither --seconds nor --frames the run
                        ends 2 s in, or after its last timed screenshot
  --validate-localization
                        check the country table and the text files of every language, then exit
                        (status 1 when a fault was found)
  --help                this text
)";
}

}  // namespace app
