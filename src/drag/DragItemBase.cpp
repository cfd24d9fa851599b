#include "drag/DragItemBase.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Input.h"

namespace RiloCore {

namespace {
// Frame times add up in floating point; a glide of 0.3 s is over after 18 frames of 1/60 s.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void DragItemBase::SetImages(engine::GameObject* smallImage, engine::GameObject* bigImage) {
    _smallImage = smallImage;
    _bigImage = bigImage;
}

void DragItemBase::SetOverrideParentWhenDrag(engine::Transform* parent) {
    _overrideParentWhenDrag = parent;
}

void DragItemBase::Awake() {
    _rectTransform = rectTransform();
    if (!_rectTransform) engine::Log::Error("DragItemBase [" + name() + "] needs a RectTransform");
}

void DragItemBase::Start() {
    _startingSiblingIndex = transform()->GetSiblingIndex();
    if (ShouldSnap()) {
        // Converted once, with the scale the hierarchy has now.
        const engine::Vector3 offset =
            transform()->TransformPoint({_dragPositionOffset.x, _dragPositionOffset.y, 0}) -
            transform()->position();
        _actualDragPositionOffset = {offset.x, offset.y, 0};
    }
    if (!IsAlreadyUsed()) SetMode(Mode::Thumb);
}

void DragItemBase::OnDisable() {
    // Switched off while held (a stage ending), the item hears no pointer-up: the hold ends here, or
    // the press guard would keep the item from ever being picked up again.
    _snapInProgress = false;  // deactivation has ended the glide
    const bool held = _isPointerDown || _isDragging;
    _isPointerDown = false;
    _isDragging = false;
    if (!held || !IsInteractalbe()) return;
    ReturnToStartingParent();
    transform()->SetLocalPosition(_startingPosition);
    SetMode(Mode::Thumb);
    OnItemPointerUp();
}

void DragItemBase::SetMode(Mode mode) {
    _currentMode = mode;
    if (!_smallImage && !_bigImage) return;
    if (_smallImage) {
        _smallImage->SetActive(mode == Mode::Thumb);
        if (_bigImage) _bigImage->SetActive(mode == Mode::Big);
        return;
    }
    const float scale = mode == Mode::Big ? _bigImageScale : GetBigImageAsThumbScale();
    _bigImage->transform()->SetLocalScale({_isImageFlipped ? -scale : scale, scale, scale});
}

void DragItemBase::OnPointerDown(const engine::ui::PointerEventData&) {
    // A second finger on an item already held would take its starting place and parent.
    if (!IsInteractalbe() || _isPointerDown) return;
    _isPointerDown = true;
    _startingPosition = transform()->localPosition();
    if (_overrideParentWhenDrag) {
        _startingParent = transform()->parent();
        transform()->SetParent(_overrideParentWhenDrag.get(), true);
    }
    if (ShouldSnap()) StartSnapToOffsetPosition();
    SetMode(Mode::Big);
    transform()->SetAsLastSibling();
    OnItemPointerDown();
}

void DragItemBase::OnBeginDrag(const engine::ui::PointerEventData&) {
    _isDragging = true;
}

void DragItemBase::OnDrag(const engine::ui::PointerEventData&) {
    if (!IsInteractalbe() || !_isDragging || !_isPointerDown) return;
    if (ShouldSnap()) {
        // The glide moves the item until it has caught up with the finger.
        if (!_snapInProgress) transform()->SetPosition(PointerPosition() + _actualDragPositionOffset);
    } else {
        transform()->SetPosition(PointerPosition());
    }
}

void DragItemBase::OnPointerUp(const engine::ui::PointerEventData&) {
    HandlePointerUp();
}

void DragItemBase::OnEndDrag(const engine::ui::PointerEventData&) {
    HandleEndDrag();
}

void DragItemBase::HandlePointerUp() {
    if (!_isPointerDown) return;
    _isPointerDown = false;
    if (!IsInteractalbe()) return;
    if (!_isDragging) {
        ReturnToStartingParent();
        if (ShouldSnap()) {
            StopSnapToOffsetPosition();
            TweenBackToStart();
        } else {
            transform()->SetLocalPosition(_startingPosition);
            OnBackToStartingPosition();
        }
        SetMode(Mode::Thumb);
    }
    OnItemPointerUp();
}

void DragItemBase::HandleEndDrag() {
    if (!_isDragging) return;
    if (IsInteractalbe() && _currentMode == Mode::Big) {
        if (ShouldSnap()) StopSnapToOffsetPosition();
        if (!OnItemDragEnd()) {
            ReturnToStartingParent();
            TweenBackToStart();
            SetMode(Mode::Thumb);
        }
    }
    _isDragging = false;
}

void DragItemBase::ReturnToStartingParent() {
    if (_overrideParentWhenDrag && _startingParent) transform()->SetParent(_startingParent.get(), true);
}

void DragItemBase::TweenBackToStart() {
    TweenToPosition(_startingPosition, RETURN_DURATION, [this] { OnBackToStartingPosition(); });
}

void DragItemBase::OnBackToStartingPosition() {
    transform()->SetSiblingIndex(_startingSiblingIndex);
}

void DragItemBase::ForceEndDrag(std::function<void()> onFinish) {
    AddToOnNextTweenFinish(std::move(onFinish));
    _isPointerDown = true;
    HandlePointerUp();
    HandleEndDrag();
}

void DragItemBase::OnApplicationPause(bool paused) {
    if (paused) return;
    // Coming back, the finger that held the item is gone.
    if (_isPointerDown) HandlePointerUp();
    if (_isDragging) HandleEndDrag();
}

engine::Vector3 DragItemBase::PointerPosition() const {
    const engine::Vector2 pointer = engine::ui::Input::mousePosition();
    return {pointer.x, pointer.y, 0};
}

void DragItemBase::StartSnapToOffsetPosition() {
    StartRoutine(SnapToOffsetPosition(), SNAP_ROUTINE_NAME);
}

void DragItemBase::StopSnapToOffsetPosition() {
    StopRoutine(SNAP_ROUTINE_NAME);
    if (!_snapInProgress) return;
    _snapInProgress = false;
    OnSnapToOffsetPositionStopped();
}

engine::Routine DragItemBase::SnapToOffsetPosition() {
    _snapInProgress = true;
    double elapsed = 0;
    // Each step covers a growing share of what is left from where the item is, so the approach is
    // fast, then slow, and lands on the finger's offset position when the time is up.
    while (_snapInProgress) {
        elapsed += engine::Time::deltaTime();
        const bool done = elapsed >= SNAP_DURATION - kTimeTolerance;
        const float t = done ? 1.0f : static_cast<float>(elapsed / SNAP_DURATION);
        const engine::Vector3 target = PointerPosition() + _actualDragPositionOffset;
        const engine::Vector2 position = engine::Vector2::Lerp(transform()->position().xy(), target.xy(), t);
        transform()->SetPosition({position.x, position.y, 0});
        if (done) break;
        co_await engine::NextFrame();
    }
    _snapInProgress = false;
    OnSnapToOffsetPositionStopped();
}

void DragItemBase::TweenToPosition(engine::Vector3 position, double duration,
                                   std::function<void()> onFinish) {
    _tweenInProgress = true;
    if (engine::Vector3::Distance(transform()->localPosition(), position) < 1) {
        transform()->SetLocalPosition(position);
        CompleteTween(onFinish);
        return;
    }
    engine::Ref<DragItemBase> self(this);
    const engine::TweenHandle tween =
        engine::Tween::MoveLocal(gameObject(), position, duration).OnComplete([self, onFinish] {
            if (self) self->CompleteTween(onFinish);
        });
    if (tween.id() == 0) {
        // Without tweens (already logged) the item jumps, so that it never stays stuck.
        transform()->SetLocalPosition(position);
        CompleteTween(onFinish);
    }
}

void DragItemBase::CompleteTween(const std::function<void()>& onFinish) {
    _tweenInProgress = false;
    if (onFinish) onFinish();
    RunPendingNextTweenActions();
}

void DragItemBase::RunPendingNextTweenActions() {
    auto actions = std::exchange(_onNextTweenFinish, {});
    for (const auto& action : actions) {
        if (action) action();
    }
}

void DragItemBase::AddToOnNextTweenFinish(std::function<void()> action) {
    _onNextTweenFinish.push_back(std::move(action));
}

void DragItemBase::ScaleBigImage(float factor) {
    if (IsOnlyBigImage()) {
        _bigImageScale = factor;  // taken up by the next switch to the big picture
    } else if (_bigImage) {
        _bigImage->transform()->SetLocalScale(_bigImage->transform()->localScale() * factor);
    }
}

void DragItemBase::FitRectForPanelIfNeeded() {
    if (!IsOnlyBigImage() || !_rectTransform) return;
    const engine::RectTransform* big = _bigImage->rectTransform();
    const engine::Vector2 size = _rectTransform->rect().size();
    // A rectangle already smaller than its picture has been fitted before.
    if (!big || size != big->rect().size()) return;
    const float scale = GetBigImageAsThumbScale();
    _rectTransform->SetSizeWithCurrentAnchors(0, size.x * scale);
    _rectTransform->SetSizeWithCurrentAnchors(1, size.y * scale);
}

float DragItemBase::GetWidth() const {
    return _rectTransform ? _rectTransform->rect().width : 0;
}

void DragItemBase::SetFlippedImage(bool flip) {
    _isImageFlipped = flip;
    if (!_bigImage) return;
    engine::Vector3 scale = _bigImage->transform()->localScale();
    scale.x = std::fabs(scale.x) * (flip ? -1.0f : 1.0f);
    _bigImage->transform()->SetLocalScale(scale);
}

}  // namespace RiloCore
