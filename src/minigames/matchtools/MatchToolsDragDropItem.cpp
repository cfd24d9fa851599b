/*
 * Gives each moment of a tool's drag its own sound: the pick-up, the start of a snap into a zone
 * and a failed match. The pick-up handler runs the base class's handling before its sound.
 */
#include "minigames/matchtools/MatchToolsDragDropItem.h"

#include "core/SoundManager.h"

namespace MatchTools {

namespace {

void PlayClip(const char* clip) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(clip);
}

}  // namespace

void MatchToolsDragDropItem::OnItemPointerDown() {
    Farm::BubbleDragDropItem::OnItemPointerDown();
    PlayClip(PICK_UP_SOUND);
}

void MatchToolsDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    PlayClip(HANG_SOUND);
}

void MatchToolsDragDropItem::OnFailedToMatchDropZone() {
    PlayClip(WRONG_SOUND);
}

}  // namespace MatchTools
