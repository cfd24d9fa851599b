/*
 * Turns one order to the troop into one delayed walk per walker and a single report at the end.
 * The formation is measured from where the walkers stand at Start(), so they must be in place by
 * then; the first path follows a frame later. Later orders come by group index and meet in
 * TellWalkersToMoveAlongPath(), which also counts the paths under way for the shared walking
 * sound.
 */
#include "game/WalkersManager.h"

#include <string>
#include <utility>

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

namespace Farm {

void WalkersManager::SetWalkers(const std::vector<Walker*>& walkers) {
    _walkers.assign(walkers.begin(), walkers.end());
}

void WalkersManager::SetTargetsHolders(const std::vector<engine::Transform*>& holders) {
    _walkersTargetsHolders.assign(holders.begin(), holders.end());
}

void WalkersManager::SetFirstTargetHolder(engine::Transform* holder) {
    _walkersFirstTargetHolder = holder;
}

void WalkersManager::Start() {
    InitWalkersOffset();
    RiloCore::Utils::ExecuteNextFrame(this, [this] { TellWalkersToMoveAlongFirstPath(); });
}

void WalkersManager::OnDestroy() {
    // The walking sound loops, so it would play on after the troop is gone.
    auto* sound = RiloCore::SoundManager::instance();
    if (sound && sound->IsPlaying(SOUND_CHANNEL)) sound->Stop(SOUND_CHANNEL);
}

void WalkersManager::InitWalkersOffset() {
    if (_offsetType != OffsetType::Off) SetWalkersOffsets();
}

// A walker's offset is its distance from the troop's average position: at x 0, -70 and -140 the
// centre is -70 and the offsets are 70, 0 and -70.
void WalkersManager::SetWalkersOffsets() {
    engine::Vector3 centre;
    int count = 0;
    for (const auto& walker : _walkers) {
        if (!walker) continue;
        centre = centre + walker->transform()->localPosition();
        ++count;
    }
    if (count == 0) return;
    centre = centre * (1.0f / static_cast<float>(count));
    for (const auto& walker : _walkers) {
        if (walker) walker->SetOffset(walker->transform()->localPosition() - centre, _offsetType);
    }
}

void WalkersManager::TellWalkersToMoveAlongFirstPath(std::function<void()> onFinish) {
    TellWalkersToMoveAlongPath(_walkersFirstTargetHolder.get(), std::move(onFinish));
}

void WalkersManager::TellWalkersToMoveAlongPathOfGroup(int group, std::function<void()> onFinish) {
    if (group < 0 || group >= static_cast<int>(_walkersTargetsHolders.size())) {
        engine::Log::Error("WalkersManager [" + name() + "] has no path for group " + std::to_string(group));
        if (onFinish) onFinish();
        return;
    }
    TellWalkersToMoveAlongPath(_walkersTargetsHolders[group].get(), std::move(onFinish));
}

void WalkersManager::TellWalkersToMoveAlongPath(engine::Transform* path, std::function<void()> onFinish) {
    // The walker that reports has to exist: if the last of five is gone, the fourth carries the
    // callback.
    int last = -1;
    for (int i = 0; i < WalkersCount(); ++i) {
        if (_walkers[i]) last = i;
    }
    if (last < 0) {
        if (onFinish) onFinish();
        return;
    }
    auto* sound = RiloCore::SoundManager::instance();
    // Paths can overlap, so the loop starts with the first and stops when the count is back at 0.
    if (sound && _pathsUnderWay == 0) sound->Play(WALKING_SOUND, 1.0f, 1.0f, SOUND_CHANNEL, true);
    ++_pathsUnderWay;
    // The walkers may outlive the manager; the count is then left alone, but onFinish still runs.
    const engine::Ref<WalkersManager> self(this);
    auto arrived = [self, onFinish = std::move(onFinish)] {
        if (self && --self->_pathsUnderWay == 0) {
            if (auto* sound = RiloCore::SoundManager::instance()) sound->Stop(SOUND_CHANNEL);
        }
        if (onFinish) onFinish();
    };
    for (int i = 0; i <= last; ++i) {
        if (!_walkers[i]) continue;
        // The delay goes by place in the list, so a missing walker leaves its gap: at 0.45
        // seconds, walker 2 sets off after 0.9 even without walker 1.
        _walkers[i]->MoveAlongPath(path, static_cast<float>(i) * _delayBetweenWalkers,
                                   i == last ? std::function<void()>(arrived) : nullptr);
    }
}

}  // namespace Farm
