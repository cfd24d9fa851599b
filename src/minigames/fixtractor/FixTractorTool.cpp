/*
 * Plays a tool's sounds and runs its work at a place as a routine. OnReachedActionPoint starts the
 * concrete tool's PerformAction, which moves the tool and ends with OnComplete(true); the
 * screwdriver and the brush also change the look of a place of their own kind.
 */
#include "minigames/fixtractor/FixTractorTool.h"

#include <memory>

#include "core/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "minigames/fixtractor/FixTractorFadingZone.h"

namespace FixTractor {

namespace {

// How far the screwdriver and the pump move to and fro.
constexpr float kNudge = 30;

void PlayOnce(const char* clip) {
    if (auto* sounds = RiloCore::SoundManager::instance()) sounds->Play(clip, 1, 1, 0, false);
}

}  // namespace

void FixTractorTool::OnItemPointerDown() {
    RiloCore::DragActionItemBase::OnItemPointerDown();
    PlayOnce(PICK_UP_SOUND);
}

void FixTractorTool::OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) {
    PlayOnce(ActionSound());
    StartRoutine(PerformAction(engine::Ref<RiloCore::ActionZoneBase>(&actionZone)), "PerformAction");
}

// Returns at once with the tween under way. The caller must co_await the result, or the next
// stroke would start on top of this one.
engine::WaitForSeconds FixTractorTool::Stroke(float dx) {
    engine::Tween::MoveBy(gameObject(), {dx, 0, 0}, STROKE_DURATION);
    return engine::WaitForSeconds(STROKE_DURATION);
}

engine::Routine FixTractorScrewDriver::PerformAction(engine::Ref<RiloCore::ActionZoneBase> actionZone) {
    // A screwed place shows its tight screw from then on.
    if (auto* screw = dynamic_cast<FixTractorZoneToScrew*>(actionZone.get())) screw->Paint({});
    // The two strokes cancel out, +30 and -30, so the tool ends where it began after about 0.6 s.
    co_await Stroke(kNudge);
    co_await Stroke(-kNudge);
    OnComplete(true);
}

engine::Routine FixTractorWheelPump::PerformAction(engine::Ref<RiloCore::ActionZoneBase>) {
    co_await Stroke(kNudge);
    co_await Stroke(-kNudge);
    OnComplete(true);
}

engine::Routine FixTractorPaintBrush::PerformAction(engine::Ref<RiloCore::ActionZoneBase> actionZone) {
    // Shared with Paint's callback, so the flag stays valid even if that runs after this routine
    // has ended.
    auto done = std::make_shared<bool>(false);
    if (auto* patch = dynamic_cast<FixTractorFadingZone*>(actionZone.get())) {
        patch->Paint([done] { *done = true; });
    } else {
        *done = true;
    }
    if (actionZone) engine::Tween::Move(gameObject(), actionZone->transform()->position(), STROKE_DURATION);
    co_await engine::WaitForSeconds(STROKE_DURATION);
    // The flag is read only between strokes: paint that takes 1 s, 0.3 s of it spent on the move
    // above, gets three strokes and leaves the brush 10 off the middle. The loop ends only once
    // Paint calls back.
    for (float dx = STROKE; !*done; dx = -dx) co_await Stroke(dx);
    OnComplete(true);
}

}  // namespace FixTractor
