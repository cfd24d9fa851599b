#pragma once

namespace app {

// The developer command --validate-localization: checks the shipped country table and text
// files, reporting on the log. Returns the process exit code: 0 when no fault was found.
int RunLocalizationCheck();

}  // namespace app
