#pragma once

#include <memory>

#include "core/Window.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
struct ObjectTemplate;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class GridLayoutGroup;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace RiloCore {

// The more-games window: a scrolling grid of wide banners, one per available game (at most
// MAX_BANNERS, those not installed first), laid out for the screen when the window is made.
class MoreGames : public Window {
  public:
    static constexpr int MAX_BANNERS = 15;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    std::shared_ptr<const engine::ObjectTemplate> wideBanner;
    engine::Ref<engine::ui::VerticalLayoutGroup> contentLayoutGroup;
    engine::Ref<engine::ui::GridLayoutGroup> bannerGridLayoutGroup;
    // A bitmap with its slicing border; drawn over each banner.
    std::shared_ptr<const engine::Sprite> maskSprite;
    // The title's place in the content's top padding.
    engine::Ref<engine::RectTransform> header;

    void CloseWindow() override;
    void StopAnimator();

  protected:
    void Awake() override;

  private:
    void LayOut();
    void Fill();

    float _bannerButtonScale = 1;
};

}  // namespace RiloCore
