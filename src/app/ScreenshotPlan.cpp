/*
 * Keeps the pending screenshots and hands each file name out once, since both Take methods remove
 * what they return.
 */
#include "ScreenshotPlan.h"

#include <algorithm>

namespace app {

namespace {
// Absorbs rounding in summed frame times: a shot for 2 s is already owed at 1.9999995.
constexpr double kTimeEpsilon = 1e-6;

// A shot without a time is not owed here and waits for TakeRest.
bool Owed(const Screenshot& shot, double time) {
    return shot.atSeconds && *shot.atSeconds <= time + kTimeEpsilon;
}
}  // namespace

bool ScreenshotPlan::DueBy(double time) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [time](const Screenshot& s) { return Owed(s, time); });
}

std::vector<std::string> ScreenshotPlan::TakeDue(double time) {
    std::vector<std::string> files;
    std::erase_if(pending_, [&](const Screenshot& s) {
        if (!Owed(s, time)) return false;
        files.push_back(s.file);
        return true;
    });
    return files;
}

std::vector<std::string> ScreenshotPlan::TakeRest() {
    std::vector<std::string> files;
    for (const auto& shot : pending_) files.push_back(shot.file);
    pending_.clear();
    return files;
}

}  // namespace app
