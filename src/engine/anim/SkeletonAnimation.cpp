/*
 * Drives a skeleton rig from an idle track and a growing list of numbered ones. Each Update
 * advances the tracks, rebuilds the whole pose from the setup pose, hands it to the graphic, and
 * then tells listeners about events and completions. Calls that change a track rebuild the pose
 * the same way but do not advance time.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"

namespace engine {

SkeletonGraphic* SkeletonAnimation::graphic() {
    // The lookup is repeated while the reference is empty, so a graphic added later is still
    // found.
    if (!graphic_) graphic_ = GetComponent<SkeletonGraphic>();
    return graphic_.get();
}

bool SkeletonAnimation::ValidTrack(int track, std::string_view use) const {
    if (track >= 0 && track < kTrackCount) return true;
    Log::Error(std::string(use) + ": skeleton animation on [" + name() + "] has no track [" +
               std::to_string(track) + "]");
    return false;
}

SkeletonTrack& SkeletonAnimation::Track(int track) {
    // Tracks are made on first use: asking for track 3 of an empty list makes 0 to 3. Growing
    // moves the elements, so a reference from an earlier call may dangle. Callers check the number
    // with ValidTrack first.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return tracks_[track];
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetIdleAnimation(std::string_view name) {
    return StartEntry(idle_, name, true);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (!ValidTrack(track, "SetAnimation")) return nullptr;
    return StartEntry(Track(track), name, loop);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::StartEntry(SkeletonTrack& track, std::string_view name,
                                                          bool loop) {
    SkeletonGraphic* rig = graphic();
    if (!rig) {
        Log::Error("Skeleton animation on [" + this->name() + "] has no skeleton graphic to play on");
        return nullptr;
    }
    const SkeletonClip* clip = rig->data().FindClip(name);
    if (!clip) {
        Log::Error("Skeleton animation on [" + this->name() + "] has no animation [" + std::string(name) +
                   "]");
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->name = clip->name();
    entry->duration = clip->length();
    entry->loop = loop;
    // The frame number lets the track skip an Advance in this same frame, so the clip shows its
    // start before time is added.
    track.Play(entry, clip, Time::frameCount());
    ApplyIfActive();
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetEmptyAnimation(int track, float mixDuration) {
    if (!ValidTrack(track, "SetEmptyAnimation")) return nullptr;
    auto entry = std::make_shared<TrackEntry>();
    // Duration and mix are equal because the entry is over once the blend is. A negative mix
    // becomes zero, which shows the pose below at once.
    entry->duration = entry->mixDuration = std::max(mixDuration, 0.f);
    // The null clip marks an entry that keys nothing and only fades out what the track showed
    // before.
    Track(track).Play(entry, nullptr, Time::frameCount());
    ApplyIfActive();
    return entry;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (!ValidTrack(track, "ClearTrack")) return;
    Track(track).Clear();
    ApplyIfActive();
}

void SkeletonAnimation::ClearTracks() {
    // The idle clip is not in this list and keeps playing.
    for (SkeletonTrack& track : tracks_) track.Clear();
    ApplyIfActive();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    if (!ValidTrack(track, "GetCurrent")) return nullptr;
    // A track that was not used yet reads as empty; this const method cannot create it.
    return track < static_cast<int>(tracks_.size()) ? tracks_[track].entry() : nullptr;
}

void SkeletonAnimation::Update() {
    if (!graphic()) return;
    // Emptied but not freed, so the buffer is reused from frame to frame.
    notices_.clear();
    const double delta = Time::deltaTime();
    const int64_t frame = Time::frameCount();
    idle_.Advance(delta, frame, notices_);
    for (SkeletonTrack& track : tracks_) track.Advance(delta, frame, notices_);
    Apply();
    // Listeners run last because they may call SetAnimation, which can resize the track list that
    // the loop above walks. Such calls do not touch the notices, and each notice holds its entry
    // even if the track has moved on.
    for (const SkeletonTrack::Notice& notice : notices_) {
        if (notice.eventName) {
            notice.entry->eventRaised.Invoke(*notice.eventName);
        } else {
            notice.entry->completed.Invoke();
        }
    }
}

void SkeletonAnimation::ApplyIfActive() {
    // While inactive, the change stays in the tracks and the graphic is left alone until a later
    // Apply.
    if (isActiveAndEnabled()) Apply();
}

void SkeletonAnimation::Apply() {
    SkeletonGraphic* rig = graphic();
    if (!rig) return;
    const SkeletonPose& setup = rig->data().setupPose();
    // Starting over from the setup pose returns channels that nothing keys any more to rest,
    // instead of leaving them at last frame's value.
    pose_ = setup;
    // Order gives priority: the idle clip first, then tracks by rising number, each writing over
    // the pose left by those before it.
    idle_.Apply(pose_, setup);
    for (SkeletonTrack& track : tracks_) track.Apply(pose_, setup);
    rig->ApplyPose(pose_);
}

}  // namespace engine
