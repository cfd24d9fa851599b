/*
 * Gives a log its sounds on pick-up, on snapping into a gap and on a failed match, through
 * PlayClip(), which does nothing without a sound manager.
 */
#include "minigames/climbdownlogs/ClimbDownLogsDragDropItem.h"

#include "core/SoundManager.h"

namespace ClimbDownLogs {

namespace {

void PlayClip(const char* clip) {
    if (auto* sound = RiloCore::SoundManager::instance()) sound->Play(clip, 1.0f, 1.0f, 0);
}

}  // namespace

void ClimbDownLogsDragDropItem::OnItemPointerDown() {
    PlayClip(PICK_UP_SOUND);
}

void ClimbDownLogsDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone& /*dropZone*/) {
    PlayClip(FIT_SOUND);
}

void ClimbDownLogsDragDropItem::OnFailedToMatchDropZone() {
    PlayClip(NO_FIT_SOUND);
}

}  // namespace ClimbDownLogs
