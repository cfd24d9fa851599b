#pragma once

namespace engine {
class GameObject;
}

namespace CropsTractor {

class CropsTractorDragDropManager;

// The built-in player of the tractor scene: it loads the trailer as a child would, missing now and
// then.
void AddCropsTractorAutoPlayer(CropsTractorDragDropManager& manager, engine::GameObject* clickBlocker);

}  // namespace CropsTractor
