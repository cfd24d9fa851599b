#pragma once

namespace CropsTractor {

// Registers the scene "CropsTractor"; with autoplay its built-in player plays it.
void RegisterCropsTractorScene(bool autoplay);

}  // namespace CropsTractor
