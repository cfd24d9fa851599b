#pragma once

namespace FixTractor {

// Registers the scene "FixTractor". With autoplay the scene carries its built-in player. Needs the
// art under "Art/FixTractor" and "Art/Shell" and the template "Characters/Farmer" when the scene
// loads.
void RegisterFixTractorScene(bool autoplay);

}  // namespace FixTractor
