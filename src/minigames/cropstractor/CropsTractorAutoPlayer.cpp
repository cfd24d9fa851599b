/*
 * Puts the shared drag-game player on a new object of its own and hands it the scene's drop
 * manager and click blocker, which must exist first.
 */
#include "minigames/cropstractor/CropsTractorAutoPlayer.h"

#include "engine/core/GameObject.h"
#include "game/DragGameAutoPlayer.h"
#include "minigames/cropstractor/CropsTractorDragDropManager.h"

namespace CropsTractor {

void AddCropsTractorAutoPlayer(CropsTractorDragDropManager& manager, engine::GameObject* clickBlocker) {
    auto* player = engine::GameObject::Create("AutoPlayer")->AddComponent<Farm::DragGameAutoPlayer>();
    player->AddDropManager(&manager);
    player->SetClickBlocker(clickBlocker);
}

}  // namespace CropsTractor
