#pragma once

#include "core/ButtonBase.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/GameType.h"

namespace engine {
class RectTransform;
class Transform;
class VideoPlayer;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace Farm {

class SelectGameSceneManager;

// A card of the game-selection carousel, and one of its points. The centred card is focused and
// plays its game's looping preview over its still picture; a card without a preview file keeps
// the picture. A tap on a card off the centre brings it there; a tap on the centred card starts
// its game.
class SelectGameSceneButton : public RiloCore::ButtonBase {
  public:
    static constexpr double VIDEO_FADE_DURATION = 0.3;

    // The player sits on a child whose raw image shows its frames, see-through until they come.
    // It may be null, or have no clip, for a card that only has its picture.
    SelectGameSceneButton(GameType gameType, engine::VideoPlayer* videoPlayer);

    // Played when the centred card's game has no scene yet.
    static constexpr const char* NOT_YET_SOUND_EVENT = "NegativeFeedback";

    void OnClick() override;
    // Starts (or resumes) the preview, preparing it first when it never was.
    void OnFocus();
    void OnUnFocus();
    // Sends the carousel to this card and focuses it `duration` seconds later, unless it lost the
    // focus meanwhile.
    void FocusOnMeForEnterSceneTween(double duration);

    void SetManager(SelectGameSceneManager* manager) { _manager = manager; }
    GameType gameType() const { return _gameType; }
    bool isFocused() const { return _isFocused; }
    // A clip whose file is there: only such a clip is ever prepared.
    bool HasPreview() const;

    // The card at a point of the carousel; null when the point is not a card.
    static SelectGameSceneButton* At(const engine::Transform* point);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static constexpr const char* SHAKE_TWEEN = "shake head";
    static constexpr float SHAKE_ANGLE = 4;
    static constexpr int SHAKE_SWINGS = 3;
    static constexpr float SHAKE_SWING_SECONDS = 0.12f;

    void OnVideoPrepared();
    void ShakeHead();

    GameType _gameType;
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    engine::Ref<engine::RectTransform> _dynamicScrollPoint;
    engine::Ref<SelectGameSceneManager> _manager;
    engine::Ref<engine::ui::RawImage> _videoImage;
    bool _isFocused = false;
    bool _didVideoPrepareCalled = false;
    bool _didFadeInCalled = false;
    engine::Event<>::Token _preparedToken = 0;
};

}  // namespace Farm
