/*
 * Plays the raking part of the field by itself and sets up the generic player for the rest. Play
 * repeats as long as beds are rough: it waits until input is free, pauses, checks again and makes
 * one pass. RubPass holds the rake down across a shuffled list of beds, and Rub strokes over one
 * of them for a short time. Beds left unfinished turn up in the next pass, since the list is made
 * afresh each time.
 */
#include "minigames/crops/CropsAutoPlayer.h"

#include <algorithm>

#include "drag/DragItemsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/DragGameAutoPlayer.h"
#include "minigames/crops/CropsDragActionManager.h"
#include "minigames/crops/CropsDragApplyItemBase.h"
#include "minigames/crops/CropsDragApplyManager.h"
#include "minigames/crops/CropsDragDropManager.h"
#include "minigames/crops/CropsRakeSoil.h"

namespace Crops {

namespace {
// Longest rub of one bed in one pass, in seconds; beds take 0.6 s of rubbing in all.
constexpr float LONGEST_RUB = 0.5f;
constexpr float SHORTEST_RUB = 0.15f;
}  // namespace

void CropsRakeAutoPlayer::SetGame(CropsDragApplyManager* manager, engine::GameObject* clickBlocker) {
    _manager = manager;
    _clickBlocker = clickBlocker;
}

void CropsRakeAutoPlayer::Start() {
    StartRoutine(Play(), "Play");
}

// Gives the first item of the rake's type, or null when there is no manager or no such item.
CropsDragApplyItemBase* CropsRakeAutoPlayer::Rake() const {
    if (!_manager) return nullptr;
    for (const auto& entry : _manager->items())
        if (auto* rake = dynamic_cast<CropsDragApplyItemBase*>(entry.get())) return rake;
    return nullptr;
}

std::vector<CropsRakeSoil*> CropsRakeAutoPlayer::RoughBeds() const {
    std::vector<CropsRakeSoil*> beds;
    if (!_manager) return beds;
    for (const auto& entry : _manager->zones()) {
        auto* bed = dynamic_cast<CropsRakeSoil*>(entry.get());
        if (bed && bed->NeedApply()) beds.push_back(bed);
    }
    return beds;
}

// A missing or inactive rake also counts as blocked, so a pass starts only when there is something
// to press.
bool CropsRakeAutoPlayer::IsInputBlocked() const {
    if (_clickBlocker && _clickBlocker->activeInHierarchy()) return true;
    const CropsDragApplyItemBase* rake = Rake();
    if (!rake || !rake->gameObject()->activeInHierarchy()) return true;
    // The manager needs no check here: Rake() would have returned null without one.
    const RiloCore::DragItemsPanel* panel = _manager->Panel();
    if (panel && engine::Tween::IsTweening(panel->gameObject())) return true;
    // A rake that is still moving or off the screen would not be where the press lands.
    return engine::Tween::IsTweening(rake->gameObject()) ||
           !IsOnScreen(ScreenCentreOf(*rake->rectTransform()));
}

engine::Routine CropsRakeAutoPlayer::Play() {
    // Without a manager the list is empty and the routine ends at once.
    while (!RoughBeds().empty()) {
        co_await WaitWhileBlocked();
        co_await Think(0.2f, 0.6f);
        // The state may have changed during the pause, so it is checked again before the finger
        // goes down.
        if (IsInputBlocked() || RoughBeds().empty()) continue;
        co_await RubPass();
    }
}

engine::Routine CropsRakeAutoPlayer::RubPass() {
    const engine::Ref<CropsDragApplyItemBase> rake(Rake());
    // Used without a check because Play has just found input free, which requires a rake.
    co_await Press(ScreenCentreOf(*rake->rectTransform()));
    // Held, the rake tilts; its head is then where its collider is.
    co_await engine::WaitForSeconds(0.3 + engine::Time::kFixedStep);
    if (!rake || !rake->collider()) {
        // The finger must come up on this way out too, or the press would last into the next pass.
        co_await Release();
        co_return;
    }
    // How far the rake's head is from its own position; Rub subtracts this so that the head, not
    // the handle, meets the bed.
    const engine::Vector2 offset =
        rake->collider()->worldBox().Bounds().center() - rake->transform()->position().xy();
    std::vector<CropsRakeSoil*> beds = RoughBeds();
    // Shuffles from the back: each step swaps the last open place with a random one up to and
    // including it.
    for (size_t i = beds.size(); i > 1; --i) std::swap(beds[i - 1], beds[RandomIndex(static_cast<int>(i))]);
    std::vector<engine::Ref<CropsRakeSoil>> route(beds.begin(), beds.end());
    for (const engine::Ref<CropsRakeSoil>& bed : route) {
        // Both may have vanished, or the bed may have been finished, while earlier beds were
        // rubbed.
        if (!rake || !bed || !bed->NeedApply()) continue;
        co_await Rub(*bed, offset);
        if (RandomChance(LIFT_CHANCE)) break;
    }
    co_await Release();
}

engine::Routine CropsRakeAutoPlayer::Rub(const CropsRakeSoil& bed, engine::Vector2 offset) {
    const engine::Ref<const CropsRakeSoil> watched(&bed);
    // If the head is 40 to the right of the rake's position, the finger aims 40 to the left of the
    // bed's middle.
    const engine::Vector2 middle = bed.transform()->position().xy() - offset;
    co_await MoveTo(middle, CARRY_SPEED);
    const float rubFor = RandomBetween(SHORTEST_RUB, LONGEST_RUB);
    const double until = engine::Time::time() + rubFor;
    float side = RandomChance(0.5f) ? 1.0f : -1.0f;
    // Time is checked between strokes only, so the last may overrun a little: a full stroke of 100
    // pixels at 900 per second takes about 0.11 s.
    while (watched && watched->NeedApply() && engine::Time::time() < until) {
        co_await MoveTo(middle + engine::Vector2{side * RUB_REACH, RandomBetween(-12, 12)}, RUB_SPEED);
        side = -side;
    }
}

void AddCropsAutoPlayer(CropsDragApplyManager& rake, CropsDragActionManager& tools,
                        CropsDragDropManager& harvest, engine::GameObject* clickBlocker) {
    engine::GameObject* object = engine::GameObject::Create("AutoPlayer");
    object->AddComponent<CropsRakeAutoPlayer>()->SetGame(&rake, clickBlocker);
    // Nothing is on offer to it while the rake is out, so the two never share the finger.
    auto* player = object->AddComponent<Farm::DragGameAutoPlayer>();
    player->AddActionManager(&tools);
    player->AddDropManager(&harvest);
    player->SetClickBlocker(clickBlocker);
}

}  // namespace Crops
