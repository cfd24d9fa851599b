#pragma once

namespace Crops {

// Registers the scene "Crops"; with autoplay its built-in player plays it.
void RegisterCropsScene(bool autoplay);

}  // namespace Crops
