#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {

// What one track of a skeleton animation plays: a clip, or the empty animation that blends the track
// back to the pose below it. Kept by the caller as long as it likes; once replaced, it no longer
// advances or raises anything.
struct TrackEntry {
    std::string name;    // the clip's name; empty for the empty animation
    float duration = 0;  // the clip's length (the mix time for the empty animation)
    bool loop = false;
    // Blends in from what the track showed before, over this long. May be set right after the entry
    // is made; the empty animation's is its mix time.
    float mixDuration = 0;
    double time = 0;  // seconds played

    // A clip that does not loop reached its end (once); a looping one finished a cycle; the empty
    // animation finished its mix and left the track empty.
    Event<> completed;
    // An event of the clip was passed: its name.
    Event<const std::string&> eventRaised;
};

}  // namespace engine
