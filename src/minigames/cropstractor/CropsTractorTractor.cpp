/*
 * Runs a drive as several motions side by side: a routine that moves the tractor each frame, a
 * second routine that stretches the pipe, a chain of tweens that bobs the body, plus smoke and a
 * looping set of wheel turns. DriveIn and StartDrivingOut both go through StartDriving, and a
 * drive that reaches its goal ends in StopDriving, which halts the motions together. The two
 * routine handles and the sound channel are the state that the start and the stop share.
 */
#include "minigames/cropstractor/CropsTractorTractor.h"

#include <utility>

#include "core/ExtensionFunctions.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/FarmUtils.h"

namespace CropsTractor {

namespace {
constexpr float PIPE_SCALES[] = {0.8f, 1.2f, 1.0f};
constexpr double SETTLE_DURATION = 0.1;
}  // namespace

void CropsTractorTractor::SetWheels(std::vector<engine::Transform*> big,
                                    std::vector<engine::Transform*> small,
                                    std::vector<engine::Transform*> cart) {
    _bigWheels.assign(big.begin(), big.end());
    _smallWheels.assign(small.begin(), small.end());
    _cartWheels.assign(cart.begin(), cart.end());
}

void CropsTractorTractor::SetBody(engine::GameObject* body, engine::GameObject* pipe,
                                  engine::ParticleSystem* smoke) {
    _body = body;
    _pipe = pipe;
    _pipeParticleSystem = smoke;
}

// Drive reads this cached transform without a null check, so Awake has to run before a drive
// starts.
void CropsTractorTractor::Awake() {
    _transform = transform();
}

void CropsTractorTractor::OnDestroy() {
    auto* sounds = RiloCore::SoundManager::instance();
    // The channel stays -1 until the first drive, so a tractor that never drove has nothing to
    // stop.
    if (_soundChannel >= 0 && sounds && sounds->IsPlaying(_soundChannel)) sounds->Stop(_soundChannel);
}

void CropsTractorTractor::DriveIn(std::function<void()> onFinish) {
    StartDriving(PARK_X, false, std::move(onFinish));
}

void CropsTractorTractor::StartDrivingOut() {
    StartDriving(GONE_X, true, nullptr);
}

// Sound, smoke and pipe start at once; only the bobbing and the movement wait when a start delay
// is asked for. Driving out therefore puffs on the spot for 1.5 seconds before it rolls.
void CropsTractorTractor::StartDriving(float toX, bool withStartDelay, std::function<void()> onFinish) {
    _soundChannel = Farm::Utils::GetAvailableSoundChannel();
    if (auto* sounds = RiloCore::SoundManager::instance())
        sounds->Play(ENGINE_SOUND, 1, 1, _soundChannel, false);
    if (_pipeParticleSystem) {
        RiloCore::ExtensionFunctions::Emit(*_pipeParticleSystem, true);
        _pipeParticleSystem->gameObject()->SetActive(true);
    }
    // A pipe routine left from an earlier drive would go on beside the new one, since it has no
    // end of its own.
    StopRoutine(_pipeRoutine);
    _pipeRoutine = StartRoutine(AnimatePipe());
    // The closure is mutable because it moves onFinish on into the routine, so it is good for one
    // start only.
    auto startMoving = [this, toX, onFinish = std::move(onFinish)]() mutable {
        TweenUpAndDown();
        StopRoutine(_drive);
        _drive = StartRoutine(Drive(toX, std::move(onFinish)));
    };
    if (withStartDelay)
        RiloCore::Utils::SetTimer(this, START_DELAY, std::move(startMoving));
    else
        startMoving();
}

// Each finished tween starts the next one the other way. The flag begins true and is flipped
// first, so the first drive's body goes from 0 down to -10, back to 0, and so on.
void CropsTractorTractor::TweenUpAndDown() {
    if (!_body) return;
    _tweenUp = !_tweenUp;
    const engine::Vector3 at = _body->transform()->localPosition();
    const engine::Vector3 to = at + engine::Vector3{0, _tweenUp ? BOB_HEIGHT : -BOB_HEIGHT, 0};
    engine::Ref<CropsTractorTractor> self(this);
    engine::Tween::MoveLocal(_body.get(), to, BOB_DURATION).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->TweenUpAndDown();
    });
}

// Steps the pipe's height through 0.8, 1.2 and 1.0 without end; StopRoutine has to end it. Width
// and depth are read afresh and passed through unchanged.
engine::Routine CropsTractorTractor::AnimatePipe() {
    while (true) {
        for (float y : PIPE_SCALES) {
            if (_pipe) {
                const engine::Vector3 scale = _pipe->transform()->localScale();
                engine::Tween::Scale(_pipe.get(), {scale.x, y, scale.z}, PIPE_STEP)
                    .SetEase(engine::Ease::Linear);
            }
            co_await engine::WaitForSeconds(PIPE_STEP);
            co_await engine::NextFrame();
        }
    }
}

void CropsTractorTractor::Turn(const std::vector<engine::Ref<engine::Transform>>& wheels, float degrees) {
    for (const auto& wheel : wheels)
        if (wheel) wheel->SetLocalRotation(wheel->localRotation() + degrees);
}

// The callback is taken by value so that it lives in the routine's frame across the waits. At 60
// frames a second a step is 300 / 60 = 5 units: from -35 the tractor goes to -40, which is past
// -37, and stays there.
engine::Routine CropsTractorTractor::Drive(float toX, std::function<void()> onFinish) {
    while (true) {
        const float dt = static_cast<float>(engine::Time::deltaTime());
        // Driving left turns the wheels anticlockwise.
        Turn(_bigWheels, BIG_WHEEL_SPEED * dt);
        Turn(_smallWheels, SMALL_WHEEL_SPEED * dt);
        Turn(_cartWheels, CART_WHEEL_SPEED * dt);
        engine::Vector3 position = _transform->localPosition();
        position.x -= DRIVE_SPEED * dt;
        _transform->SetLocalPosition(position);
        if (position.x <= toX) {
            _drive = {};  // this routine ends by itself; StopDriving must not stop it under its feet
            // Everything is stopped before the callback runs, so a drive started from within
            // onFinish is not halted again by this one.
            StopDriving();
            if (onFinish) onFinish();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void CropsTractorTractor::StopDriving() {
    StopRoutine(_pipeRoutine);
    _pipeRoutine = {};
    // The bobbing has to be stopped before the settling tween below is started on the same body;
    // the other way round, this call would stop the settling too.
    if (_body) engine::Tween::Stop(_body.get());
    StopRoutine(_drive);
    _drive = {};
    if (_pipeParticleSystem) RiloCore::ExtensionFunctions::Emit(*_pipeParticleSystem, false);
    if (auto* sounds = RiloCore::SoundManager::instance(); sounds && _soundChannel >= 0)
        sounds->Stop(_soundChannel);
    if (_body) engine::Tween::MoveLocalY(_body.get(), 0, SETTLE_DURATION).SetEase(engine::Ease::Linear);
    // The smoke object stays active for another second with emission off, so the last puffs can
    // fade. The timer holds its own reference to the smoke and checks it when it fires.
    engine::Ref<engine::ParticleSystem> smoke = _pipeParticleSystem;
    RiloCore::Utils::SetTimer(this, SMOKE_LINGER, [smoke] {
        if (smoke) smoke->gameObject()->SetActive(false);
    });
}

}  // namespace CropsTractor
