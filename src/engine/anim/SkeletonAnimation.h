#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonPose.h"
#include "engine/anim/SkeletonTrack.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class SkeletonGraphic;

// Plays the clips of the rig on its object's SkeletonGraphic, on numbered tracks: higher tracks over
// lower ones, each over an idle clip that loops beneath them all. Each frame's update adds the
// frame's scaled time; an entry set in a frame starts advancing in the next one. Setting or clearing
// a track shows its effect at once. A non-looping clip holds its last pose until the track is set
// again or emptied.
//
//   animation->SetAnimation(0, "hello", false)->completed.Add([&] { ... });
//   animation->SetEmptyAnimation(0, 0.2f);  // back to the idle pose over 0.2 s
class SkeletonAnimation : public Component {
  public:
    static constexpr int kTrackCount = 8;

    // Loops below every track; the tracks override it on what they key.
    std::shared_ptr<TrackEntry> SetIdleAnimation(std::string_view name);
    // Replaces what the track plays, from the clip's start. An unknown name or track is logged, changes
    // nothing and gives null.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Blends the track from what it shows now to the pose below it over mixDuration seconds; then
    // the track is empty.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    // Empty at once.
    void ClearTrack(int track);
    void ClearTracks();
    // What the track plays; null when it is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;

  protected:
    void Update() override;

  private:
    SkeletonGraphic* graphic();
    bool ValidTrack(int track, std::string_view use) const;
    SkeletonTrack& Track(int track);
    std::shared_ptr<TrackEntry> StartEntry(SkeletonTrack& track, std::string_view name, bool loop);
    void ApplyIfActive();
    void Apply();

    Ref<SkeletonGraphic> graphic_;
    SkeletonTrack idle_;
    std::vector<SkeletonTrack> tracks_;
    SkeletonPose pose_;
    std::vector<SkeletonTrack::Notice> notices_;
};

}  // namespace engine
