/*
 * Carries out the work of a dragged tool once it reaches its obstacle. Each OnReachedActionPoint
 * casts the zone to the one obstacle its tool can treat and starts a coroutine that times
 * animation, sound and particles against calls on that obstacle. A zone of another kind is logged
 * and the action ends at once. Both ways lead to FinishAction, which ends the hold and takes the
 * tool away. The coroutines hold the obstacle through an engine::Ref and test it before use, as it
 * may be gone after a wait.
 */
#include "minigames/endgamecoop/EndGameCoopTools.h"

#include "core/SoundManager.h"
#include "core/Utils.h"
#include "drag/ActionZoneBase.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "game/FarmUtils.h"
#include "minigames/endgamecoop/EndGameCoopObstacles.h"

namespace EndGameCoop {

namespace {

RiloCore::SoundManager* Sound() {
    return RiloCore::SoundManager::instance();
}

// Switches only the emission; whether the particle object itself is active is a separate matter,
// which the shovel handles on its own.
void Emit(const engine::Ref<engine::ParticleSystem>& particles, bool emit) {
    if (particles) particles->settings.emission.enabled = emit;
}

void LogWrongObstacle(const engine::Component& tool, const RiloCore::ActionZoneBase& zone) {
    engine::Log::Error("Tool [" + tool.name() + "] cannot work on [" + zone.name() + "]");
}

}  // namespace

void EndGameCoopTool::SetAnimator(engine::Animator* animator) {
    _animator = animator;
}

void EndGameCoopTool::OnItemPointerDown() {
    DragActionItemBase::OnItemPointerDown();
    if (auto* sound = Sound()) sound->Play(PICK_UP_SOUND, 1.0f, 1.0f, 0);
}

void EndGameCoopTool::PlayAction(const char* state) {
    if (_animator) _animator->Play(state, 0, 0);
}

// The picture is a separate object from the tool, so it can vanish while the tool stays active for
// the GONE_AFTER seconds. The timer's callback tests a Ref, so a tool destroyed during the wait is
// left alone.
void EndGameCoopTool::FinishAction() {
    OnComplete(false);
    if (_animator) _animator->gameObject()->SetActive(false);
    const engine::Ref<engine::GameObject> tool(gameObject());
    RiloCore::Utils::SetTimer(this, GONE_AFTER, [tool] {
        if (tool) tool->SetActive(false);
    });
}

void EndGameCoopShovel::SetParticleSystem(engine::ParticleSystem* dirt) {
    _particleSystem = dirt;
}

// The dirt stays hidden from here until AnimateShovel activates it, just before the first
// spadeful.
void EndGameCoopShovel::Awake() {
    EndGameCoopTool::Awake();
    if (_particleSystem) _particleSystem->gameObject()->SetActive(false);
}

// The slant has to be read before it is zeroed, because OnItemPointerUp later restores the shovel
// from the same field.
void EndGameCoopShovel::Start() {
    // Laid down aslant, but measured and offered upright.
    _startingRotation = transform()->localRotation();
    transform()->SetLocalRotation(0);
    EndGameCoopTool::Start();
    transform()->SetLocalRotation(_startingRotation);
}

void EndGameCoopShovel::OnItemPointerDown() {
    EndGameCoopTool::OnItemPointerDown();
    transform()->SetLocalRotation(0);
}

// The base handles the release first, while the shovel is still upright; only then does the slant
// come back.
void EndGameCoopShovel::OnItemPointerUp() {
    EndGameCoopTool::OnItemPointerUp();
    transform()->SetLocalRotation(_startingRotation);
}

void EndGameCoopShovel::OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) {
    auto* mud = dynamic_cast<EndGameCoopMud*>(&actionZone);
    if (!mud) {
        LogWrongObstacle(*this, actionZone);
        FinishAction();
        return;
    }
    StartRoutine(AnimateShovel(mud), "AnimateShovel");
}

// After one frame and 0.2 s come four spadefuls of 0.3 + 0.4 = 0.7 s each, so the digging takes
// 2.8 s and the whole action about 3 s. The mud's own animation is started before the first
// spadeful and is not awaited.
engine::Routine EndGameCoopShovel::AnimateShovel(engine::Ref<EndGameCoopMud> mud) {
    PlayAction(STATE);
    co_await engine::NextFrame();
    if (mud) mud->Animate();
    co_await engine::WaitForSeconds{0.2};
    if (_particleSystem) _particleSystem->gameObject()->SetActive(true);
    Emit(_particleSystem, true);
    for (int dig = 1; dig <= DIGS; ++dig) {
        if (auto* sound = Sound()) sound->PlayEvent(DIG_EVENT, 0);
        co_await engine::WaitForSeconds{0.3};
        if (auto* sound = Sound()) sound->PlayEvent(REMOVE_EVENT, 0);
        // The dirt stops with the last removal, which leaves 0.4 s before FinishAction hides the
        // picture.
        if (dig == DIGS) Emit(_particleSystem, false);
        co_await engine::WaitForSeconds{0.4};
    }
    FinishAction();
}

void EndGameCoopSaw::OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) {
    auto* log = dynamic_cast<EndGameCoopLog*>(&actionZone);
    if (!log) {
        LogWrongObstacle(*this, actionZone);
        FinishAction();
        return;
    }
    StartRoutine(AnimateSaw(log), "AnimateSaw");
}

// The split parts are shown before the sawing starts, but they are set moving by AnimateSplit only
// after ACTION_SECONDS.
engine::Routine EndGameCoopSaw::AnimateSaw(engine::Ref<EndGameCoopLog> log) {
    if (log && log->ActionPoint()) transform()->SetParent(log->ActionPoint(), true);
    if (log) log->ShowSplitParts();
    PlayAction(STATE);
    if (log) log->EmitParticles(true);
    co_await engine::NextFrame();
    _soundChannel = Farm::Utils::GetAvailableSoundChannel();
    if (auto* sound = Sound()) sound->Play(SAWING_SOUND, 1.0f, 1.0f, _soundChannel, false);
    co_await engine::WaitForSeconds{ACTION_SECONDS};
    // From here on OnDestroy leaves the channel alone, since it may by then carry another sound.
    _soundChannel = -1;
    if (log) {
        log->EmitParticles(false);
        log->AnimateSplit();
    }
    FinishAction();
}

// A channel other than -1 means the saw went away in the middle of its work, so the sawing sound
// is stopped here. This has to come before the base's clean-up only in that the field is still the
// saw's own to read.
void EndGameCoopSaw::OnDestroy() {
    auto* sound = Sound();
    if (_soundChannel != -1 && sound && sound->IsPlaying(_soundChannel)) sound->Stop(_soundChannel);
    EndGameCoopTool::OnDestroy();
}

void EndGameCoopHammer::SetParticleSystem(engine::ParticleSystem* sparks) {
    _particleSystem = sparks;
}

void EndGameCoopHammer::OnReachedActionPoint(RiloCore::ActionZoneBase& actionZone) {
    auto* ramp = dynamic_cast<EndGameCoopRamp*>(&actionZone);
    if (!ramp) {
        LogWrongObstacle(*this, actionZone);
        FinishAction();
        return;
    }
    StartRoutine(AnimateFix(ramp), "AnimateFix");
}

// The ramp is fixed after ACTION_SECONDS, and the hammering is then cut off if it still plays. The
// channel is a local kept across the wait, so the stop goes to the same channel the sound was
// started on.
engine::Routine EndGameCoopHammer::AnimateFix(engine::Ref<EndGameCoopRamp> ramp) {
    PlayAction(STATE);
    Emit(_particleSystem, true);
    co_await engine::NextFrame();
    const int channel = Farm::Utils::GetAvailableSoundChannel();
    if (auto* sound = Sound()) sound->Play(HAMMERING_SOUND, 1.0f, HAMMERING_PITCH, channel, false);
    co_await engine::WaitForSeconds{ACTION_SECONDS};
    if (ramp) ramp->Fix();
    if (auto* sound = Sound(); sound && sound->IsPlaying(channel)) sound->Stop(channel);
    Emit(_particleSystem, false);
    FinishAction();
}

}  // namespace EndGameCoop
