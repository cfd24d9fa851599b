#pragma once

namespace MatchTools {

// Registers the scene "MatchTools". With autoplay the scene carries its built-in player. Needs the art
// under "Art/MatchTools", "Art/Scenery" and "Art/Shell" and the template "Characters/Farmer" when the
// scene loads.
void RegisterMatchToolsScene(bool autoplay);

}  // namespace MatchTools
