/*
 * Animates the rate-us panel open and closed and keeps the rate-us buttons in step with the stored
 * choice. Rating and hiding forever both end in CloseWindow, which starts one shrink and reaches
 * CloseWindowEnd only after it. Hiding forever stores the preference for later runs, then invokes
 * a static event to which the visible buttons subscribed in Awake.
 */
#include "core/RateUs.h"

#include <memory>

#include "core/Constants.h"
#include "core/Utils.h"
#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/Tween.h"

namespace RiloCore {

void RateUs::Start() {
    if (!window) return;
    // Read before the panel is flattened, because this scale is the target of the opening tween.
    startScale = window->transform()->localScale();
    window->transform()->SetLocalScale({0, 0, 1});
    engine::Tween::Scale(window.get(), startScale, SCALE_DURATION).SetEase(engine::Ease::OutBack);
}

void RateUs::RateApp() {
    StartRoutine(RateThenClose());
}

engine::Routine RateUs::RateThenClose() {
    co_await Utils::RateApp();
    CloseWindow();
}

void RateUs::HideRateUsForever() {
    engine::PlayerPrefs::SetInt(Constants::PlayerPrefsKeys::HIDE_RATE_US_FOREVER, 1);
    HideRateUsForeverHandler.Invoke();
    CloseWindow();
}

void RateUs::CloseWindow() {
    // A second tap while the panel shrinks changes nothing.
    if (_closing) return;
    _closing = true;
    Window::CloseWindow();
    StartRoutine(ScaleOutAndClose());
}

engine::Routine RateUs::ScaleOutAndClose() {
    // Without a panel there is nothing to shrink, and the window ends at once.
    if (window) {
        // Shared, so that a tween outliving this routine writes nowhere harmful.
        auto shrunk = std::make_shared<bool>(false);
        engine::Tween::Scale(window.get(), {0, 0, 1}, SCALE_DURATION)
            .SetEase(engine::Ease::InBack)
            .OnComplete([shrunk] { *shrunk = true; });
        co_await engine::WaitUntil([shrunk] { return *shrunk; });
    }
    CloseWindowEnd();
}

bool RateUsButton::ShouldBeVisible() {
    return engine::PlayerPrefs::GetInt(Constants::PlayerPrefsKeys::HIDE_RATE_US_FOREVER) != 1;
}

void RateUsButton::Awake() {
    if (!ShouldBeVisible()) {
        // Returning before the subscription leaves _hideToken at 0, so OnDestroy has nothing to
        // remove.
        HideRateUsButton();
        return;
    }
    ButtonBase::Awake();
    _hideToken = RateUs::HideRateUsForeverHandler.Add([this] { HideRateUsButton(); });
}

void RateUsButton::OnDestroy() {
    // The event is static and outlives the button; a handler left behind would run on a destroyed
    // object.
    if (_hideToken) RateUs::HideRateUsForeverHandler.Remove(_hideToken);
    ButtonBase::OnDestroy();
}

void RateUsButton::HideRateUsButton() {
    engine::GameObject* parent = gameObject()->parent();
    engine::Destroy(parent && parent->children().size() == 1 ? parent : gameObject());
}

void RateUsButton::OnClick() {
    if (auto* windows = WindowManager::instance())
        windows->OpenWindowWithPerentalControl(Constants::WindowsNames::RateUs);
}

}  // namespace RiloCore
