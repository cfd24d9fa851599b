#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace RiloCore {

// A picture the child picks up and moves: a thumbnail in the panel, the big picture while held. It
// follows the pointer (with an optional finger offset reached by a short glide) and, unless a
// subclass takes care of it when the drag ends, glides back to where it was picked up.
//
// Items live on a screen-space canvas, so a pointer's screen position is a world position.
class DragItemBase : public engine::Component,
                     public engine::ui::IDragHandler,
                     public engine::ui::IEndDragHandler,
                     public engine::ui::IPointerDownHandler,
                     public engine::ui::IPointerUpHandler,
                     public engine::ui::IBeginDragHandler {
  public:
    enum class Mode { Thumb = 0, Big = 1 };

    static constexpr double RETURN_DURATION = 0.3;
    static constexpr double SNAP_DURATION = 0.3;
    static constexpr const char* SNAP_ROUTINE_NAME = "SnapToOffsetPosition";

    // Scene set-up. The thumbnail is optional: without it the big picture is shown smaller instead.
    void SetImages(engine::GameObject* smallImage, engine::GameObject* bigImage);
    // Where the item sits relative to the pointer while dragged, in the item's local units.
    void SetDragPositionOffset(engine::Vector2 offset) { _dragPositionOffset = offset; }
    // Held items move under this parent, so that they draw above everything else.
    void SetOverrideParentWhenDrag(engine::Transform* parent);

    Mode currentMode() const { return _currentMode; }
    bool IsOnlyBigImage() const { return !_smallImage && _bigImage; }
    float bigImageScale() const { return _bigImageScale; }

    // Runs once, after the next position tween that completes, after that tween's own callback.
    void AddToOnNextTweenFinish(std::function<void()> action);
    // Shrinks a big-picture-only item's rectangle to its thumbnail size, once.
    void FitRectForPanelIfNeeded();
    float GetWidth() const;
    void SetFlippedImage(bool flip);
    // Ends a hold from code as if the finger were lifted; onFinish runs when the next position tween
    // of the item completes.
    void ForceEndDrag(std::function<void()> onFinish);
    void StartSnapToOffsetPosition();
    void StopSnapToOffsetPosition();

    // Pointer notifications; the item reads the pointer position itself, not the event data.
    void OnDrag(const engine::ui::PointerEventData& eventData) final;
    void OnEndDrag(const engine::ui::PointerEventData& eventData) final;
    void OnPointerDown(const engine::ui::PointerEventData& eventData) final;
    void OnPointerUp(const engine::ui::PointerEventData& eventData) final;
    void OnBeginDrag(const engine::ui::PointerEventData& eventData) final;

    // The overridable operations follow in slot order.
  protected:
    DragItemBase() = default;
    void Awake() override;
    void Start() override;
    // Overrides call this first.
    void OnDisable() override;
    virtual float GetBigImageAsThumbScale() const { return 0.5f; }

  public:
    // A used item is not made a thumbnail when first enabled, and the panel skips it.
    virtual bool IsAlreadyUsed() const { return false; }
    virtual void ScaleBigImage(float factor);

  protected:
    // While false, presses and drag moves are ignored, and lifting the finger only clears flags.
    virtual bool IsInteractalbe() const { return !_tweenInProgress; }
    virtual void OnSnapToOffsetPositionStopped() {}
    virtual void OnBackToStartingPosition();
    // True when the subclass has taken care of the item; false sends it back to its start.
    virtual bool OnItemDragEnd() = 0;
    virtual void OnItemPointerDown() {}
    virtual void OnItemPointerUp() {}

    // Tweens the local position; a target under 1 unit away is reached, and onFinish run, at once.
    void TweenToPosition(engine::Vector3 position, double duration, std::function<void()> onFinish);
    void SetMode(Mode mode);

    // For styles that act on an item while it is held or after its hold has ended.
    bool IsPointerDown() const { return _isPointerDown; }
    bool IsTweenInProgress() const { return _tweenInProgress; }
    // Runs, once, what waits for the next completed tween, for an item that came back without one.
    void RunPendingNextTweenActions();

    engine::GameObject* smallImage() const { return _smallImage.get(); }
    engine::GameObject* bigImage() const { return _bigImage.get(); }
    engine::RectTransform* itemRect() const { return _rectTransform.get(); }

  private:
    void OnApplicationPause(bool paused) override;

    bool ShouldSnap() const { return _dragPositionOffset != engine::Vector2{}; }
    engine::Vector3 PointerPosition() const;
    void HandlePointerUp();
    void HandleEndDrag();
    void ReturnToStartingParent();
    void TweenBackToStart();
    void CompleteTween(const std::function<void()>& onFinish);
    engine::Routine SnapToOffsetPosition();

    engine::Ref<engine::GameObject> _smallImage;
    engine::Ref<engine::GameObject> _bigImage;
    engine::Vector2 _dragPositionOffset;
    engine::Ref<engine::RectTransform> _rectTransform;
    float _bigImageScale = 1;
    engine::Vector3 _startingPosition;
    engine::Vector3 _actualDragPositionOffset;
    bool _isDragging = false;
    bool _snapInProgress = false;
    bool _tweenInProgress = false;
    bool _isPointerDown = false;
    bool _isImageFlipped = false;
    int _startingSiblingIndex = 0;
    engine::Ref<engine::Transform> _overrideParentWhenDrag;
    engine::Ref<engine::Transform> _startingParent;
    std::vector<std::function<void()>> _onNextTweenFinish;
    Mode _currentMode = Mode::Thumb;
};

}  // namespace RiloCore
