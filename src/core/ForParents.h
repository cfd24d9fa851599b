#pragma once

#include "core/ButtonBase.h"
#include "core/Window.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace RiloCore {

// The parents' section: an about text, the rating button and the links to the privacy policy and
// the terms of use, in a view that scrolls.
class ForParents : public Window {
  public:
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> aboutRectTransform;

    // The about section's height for a screen whose short side is `shortOverLong` of its long side.
    static int AboutHeight(float shortOverLong);
    // The content's side and top padding on a landscape screen of the aspect (width / height).
    struct Padding {
        int left, right, top, bottom;
    };
    static Padding LandscapePadding(float aspect);

    void RateApp();
    void PrivacyPolicy();
    void TermsOfUse();
    void CloseWindow() override;

  protected:
    void Start() override;

  private:
    engine::Ref<engine::RectTransform> scrollContent;
};

// The home screen's lock: the gate, then the parents' section.
class ForParentsButton : public ButtonBase {
  public:
    void OnClick() override;
};

}  // namespace RiloCore
