#pragma once

namespace Farm {

// Registers the splash scene "CompanySplash": the maker's logo, its four letters on a crate-side
// stage, and the cat that peeks, leaps and touches the logo, frame by frame from the atlas the
// build draws into "Art/Splash/Cat". A tap anywhere skips it once it has been seen to its end.
void RegisterSplashScene();

}  // namespace Farm
