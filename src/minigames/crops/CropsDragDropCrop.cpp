/*
 * Answers the drag events of one crop: grabbing it shows the big image and the picked look, a
 * return to the start undoes both, and a fit hands the picture over to the drop zone. The crop is
 * told through SetMode, and those calls are skipped when none is linked.
 */
#include "minigames/crops/CropsDragDropCrop.h"

#include "core/SoundManager.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "minigames/crops/CropsCrop.h"

namespace Crops {

namespace {
constexpr float CHECK_DISTANCE = 100;

void Play(const char* clip) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(clip);
}
}  // namespace

CropsDragDropCrop::CropsDragDropCrop() {
    SetDropCheckType(DropCheckType::Distance);
    SetDistanceToCheck(CHECK_DISTANCE);
}

void CropsDragDropCrop::SetCrop(CropsCrop* crop) {
    _crop = crop;
}

void CropsDragDropCrop::Awake() {
    DragDropItem::Awake();
    ShowBigImage(false);
    // Replaces the Distance check type chosen in the constructor.
    SetDropCheckType(DropCheckType::Bounds);
    // A placed crop travels with its box.
    SetSwitchParentOnFit(true);
}

void CropsDragDropCrop::ShowBigImage(bool show) {
    if (bigImage()) bigImage()->SetActive(show);
}

void CropsDragDropCrop::OnItemPointerDown() {
    ShowBigImage(true);
    if (_crop) _crop->SetMode(CropsCrop::Mode::Picked);
    Play(PICK_SOUND);
}

void CropsDragDropCrop::OnBackToStartingPosition() {
    DragDropItem::OnBackToStartingPosition();
    ShowBigImage(false);
    if (_crop) _crop->SetMode(CropsCrop::Mode::NotPicked);
}

void CropsDragDropCrop::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    Play(PUT_SOUND);
}

// The place shows its own image from here on, so the carried one is hidden; the crop stays in
// Picked mode because nothing here sets it back.
void CropsDragDropCrop::OnFitInsideDropZone(RiloCore::DropZone& dropZone) {
    ShowBigImage(false);
    dropZone.ShowImage(true);
}

void CropsDragDropCrop::OnFailedToMatchDropZone() {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(NEGATIVE_FEEDBACK_EVENT);
}

}  // namespace Crops
