#pragma once

namespace Farm {

// Registers the first scene, "Start": one object whose Loader makes the framework's long-lived
// managers (settings from "settings/", sounds, music, texts, the screen loader, the popup layer,
// the cloud client and analytics)
// and then loads build index 1. Needs the window templates registered for the popup layer.
void RegisterStartScene();
// The same managers for a run that starts at another scene: the loader stands outside the first
// scene, so it loads nothing itself.
void CreateLongLivedManagers();

}  // namespace Farm
