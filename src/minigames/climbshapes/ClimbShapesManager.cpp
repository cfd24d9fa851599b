/*
 * Connects the shared stage flow to this game's drag manager in Awake, then fits the field to the
 * screen in Start.
 */
#include "minigames/climbshapes/ClimbShapesManager.h"

#include "animation/MovingBackground.h"
#include "engine/core/RectTransform.h"
#include "minigames/climbshapes/ClimbShapesDragDropManager.h"

namespace ClimbShapes {

void ClimbShapesManager::SetScreen(engine::RectTransform* screen) {
    _screen = screen;
}

void ClimbShapesManager::Awake() {
    _dragDropManager = GetComponent<ClimbShapesDragDropManager>();
    SetUpStages(_dragDropManager.get());
}

void ClimbShapesManager::Start() {
    TroopStagesGameBase::Start();
    if (!movingBackground() || !_screen) return;
    // The scale that fits the field also goes to the pieces' big pictures, so they keep matching
    // the holes.
    const float scale = Farm::FitSceneryIntoRoom(*movingBackground(), *_screen, _room);
    if (_dragDropManager) _dragDropManager->ScaleItemsBigImageInsidePanel(scale);
}

}  // namespace ClimbShapes
