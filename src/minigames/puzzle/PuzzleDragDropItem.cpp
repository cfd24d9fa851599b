/*
 * Plays a clip when a piece is picked up, starts to snap into a hole or fails to match one.
 */
#include "minigames/puzzle/PuzzleDragDropItem.h"

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"

namespace Puzzle {

namespace {

void PlayOnce(const char* clip) {
    // Without a sound manager the piece stays silent and the drag goes on.
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(clip, 1, 1, 0, false);
}

}  // namespace

void PuzzleDragDropItem::OnItemPointerDown() {
    Farm::BubbleDragDropItem::OnItemPointerDown();
    PlayOnce(PICK_UP_SOUND);
}

void PuzzleDragDropItem::OnBeginSnapToDropZone(RiloCore::DropZone&) {
    PlayOnce(SUCCESS_SOUND);
}

void PuzzleDragDropItem::OnFailedToMatchDropZone() {
    PlayOnce(NO_SUCCESS_SOUND);
}

}  // namespace Puzzle
