#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Crops {

class CropsDropZone;
class CropsManager;

// The harvest box: it slides in from the right, takes a crop in each of its places, tells the
// controller when it is full, and slides out to the left to come back empty. A tap makes it jiggle.
class CropsBox : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    static constexpr const char* JIGGLE_TWEEN_NAME = "CropsBoxJiggle";
    static constexpr float OUT_OF_SCREEN_DISTANCE = 1250;
    static constexpr double TWEEN_DURATION = 0.7;
    static constexpr const char* SHOW_SOUND = "Wood Box Show";
    static constexpr const char* SWIPE_SOUND = "Swipe Left";

    // Scene set-up, inside the template.
    void SetDropZones(std::vector<CropsDropZone*> zones);
    void SetManager(CropsManager* manager);

    const std::vector<engine::Ref<CropsDropZone>>& dropZones() const { return _dropZones; }
    int counter() const { return _counter; }
    bool IsTweening() const { return _tweenInProgress; }
    bool IsPlayingJiggle() const { return _isPlayingJiggle; }

    void ShowFirst(std::function<void()> onFinish);
    void ShowNext(std::function<void()> onFinish);
    void TweenIn(std::function<void()> onFinish);
    void TweenOut(std::function<void()> onFinish);
    // onFinish runs TWEEN_DURATION after the move starts, counted from the next frame.
    void TweenTo(engine::Vector3 localPosition, engine::Ease ease, std::function<void()> onFinish);
    void ResetDropZones();
    // From a place that has just taken a crop.
    void OnItemFitInsideDropZone();
    void PlayJiggle();
    void StopJiggle();

    void OnPointerClick(const engine::ui::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine FinishTweenAfter(std::function<void()> onFinish);

    std::vector<engine::Ref<CropsDropZone>> _dropZones;
    engine::Vector3 _startPosition;
    engine::Ref<CropsManager> _manager;
    int _counter = 0;
    bool _isPlayingJiggle = false;
    bool _tweenInProgress = false;
    engine::RoutineHandle _jiggle;
};

}  // namespace Crops
