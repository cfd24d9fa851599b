#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace CropsTractor {

// The tractor with its trailer: it drives left with turning wheels, a bobbing body, a puffing pipe,
// smoke and its engine sound, and stops where the frame's step takes it past its goal.
class CropsTractorTractor : public engine::Component {
  public:
    static constexpr float BIG_WHEEL_SPEED = 300;    // degrees a second
    static constexpr float SMALL_WHEEL_SPEED = 450;  // degrees a second
    static constexpr float CART_WHEEL_SPEED = 600;   // degrees a second
    static constexpr float DRIVE_SPEED = 300;        // units a second
    static constexpr float PARK_X = -37;
    static constexpr float GONE_X = -4000;
    static constexpr double START_DELAY = 1.5;
    static constexpr float BOB_HEIGHT = 10;
    static constexpr double BOB_DURATION = 0.3;
    static constexpr double PIPE_STEP = 0.1;
    static constexpr double SMOKE_LINGER = 1;
    static constexpr const char* ENGINE_SOUND = "Tractor Starts_Pulls Away Long";

    // Scene set-up.
    void SetWheels(std::vector<engine::Transform*> big, std::vector<engine::Transform*> small,
                   std::vector<engine::Transform*> cart);
    void SetBody(engine::GameObject* body, engine::GameObject* pipe, engine::ParticleSystem* smoke);

    void DriveIn(std::function<void()> onFinish);
    void StartDrivingOut();
    void StartDriving(float toX, bool withStartDelay, std::function<void()> onFinish);
    void StopDriving();

    bool isDriving() const { return _drive.valid(); }
    int soundChannel() const { return _soundChannel; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void TweenUpAndDown();
    engine::Routine AnimatePipe();
    engine::Routine Drive(float toX, std::function<void()> onFinish);
    static void Turn(const std::vector<engine::Ref<engine::Transform>>& wheels, float degrees);

    std::vector<engine::Ref<engine::Transform>> _bigWheels;
    std::vector<engine::Ref<engine::Transform>> _smallWheels;
    std::vector<engine::Ref<engine::Transform>> _cartWheels;
    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::GameObject> _pipe;
    engine::Ref<engine::ParticleSystem> _pipeParticleSystem;
    engine::Ref<engine::Transform> _transform;
    bool _tweenUp = true;
    int _soundChannel = -1;
    engine::RoutineHandle _pipeRoutine;
    engine::RoutineHandle _drive;
};

}  // namespace CropsTractor
