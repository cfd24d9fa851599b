#pragma once

namespace EndGameCoop {

// Registers the scene "EndGameCoop". With autoplay the scene carries its built-in player. Needs the
// art under "Art/EndGameCoop", "Art/Scenery" and "Art/Shell" and the templates "Characters/Farmer"
// and "Characters/Chick" when the scene loads.
void RegisterEndGameCoopScene(bool autoplay);

}  // namespace EndGameCoop
