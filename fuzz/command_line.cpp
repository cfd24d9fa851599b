// The command line: arguments separated by NUL bytes. What is accepted is in range.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    farmfuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Starts with one empty argument so that args.back() is valid before the first NUL. "a\0\0b"
    // gives "a", "" and "b"; empty input gives a single empty argument.
    std::vector<std::string> args(1);
    for (const char c : farmfuzz::AsText(data, size)) {
        if (c == '\0')
            args.emplace_back();
        else
            args.back() += c;
    }
    const app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        // A refused command line must say why.
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    const app::Options& o = *parsed.options;
    // Infinity would pass the >= 0 test alone, so finiteness is checked as well; an option that
    // was not given is not tested.
    if (o.seconds && !(std::isfinite(*o.seconds) && *o.seconds >= 0)) std::abort();
    if (o.frames && *o.frames < 0) std::abort();
    for (const auto& shot : o.screenshots) {
        if (shot.file.empty()) std::abort();
        if (shot.atSeconds && !(std::isfinite(*shot.atSeconds) && *shot.atSeconds >= 0)) std::abort();
    }
    if (o.screenWidth < 16 || o.screenHeight < 16 || o.screenWidth > 16384 || o.screenHeight > 16384)
        std::abort();
    return 0;
}
