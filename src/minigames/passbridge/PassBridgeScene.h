#pragma once

namespace PassBridge {

// Registers the scene "PassBridge" and the dust template. With autoplay the scene carries its
// built-in player. Needs the art under "Art/PassBridge" and "Art/Shell" and the templates
// "Characters/Farmer" and "Characters/Chick" when the scene loads.
void RegisterPassBridgeScene(bool autoplay);

}  // namespace PassBridge
