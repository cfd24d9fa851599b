/*
 * Slides the button in from an offset once the game catalogue is ready, and puts a random promoted
 * game's picture on it. Start launches the routine that moves the button out, waits and brings it
 * back; clicks are handled apart from it.
 */
#include "core/MoreGamesButton.h"

#include "core/MoreGamesManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace RiloCore {

void MoreGamesButton::Start() {
    StartRoutine(SlideIn());
}

engine::Routine MoreGamesButton::SlideIn() {
    engine::Transform* place = transform();
    // The offset is kept for the way back: from x 100 with an offset of 300 the button waits at
    // 400, and the tween's target is 400 - 300 = 100.
    const engine::Vector3 offset{animateInOffset.x, animateInOffset.y, 0};
    place->SetLocalPosition(place->localPosition() + offset);
    // Only the catalogue's own platform has one to wait for.
    if (!MoreGamesManager::instance()) co_return;
    // The manager is looked up anew at each test, so no pointer to it is held across the wait.
    co_await engine::WaitUntil([] {
        const auto* games = MoreGamesManager::instance();
        return games && games->IsReady();
    });
    engine::Tween::MoveLocal(gameObject(), place->localPosition() - offset, SLIDE_DURATION)
        .SetDelay(SLIDE_DELAY)
        .SetEase(engine::Ease::OutExpo);
    ShowRandomGame();
    _shown = true;
}

void MoreGamesButton::ShowRandomGame() {
    const auto* games = MoreGamesManager::instance();
    const auto list = games ? games->GetActivePromoGames() : std::vector<GameParams>{};
    if (list.empty() || !moreGamesImage) return;
    const GameParams& game = list[engine::Random::Range(0, static_cast<int>(list.size()))];
    // A game without the wanted sprite leaves the image's present one in place.
    if (auto sprite = type == Type::Banner ? game.GetBannerSprite() : game.GetIconSprite())
        moreGamesImage->sprite = std::move(sprite);
}

void MoreGamesButton::OnClick() {
    Utils::OpenMoreGames(Analytics::EventSourceTriggerType::Manual);
    OnClickAction.Invoke();
}

}  // namespace RiloCore
