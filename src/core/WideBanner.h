#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
struct ObjectTemplate;
struct Sprite;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace RiloCore {

// One game in the more-games window: its wide banner under a rounded mask, its title on a tag,
// and a button picture that says whether it is installed. A tap launches it, or opens its store
// page behind the parental gate.
class WideBanner : public engine::Component {
  public:
    static constexpr float NAME_TAG_MARGIN = 58;
    static constexpr double RESUME_DELAY = 0.1;

    engine::Ref<engine::ui::Image> btnGetFreeImage;
    engine::Ref<engine::ui::Text> gameTitle;
    engine::Ref<engine::ui::Image> bannerImage;
    // 0: not installed, 1: installed.
    std::array<std::shared_ptr<const engine::Sprite>, 2> btnGetFreeSprites;
    engine::Ref<engine::RectTransform> bannerNameTag;
    engine::Ref<engine::ui::Image> maskImage;

    static WideBanner* Instantiate(const engine::ObjectTemplate& wideBanner, int32_t gameId,
                                   std::shared_ptr<const engine::Sprite> bannerSprite,
                                   const std::string& title, bool isInstalled,
                                   std::shared_ptr<const engine::Sprite> maskSprite, float getImageScale,
                                   engine::Transform* parent);
    void TapOnBanner();
    int32_t gameId() const { return _gameId; }

  protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    void ShowInstalled(bool isInstalled);
    void RefreshInstalled();

    int32_t _gameId = 0;
};

}  // namespace RiloCore
