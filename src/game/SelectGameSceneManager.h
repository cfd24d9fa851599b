#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/GameType.h"

namespace engine {
class Transform;
namespace ui {
class SnapCarousel;
}
}  // namespace engine

namespace Farm {

class SelectGameSceneButton;

// The game-selection scene: once the screen has slid in, the carousel glides to the card after the
// one shown first last time; swipes move the focus from card to card with a swish; a tap on the
// centred card starts its game.
class SelectGameSceneManager : public engine::Component {
  public:
    static constexpr const char* FOCUS_INDEX_KEY = "SelectSceneButtonIndexToFocusOn";
    static constexpr const char* SELECT_SOUND = "Select Scene";
    static constexpr const char* SWIPE_RIGHT_SOUND = "Swipe Right";
    static constexpr const char* SWIPE_LEFT_SOUND = "Swipe Left";
    static constexpr double SLIDE_DURATION = 0.5;

    // The cards are the SelectGameSceneButtons under the carousel.
    explicit SelectGameSceneManager(engine::ui::SnapCarousel* scrollFocusController);

    engine::ui::SnapCarousel* MyScrollFocusController() const { return _scrollFocusController.get(); }
    const std::vector<engine::Ref<SelectGameSceneButton>>& allButtons() const { return _allButtons; }

    // Slides forward to the game's scene. A game whose scene is not built yet is only logged.
    // False, with nothing started, for a game that has no scene yet.
    bool Select(GameType gameType);
    // "Swipe Right" towards a later card, else "Swipe Left".
    void PlaySwipeSound(const engine::Transform* from, const engine::Transform* to);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine EnterScene();
    void GlideToTheNextCardInTurn();
    void OnBeforeSnap(int target);

    engine::Ref<engine::ui::SnapCarousel> _scrollFocusController;
    std::vector<engine::Ref<SelectGameSceneButton>> _allButtons;
    engine::Event<int>::Token _beforeSnapToken = 0;
};

}  // namespace Farm
