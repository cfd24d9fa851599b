#include "minigames/fixtractor/FixTractorDragDropItem.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"

namespace FixTractor {

namespace {

void PlayOnce(const char* clip) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(clip, 1, 1, 0, false);
}

}  // namespace

void FixTractorDragDropItem::SetBubble(engine::GameObject* bubble) {
    _bubble = bubble;
}

void FixTractorDragDropItem::FitWithoutDrag(RiloCore::DropZone& dropZone) {
    SnapToDropZone(&dropZone, false);
    if (_bubble) _bubble->SetActive(false);
}

void FixTractorDragDropItem::OnItemPointerDown() {
    if (_bubble) _bubble->SetActive(false);
    PlayOnce(PICK_UP_SOUND);
}

void FixTractorDragDropItem::OnBackToStartingPosition() {
    RiloCore::DragDropItem::OnBackToStartingPosition();
    if (_bubble) _bubble->SetActive(true);
}

void FixTractorDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->PlayEvent(FIT_SOUND_EVENT, 0);
}

void FixTractorDragDropItem::OnFailedToMatchDropZone() {
    PlayOnce(NO_FIT_SOUND);
}

}  // namespace FixTractor
