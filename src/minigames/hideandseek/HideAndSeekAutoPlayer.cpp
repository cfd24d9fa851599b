#include "minigames/hideandseek/HideAndSeekAutoPlayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "game/ChickCharacter.h"
#include "minigames/hideandseek/HideAndSeekEntity.h"
#include "minigames/hideandseek/HideAndSeekManager.h"

namespace HideAndSeek {

namespace {

// From the chick's feet to the middle of its body, in its own units.
constexpr float kBodyAboveFeet = Farm::ChickCharacter::SIZE * 0.4f;
// A tap on the meadow keeps this share of the screen's width and height away from its edges, where
// the buttons are.
constexpr float kMeadowMargin = 0.25f;

}  // namespace

void HideAndSeekAutoPlayer::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void HideAndSeekAutoPlayer::Start() {
    StartRoutine(Play(), "Play");
}

bool HideAndSeekAutoPlayer::IsInputBlocked() const {
    return !_manager || (_clickBlocker && _clickBlocker->activeInHierarchy());
}

engine::Routine HideAndSeekAutoPlayer::Play() {
    while (true) {
        co_await WaitWhileBlocked();
        engine::Vector2 at;
        if (FindChick(true, &at)) {
            // A child's reaction time; the longest lets the chick slip back first.
            co_await Think(0.2f, 1.6f);
            if (!IsInputBlocked() && FindChick(true, &at)) co_await Tap(at);
        } else if (RandomChance(HIDDEN_TAP_CHANCE) && FindChick(false, &at)) {
            co_await Tap(at);
        } else if (RandomChance(GROUND_TAP_CHANCE)) {
            co_await Tap(SomewhereOnTheMeadow());
        } else {
            co_await Think(LOOK_SECONDS, LOOK_SECONDS);
        }
    }
}

engine::Routine HideAndSeekAutoPlayer::Tap(engine::Vector2 at) {
    co_await Press(at);
    co_await Release();
    co_await Think(0.3f, 0.8f);
}

bool HideAndSeekAutoPlayer::FindChick(bool visible, engine::Vector2* at) const {
    if (!_manager) return false;
    std::vector<engine::Vector2> chicks;
    for (const auto& entity : _manager->entities()) {
        if (!entity || entity->Found() || entity->IsVisible() != visible) continue;
        if (!entity->gameObject()->activeInHierarchy()) continue;
        const engine::Vector2 body = entity->transform()->TransformPoint({0, kBodyAboveFeet, 0}).xy();
        if (IsOnScreen(body)) chicks.push_back(body);
    }
    if (chicks.empty()) return false;
    *at = chicks[RandomIndex(static_cast<int>(chicks.size()))];
    return true;
}

engine::Vector2 HideAndSeekAutoPlayer::SomewhereOnTheMeadow() const {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    return {RandomBetween(width * kMeadowMargin, width * (1 - kMeadowMargin)),
            RandomBetween(height * kMeadowMargin, height * (1 - kMeadowMargin))};
}

}  // namespace HideAndSeek
