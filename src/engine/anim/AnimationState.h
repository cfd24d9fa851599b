#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Keyframe.h"
#include "engine/core/Math.h"

namespace engine {

struct Sprite;

// A named state of an animator: its length, whether it loops, and keyframed tracks on objects found by
// their path below the animator's object ("" is the object itself, "Body/Head" a grandchild).
// Numbers are interpolated linearly between keys and hold their first and last values outside them;
// sprites change at their keys.
//
//   controller.AddState("Jump", 0.6f)
//       .Position("Body", {{0, {0, 0}}, {0.3f, {0, 80}}, {0.6f, {0, 0}}})
//       .Frames("Body", {jump1, jump2, jump3}, 0.2f);
class AnimationState {
  public:
    using SpriteRef = std::shared_ptr<const Sprite>;

    // Rotation and alpha keep their value in x.
    struct CurveTrack {
        std::string path;
        AnimatedProperty property;
        std::vector<Keyframe<Vector3>> keys;

        Vector3 Sample(double time) const;
    };
    struct SpriteTrack {
        std::string path;
        std::vector<Keyframe<SpriteRef>> keys;

        SpriteRef Sample(double time) const;
    };

    AnimationState(std::string name, float length, bool loop);

    AnimationState& Position(std::string path, std::vector<Keyframe<Vector3>> keys);
    AnimationState& Rotation(std::string path, const std::vector<Keyframe<float>>& keys);
    AnimationState& Scale(std::string path, std::vector<Keyframe<Vector3>> keys);
    AnimationState& Alpha(std::string path, const std::vector<Keyframe<float>>& keys);
    AnimationState& Sprites(std::string path, std::vector<Keyframe<SpriteRef>> keys);
    // One sprite after another, each shown for secondsPerFrame, from the start of the state.
    AnimationState& Frames(std::string path, const std::vector<SpriteRef>& frames, float secondsPerFrame);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<CurveTrack>& curves() const { return curves_; }
    const std::vector<SpriteTrack>& spriteTracks() const { return spriteTracks_; }

  private:
    AnimationState& AddScalar(std::string path, AnimatedProperty property,
                              const std::vector<Keyframe<float>>& keys);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<CurveTrack> curves_;
    std::vector<SpriteTrack> spriteTracks_;
};

}  // namespace engine
