#pragma once

namespace ClimbDownLogs {

// Registers the scene "ClimbDownLogs"; with autoplay its built-in player plays it.
void RegisterClimbDownLogsScene(bool autoplay);

}  // namespace ClimbDownLogs
