#pragma once

#include <string>
#include <vector>

#include "CommandLine.h"

namespace app {

// Which screenshots are owed, and when: at a game time, or after the run.
class ScreenshotPlan {
  public:
    explicit ScreenshotPlan(std::vector<Screenshot> shots) : pending_(std::move(shots)) {}

    bool empty() const { return pending_.empty(); }
    // Whether a frame ending at this game time owes a timed screenshot.
    bool DueBy(double time) const;
    // Takes the timed screenshots owed by this game time.
    std::vector<std::string> TakeDue(double time);
    // Takes every screenshot left: the ones after the run, and timed ones the run never reached.
    std::vector<std::string> TakeRest();

  private:
    std::vector<Screenshot> pending_;
};

}  // namespace app
