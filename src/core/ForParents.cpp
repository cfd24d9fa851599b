/*
 * Fits the parents' window to the screen when it starts, and answers its buttons. The home
 * screen's button passes the parental gate an action that opens this window, or the native section
 * on iOS.
 */
#include "core/ForParents.h"

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/Constants.h"
#include "core/IOSRiloAPI.h"
#include "core/Utils.h"
#include "core/WindowManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace RiloCore {

// The nearer the screen is to a square, the lower the section: 0.75 gives 500, 0.5625 gives 536.
int ForParents::AboutHeight(float shortOverLong) {
    return static_cast<int>(std::lround(642.944 - 190.592 * shortOverLong));
}

ForParents::Padding ForParents::LandscapePadding(float aspect) {
    // Tested from the widest down, so 2.0 takes the first row, 16:9 the second and 4:3 the last.
    if (aspect >= 2.0f) return {137, 137, -24, 0};
    if (aspect >= 1.6f) return {77, 77, -14, 0};
    return {10, 10, 0, 0};
}

void ForParents::Start() {
    if (!scrollRect) return;
    scrollContent = scrollRect->content;
    const float aspect = Utils::GetScreenAspectRatio();
    // Folds both orientations into one ratio: 16:9 and 9:16 both give 0.5625.
    const float shortOverLong = aspect > 1 ? 1 / aspect : aspect;
    if (aboutRectTransform) {
        engine::Vector2 size = aboutRectTransform->sizeDelta;
        size.y = static_cast<float>(AboutHeight(shortOverLong));
        aboutRectTransform->sizeDelta = size;
    }
    // Portrait screens keep the padding the content was built with.
    if (!Utils::IsLandscape() || !scrollContent) return;
    if (auto* layout = scrollContent->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>()) {
        const Padding p = LandscapePadding(aspect);
        layout->padding = {static_cast<float>(p.left), static_cast<float>(p.right), static_cast<float>(p.top),
                           static_cast<float>(p.bottom)};
    }
}

void ForParents::RateApp() {
    StartRoutine(Utils::RateApp());
}

void ForParents::PrivacyPolicy() {
    if (auto* windows = WindowManager::instance())
        windows->OpenWindow(Constants::WindowsNames::PrivacyPolicy);
}

void ForParents::TermsOfUse() {
    if (auto* windows = WindowManager::instance()) windows->OpenWindow(Constants::WindowsNames::TermsOfUse);
}

void ForParents::CloseWindow() {
    Window::CloseWindow();
    // Back to the top, so that the next opening does not start where the last reader stopped.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    CloseWindowEnd();
}

void ForParentsButton::OnClick() {
    auto* windows = WindowManager::instance();
    if (!windows) return;
    // The action captures nothing and looks the managers up again when it runs. The open event is
    // sent before the platforms part, so both are counted.
    windows->OpenPerentalControlWithAction([] {
        if (auto* analytics = Analytics::AnalyticsManager::Instance())
            analytics->SendWindowOpenEvent(Constants::WindowsNames::ForParents);
        if (Utils::IsIOS()) {
            IOSRiloAPI::OpenForParents();
        } else if (auto* manager = WindowManager::instance()) {
            manager->OpenWindow(Constants::WindowsNames::ForParents);
        }
    });
}

}  // namespace RiloCore
