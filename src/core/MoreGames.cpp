/*
 * Builds a window of promoted games when its object awakes. LayOut sizes the grid, header and mask
 * for the current screen, then Fill makes a banner for each game up to the limit, passing on the
 * mask and button scale that LayOut left behind. Both are called from Awake alone, so a later
 * change of screen or game list isn't followed here.
 */
#include "core/MoreGames.h"

#include <algorithm>

#include "core/MoreGamesLayout.h"
#include "core/MoreGamesManager.h"
#include "core/WideBanner.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace RiloCore {

void MoreGames::Awake() {
    LayOut();
    Fill();
}

void MoreGames::LayOut() {
    const MoreGamesLayout layout = MoreGamesLayout::ForScreen(static_cast<float>(engine::Screen::width()),
                                                              static_cast<float>(engine::Screen::height()));
    if (bannerGridLayoutGroup) {
        bannerGridLayoutGroup->cellSize = layout.cellSize;
        bannerGridLayoutGroup->padding = layout.gridPadding;
        bannerGridLayoutGroup->spacing = layout.spacing;
        // Otherwise the grid keeps the constraint it already has.
        if (layout.twoColumns) {
            bannerGridLayoutGroup->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
            bannerGridLayoutGroup->constraintCount = 2;
        }
    }
    if (contentLayoutGroup) contentLayoutGroup->padding.top = layout.contentTopPadding;
    if (header) header->sizeDelta = {0, layout.contentTopPadding};
    if (maskSprite) {
        // The sprite is shared and const, so the pivot and scale go into a copy; changing it in
        // place would affect whoever else holds it.
        auto mask = std::make_shared<engine::Sprite>(*maskSprite);
        mask->pivot = {0.5f, 0.5f};
        mask->pixelsPerUnit = layout.maskPixelsPerUnit;
        maskSprite = std::move(mask);
    }
    _bannerButtonScale = layout.bannerButtonScale;
}

void MoreGames::Fill() {
    const auto* games = MoreGamesManager::instance();
    if (!games || !wideBanner || !bannerGridLayoutGroup) return;
    const auto list = games->GetActivePromoGames();
    // With 20 games the first 15 get a banner, so the manager's order decides which are left out.
    const std::size_t count = std::min<std::size_t>(list.size(), MAX_BANNERS);
    for (std::size_t i = 0; i < count; ++i) {
        const GameParams& game = list[i];
        WideBanner::Instantiate(*wideBanner, game.gameId, game.GetBannerSprite(), game.gameTitle,
                                game.isInstalled, maskSprite, _bannerButtonScale,
                                bannerGridLayoutGroup->transform());
    }
}

void MoreGames::CloseWindow() {
    Window::CloseWindow();
    CloseWindowEnd();
}

void MoreGames::StopAnimator() {
    if (scrollRect) scrollRect->movementType = engine::ui::ScrollRect::MovementType::Elastic;
}

}  // namespace RiloCore
