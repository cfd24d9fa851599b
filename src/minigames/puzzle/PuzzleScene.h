#pragma once

namespace Puzzle {

// Registers the scene "Puzzle". With autoplay the scene carries its built-in player. Needs the art
// under "Art/Puzzle" and "Art/Shell" and the template "Characters/Farmer" when the scene loads.
void RegisterPuzzleScene(bool autoplay);

}  // namespace Puzzle
