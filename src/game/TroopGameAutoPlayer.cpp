/*
 * Adds two habits to the generic drag player through BeforeMove(): hurrying, drawn anew when the
 * offer grows, and tapping a chick when not in a hurry. The offer count kept from the call before
 * is what tells a new stage.
 */
#include "game/TroopGameAutoPlayer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ChickCharacter.h"
#include "game/Walker.h"
#include "game/WalkersManager.h"

namespace Farm {

namespace {

// From the chick's feet to the middle of its body, in its own units.
constexpr float kBodyAboveFeet = ChickCharacter::SIZE * 0.4f;

}  // namespace

engine::Routine TroopGameAutoPlayer::BeforeMove() {
    const size_t offer = ItemsOnOffer().size() + ToolsOnOffer().size();
    // Going from 1 on offer to 3 draws again; going from 3 to 2 keeps the choice made for the
    // stage.
    if (offer > _lastOffer) _hurried = RandomChance(HURRY_CHANCE);
    _lastOffer = offer;
    if (!_hurried && RandomChance(TAP_CHANCE)) co_await TapAChick();
}

engine::Routine TroopGameAutoPlayer::TapAChick() {
    if (!_walkers) co_return;
    std::vector<engine::Vector2> standing;
    for (const auto& walker : _walkers->walkers()) {
        if (!walker || walker->IsWalking() || walker->IsJumping()) continue;
        // TransformPoint() applies the chick's scale, so the tap lands on the body whatever size
        // the scene gave it.
        const engine::Vector2 body = walker->transform()->TransformPoint({0, kBodyAboveFeet, 0}).xy();
        if (IsOnScreen(body)) standing.push_back(body);
    }
    if (standing.empty()) co_return;
    const engine::Vector2 at = standing[RandomIndex(static_cast<int>(standing.size()))];
    co_await Press(at);
    co_await Release();
    co_await Think(0.3f, 0.9f);
}

}  // namespace Farm
