/*
 * Creates the banner of one promoted game and keeps its installed picture up to date. Instantiate
 * copies the template, fills whichever parts it has and fits the name tag to the title. A tap
 * hands the stored game id to MoreGamesManager. After a pause notice a short timer asks that
 * manager again whether the game is installed, and destruction takes the sprites off the images.
 */
#include "core/WideBanner.h"

#include "core/MoreGamesManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RiloCore {

WideBanner* WideBanner::Instantiate(const engine::ObjectTemplate& wideBanner, int32_t gameId,
                                    std::shared_ptr<const engine::Sprite> bannerSprite,
                                    const std::string& title, bool isInstalled,
                                    std::shared_ptr<const engine::Sprite> maskSprite, float getImageScale,
                                    engine::Transform* parent) {
    engine::GameObject* object = engine::Instantiate(wideBanner, parent);
    auto* banner = object->GetComponent<WideBanner>();
    if (!banner) return nullptr;
    banner->_gameId = gameId;
    if (banner->bannerImage) banner->bannerImage->sprite = std::move(bannerSprite);
    if (banner->gameTitle) banner->gameTitle->text = title;
    banner->ShowInstalled(isInstalled);
    if (banner->btnGetFreeImage)
        banner->btnGetFreeImage->transform()->SetLocalScale({getImageScale, getImageScale, getImageScale});
    if (banner->maskImage) banner->maskImage->sprite = std::move(maskSprite);
    if (banner->bannerNameTag && banner->gameTitle) {
        // Measured after the title is set, as the width depends on the text. A preferred width of
        // 200 at scale 0.5 gives 200 * 0.5 + 58 = 158; the tag's height is kept.
        const float width =
            banner->gameTitle->preferredWidth() * banner->gameTitle->transform()->localScale().x +
            NAME_TAG_MARGIN;
        banner->bannerNameTag->sizeDelta = {width, banner->bannerNameTag->sizeDelta.y};
    }
    return banner;
}

void WideBanner::TapOnBanner() {
    if (auto* games = MoreGamesManager::instance()) games->OpenGame(_gameId, true);
}

void WideBanner::ShowInstalled(bool isInstalled) {
    if (btnGetFreeImage) btnGetFreeImage->sprite = btnGetFreeSprites[isInstalled ? 1 : 0];
}

void WideBanner::RefreshInstalled() {
    const auto* games = MoreGamesManager::instance();
    // A game that has left the catalogue keeps what it showed.
    if (games && games->GetActivePromoGameWithID(_gameId)) ShowInstalled(games->IsGameInstalled(_gameId));
}

// The argument is ignored, so either value starts the timer. The delay lets the catalogue finish
// its own refresh first; reading at once could show the old state.
void WideBanner::OnApplicationPause(bool) {
    // The catalogue refreshes its installed flags on the same notice.
    Utils::SetTimer(this, RESUME_DELAY, [this] { RefreshInstalled(); });
}

void WideBanner::OnDestroy() {
    for (engine::ui::Image* image : {maskImage.get(), bannerImage.get(), btnGetFreeImage.get()}) {
        if (image) image->sprite = nullptr;
    }
}

}  // namespace RiloCore
