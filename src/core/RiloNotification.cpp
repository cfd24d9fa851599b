/*
 * Pops the panel up each time the object is enabled and puts it away again by itself. OnEnable
 * starts the opening tween and a timer; the timer or an outside caller runs CloseWindow, whose
 * Hide routine shrinks the panel and then deactivates the object. The _closing flag admits one
 * close per showing and is reset by the next OnEnable.
 */
#include "core/RiloNotification.h"

#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Trace.h"
#include "engine/tween/Tween.h"

namespace RiloCore {

void RiloNotification::Awake() {
    // Read once, before OnEnable flattens the panel; a later read could catch a scale in
    // mid-tween.
    if (window) startScale = window->transform()->localScale();
}

void RiloNotification::OnEnable() {
    _closing = false;
    engine::Trace::Emit("window_open", engine::Json::Object({{"name", name()}}));
    if (window) {
        // A hide that was cut short by a restart must not go on shrinking the panel.
        engine::Tween::Stop(window.get());
        window->transform()->SetLocalScale({0, 0, startScale.z});
        engine::Tween::Scale(window.get(), startScale, SHOW_DURATION).SetEase(engine::Ease::OutBack);
    }
    _autoCloseRoutine = Utils::SetTimer(this, AUTO_CLOSE_DELAY, [this] { CloseWindow(); });
}

void RiloNotification::OnDisable() {
    engine::Trace::Emit("window_close", engine::Json::Object({{"name", name()}}));
}

void RiloNotification::CloseWindow() {
    if (_closing || !gameObject()->activeInHierarchy()) return;
    _closing = true;
    // Otherwise the timer of a notification closed early could fire during its next showing.
    StopRoutine(_autoCloseRoutine);
    StartRoutine(Hide());
}

engine::Routine RiloNotification::Hide() {
    if (window) {
        engine::Tween::Scale(window.get(), {0, 0, 1}, HIDE_DURATION).SetEase(engine::Ease::InBack);
        // A named awaiter: GCC 12 destroys a temporary one twice.
        engine::WaitWhile shrinking{[this] { return window && engine::Tween::IsTweening(window.get()); }};
        co_await shrinking;
    }
    gameObject()->SetActive(false);
}

}  // namespace RiloCore
