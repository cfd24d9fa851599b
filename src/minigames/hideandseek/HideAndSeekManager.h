#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "minigames/endgamecoop/CoopGameBase.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace RiloCore {
class MovingBackground;
}

namespace HideAndSeek {

class HideAndSeekEntity;

// The Hide and seek game's controller. The landscape has three screens, each with its own hiding
// chicks; when every chick in play on the screen has been found and has gathered, the troop marches
// on to the next screen while the landscape scrolls. After the last chick the troop marches off into
// the co-op ending, which gives the third star.
class HideAndSeekManager : public Farm::CoopGameBase {
  public:
    static constexpr int SOUND_CHANNEL = 1;
    static constexpr const char* MARCHING_SOUND = "Hide and Seek BG ADD Layer";
    static constexpr const char* AMBIENCE = "Hide and Seek BG ADD Layer";
    static constexpr float AMBIENCE_VOLUME = 0.2f;
    // Units a frame, while the troop marches to the next screen.
    static constexpr float SCROLL_SPEED = 8;
    static constexpr double MARCH_DELAY = 0.3;
    static constexpr float DELAY_BETWEEN_MARCHERS = 0.2f;
    static constexpr float SCREEN_TRANSITION_DURATION = 0.6f;

    // One screen of the landscape: the box that is on the screen when the landscape shows it (at
    // every screen shape), and the chicks that may hide in it.
    struct Screen {
        engine::RectTransform* box = nullptr;
        std::vector<HideAndSeekEntity*> entities;
    };

    // Scene set-up.
    void SetEntitiesPerGroup(int entitiesPerGroup) { _entitiesPerGroup = entitiesPerGroup; }
    void SetClickBlocker(engine::GameObject* clickBlocker);
    // In order: a gathering place on each screen and the passage to the next one, then the exit.
    void SetGatheringTargets(const std::vector<engine::RectTransform*>& targets);
    void SetScreen(engine::RectTransform* screen);
    void SetMovingBackground(RiloCore::MovingBackground* background);
    void SetScreens(const std::vector<Screen>& screens);
    void SetRoad(engine::Transform* road);

    engine::Transform* Road() const { return _road.get(); }
    // The chicks in play once started, screen by screen.
    const std::vector<engine::Ref<HideAndSeekEntity>>& entities() const { return _entities; }
    int screensCleared() const { return _screensCleared; }

    // A found chick has reached its gathering place.
    void OnEntityFound();
    // A random point of the current gathering place, in the units of the chick's parent.
    engine::Vector3 GetGatheringPosition(const HideAndSeekEntity& entity) const;
    // The gathered chicks lower on the screen draw in front.
    void RefreshSiblingIndexesForFoundEntities();
    // The chicks keep their formation around the target and set off one after another; onArrived
    // when the last of the list is there.
    void TellEntitiesToWalkToPosition(const std::vector<engine::Ref<HideAndSeekEntity>>& entities,
                                      engine::RectTransform* target, std::function<void()> onArrived);
    // Some chick in play that has not gathered yet is on the screen.
    bool AreThereAnyEntitiesLeftOnScreen() const;

  protected:
    void Start() override;
    void StartAmbientSound() override;
    void OnDestroy() override;

  private:
    // A chick whose hiding or peeking place is off its screen's box could be left behind: it is
    // logged by name and kept out of play.
    void LeaveOutChicksOffTheirScreen();
    void FilterOutEntities();
    void OnScreenCleared();
    void EndGame();
    std::vector<engine::Ref<HideAndSeekEntity>> FoundEntities() const;
    void SetClickBlockerActive(bool active);

    int _entitiesPerGroup = 3;
    engine::Ref<engine::GameObject> _clickBlocker;
    std::vector<engine::Ref<engine::RectTransform>> _gatheringTargets;
    engine::Ref<engine::RectTransform> _screen;
    engine::Ref<RiloCore::MovingBackground> _movingBackground;
    std::vector<engine::Ref<engine::RectTransform>> _screenBoxes;
    std::vector<std::vector<engine::Ref<HideAndSeekEntity>>> _screenEntities;
    std::vector<engine::Ref<HideAndSeekEntity>> _entities;
    engine::Ref<engine::Transform> _road;
    int _foundEntitiesCounter = 0;
    int _currentGatheringIndex = 0;
    int _screensCleared = 0;
};

}  // namespace HideAndSeek
