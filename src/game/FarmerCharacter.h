#pragma once

namespace Farm {

// Registers Johnny the farmer as the object template "Characters/Farmer": a UI root, about 420 units
// tall, whose pivot is between his feet, carrying his rig (SkeletonGraphic) and its player
// (SkeletonAnimation) with the clips "hello", "talk1" and "thumb_up" for track 0 and the "idle"
// (breathing, blinking) that loops beneath them from the start. Call it once the art under
// "Art/Characters/Farmer" can be loaded.
void RegisterFarmerCharacter();

}  // namespace Farm
