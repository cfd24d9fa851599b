#pragma once

namespace FixHouse {

// Registers the scene "FixHouse". With autoplay the scene carries its built-in player. Needs the art
// under "Art/FixHouse" and "Art/Shell" and the template "Characters/Farmer" when the scene loads.
void RegisterFixHouseScene(bool autoplay);

}  // namespace FixHouse
