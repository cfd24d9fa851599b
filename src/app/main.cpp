/*
 * Parses the command line and ends in a usage error with exit code 2, the help text, the
 * localization check or a run of the program, tried in that order, so help wins over the check.
 */
#include <cstdio>

#include "CommandLine.h"
#include "LocalizationCheck.h"
#include "Program.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "farm: %s\nTry 'farm --help'.\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }
    if (parsed.options->validateLocalization) return app::RunLocalizationCheck();
    return app::Program(*parsed.options).Run();
}
