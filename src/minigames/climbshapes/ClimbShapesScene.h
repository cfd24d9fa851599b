#pragma once

namespace ClimbShapes {

// Registers the scene "ClimbShapes". With autoplay the scene carries its built-in player. Needs the
// art under "Art/ClimbShapes", "Art/Scenery" and "Art/Shell" and the templates "Characters/Farmer"
// and "Characters/Chick" when the scene loads.
void RegisterClimbShapesScene(bool autoplay);

}  // namespace ClimbShapes
