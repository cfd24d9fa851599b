#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Clock;
class GameObject;
class TweenHandle;
class World;
struct TweenRecord;

// Advances every tween once a frame, in the tween phase, in the order they were started. Tweens
// started during a frame (also from inside a tween's callbacks) begin to advance in the next one.
class TweenSystem : public System {
  public:
    explicit TweenSystem(const Clock& clock);
    ~TweenSystem() override;

    // The world's tween system, installed for the tween phase unless it is there already.
    static TweenSystem& Install(World& world);

    TweenHandle Start(TweenRecord tween);
    // A tween that is still running, or null.
    TweenRecord* Find(uint64_t id);

    // Stopped tweens keep their current value and do not call their completion callbacks.
    void Stop(uint64_t id);
    void Stop(const GameObject* target);
    void Stop(const GameObject* target, std::string_view name);
    bool IsTweening(const GameObject* target) const;
    bool IsTweening(const GameObject* target, std::string_view name) const;
    size_t runningCount() const;

    void RunPhase(FramePhase phase) override;

  private:
    void Advance(TweenRecord& tween);
    void MergeStarted();

    const Clock& clock_;
    std::vector<TweenRecord> tweens_;   // in start order, which is id order
    std::vector<TweenRecord> started_;  // since the last pass; the pass never grows tweens_
    uint64_t nextId_ = 1;
};

}  // namespace engine
