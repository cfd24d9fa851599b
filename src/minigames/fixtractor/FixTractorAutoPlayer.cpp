/*
 * Plays the tractor game through simulated finger moves, with some deliberate clumsiness. Play
 * loops for as long as the component runs: it waits until input is free, pauses, then either drags
 * one loose part to a hole or works with one tool until its places are done or the finger is
 * lifted early. What is on offer is read afresh from the two managers, so the player follows the
 * game's stages without tracking them. The finger's last position is shared by the tool routines,
 * because a held tool is steered relative to it.
 */
#include "minigames/fixtractor/FixTractorAutoPlayer.h"

#include <algorithm>

#include "drag/ActionZoneBase.h"
#include "drag/DragActionItemBase.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "minigames/fixtractor/FixTractorDragActionManager.h"
#include "minigames/fixtractor/FixTractorDragDropItem.h"
#include "minigames/fixtractor/FixTractorDragDropManager.h"
#include "minigames/fixtractor/FixTractorManager.h"

namespace FixTractor {

namespace {

// Longer than the glide of a tool to its finger.
constexpr double kSettle = 0.4;

engine::Vector2 WorldPoint(const engine::Transform& transform) {
    const engine::Vector3 position = transform.position();
    return {position.x, position.y};
}

bool IsTweening(const engine::Component& component) {
    return engine::Tween::IsTweening(component.gameObject());
}

}  // namespace

void FixTractorAutoPlayer::SetGame(FixTractorManager* manager, engine::GameObject* clickBlocker) {
    _manager = manager;
    _clickBlocker = clickBlocker;
}

void FixTractorAutoPlayer::Start() {
    StartRoutine(Play(), "Play");
}

// Besides the click blocker, anything still moving or off screen counts as blocked, because a
// press aimed at its present centre could miss it once it has moved.
bool FixTractorAutoPlayer::IsInputBlocked() const {
    if (!_manager || !_manager->dragDropManager() || !_manager->dragActionManager()) return true;
    if (_clickBlocker && _clickBlocker->activeInHierarchy()) return true;
    for (RiloCore::DragItemsPanel* panel :
         {_manager->dragDropManager()->Panel(), _manager->dragActionManager()->Panel()}) {
        if (panel && IsTweening(*panel)) return true;
    }
    const std::vector<FixTractorDragDropItem*> parts = PartsOnOffer();
    if (std::any_of(parts.begin(), parts.end(), [](FixTractorDragDropItem* part) {
            return IsTweening(*part) || !IsOnScreen(ScreenCentreOf(*part->rectTransform()));
        }))
        return true;
    RiloCore::DragActionItemBase* tool = ToolOnOffer();
    if (tool && (IsTweening(*tool) || !IsOnScreen(ScreenCentreOf(*tool->rectTransform())))) return true;
    // Having nothing to play also counts as blocked. That keeps Play waiting between stages
    // instead of looping with no work.
    return parts.empty() && !tool;
}

engine::Routine FixTractorAutoPlayer::Play() {
    while (true) {
        co_await WaitWhileBlocked();
        co_await Think(0.2f, 0.8f);
        // The pause takes time, and a panel or part may have begun to move meanwhile, so the state
        // is checked again before choosing.
        if (IsInputBlocked()) continue;
        const std::vector<FixTractorDragDropItem*> parts = PartsOnOffer();
        // Parts go before tools: a tool is used only when no loose part is left on offer.
        if (!parts.empty()) {
            co_await PlacePart(*parts[RandomIndex(static_cast<int>(parts.size()))]);
        } else if (RiloCore::DragActionItemBase* tool = ToolOnOffer()) {
            co_await UseTool(*tool);
        }
    }
}

engine::Routine FixTractorAutoPlayer::PlacePart(FixTractorDragDropItem& part) {
    RiloCore::DropZone* hole = HoleOf(part);
    // With no free hole for the part this turn does nothing, and Play chooses again after its next
    // pause.
    if (!hole) co_return;
    engine::Vector2 target = ScreenCentreOf(*hole->rectTransform());
    if (!_missed.contains(part.ID()) && RandomChance(MISS_CHANCE)) {
        // Noted before the drag, so the next try at this part aims at its own hole. A part that
        // has not missed yet runs the 0.3 chance again on each try.
        _missed.insert(part.ID());
        target = MissPoint(part);
    }
    co_await DragAndDrop(ScreenCentreOf(*part.rectTransform()), target, RandomBetween(SLOWEST, FASTEST));
}

engine::Routine FixTractorAutoPlayer::UseTool(RiloCore::DragActionItemBase& tool) {
    engine::Ref<RiloCore::DragActionItemBase> held(&tool);
    _finger = ScreenCentreOf(*tool.rectTransform());
    co_await Press(_finger);
    // The tool glides to the finger after the press. CarryTo measures the gap between the two, so
    // the glide must be over or the tool would end up beside its place.
    co_await engine::WaitForSeconds(kSettle);
    while (held) {
        // Read again each round, since a place drops out once its action is done; when none is
        // left the loop ends and the finger lifts.
        const std::vector<RiloCore::ActionZoneBase*> open = Places(*held, true);
        if (open.empty()) break;
        if (RandomChance(DETOUR_CHANCE)) {
            // Over a place that is done or belongs to another tool: nothing happens there.
            const std::vector<RiloCore::ActionZoneBase*> others = Places(*held, false);
            if (!others.empty())
                co_await CarryTo(
                    *held, WorldPoint(*others[RandomIndex(static_cast<int>(others.size()))]->transform()));
            co_await Think(0.1f, 0.3f);
            if (!held || held->currentZone()) {
                co_await WaitForTool(*held);
                continue;
            }
        }
        RiloCore::ActionZoneBase* place = open[RandomIndex(static_cast<int>(open.size()))];
        co_await CarryTo(*held, WorldPoint(*place->transform()));
        // Drawn to a place while the finger was on the way: the place does its job all the same.
        if (held && held->currentZone() && RandomChance(LIFT_CHANCE)) {
            // Ends this use of the tool early. If open places remain, Play finds the tool on offer
            // again and presses it anew.
            co_await Release();
            co_await WaitForTool(*held);
            co_return;
        }
        if (held) co_await WaitForTool(*held);
    }
    // Pairs with the press above when the loop runs out; the early exit inside the loop has
    // already released.
    co_await Release();
}

// Polls once a frame until the tool is in no zone and no tween moves it, then lets it settle so
// that the next offset is measured at rest. A tool destroyed meanwhile ends the polling too.
engine::Routine FixTractorAutoPlayer::WaitForTool(const RiloCore::DragActionItemBase& tool) {
    engine::Ref<const RiloCore::DragActionItemBase> watched(&tool);
    while (watched && (watched->currentZone() || IsTweening(*watched))) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(kSettle);
}

engine::Routine FixTractorAutoPlayer::CarryTo(const RiloCore::DragActionItemBase& tool,
                                              engine::Vector2 point) {
    // The working end sits where the tool is; the finger holds it from the offset it glided to.
    const engine::Vector2 offset = WorldPoint(*tool.transform()) - _finger;
    // With the finger at (500, 300) and the tool at (480, 340) the offset is (-20, 40), so
    // bringing the tool to (900, 600) sends the finger to (920, 560). World and screen positions
    // are mixed here, which works only while both have the same scale.
    _finger = point - offset;
    co_await MoveTo(_finger, CARRY_SPEED);
}

std::vector<FixTractorDragDropItem*> FixTractorAutoPlayer::PartsOnOffer() const {
    std::vector<FixTractorDragDropItem*> parts;
    if (!_manager || !_manager->dragDropManager()) return parts;
    for (const auto& entry : _manager->dragDropManager()->items()) {
        auto* part = dynamic_cast<FixTractorDragDropItem*>(entry.get());
        // The group is not checked, so parts of other stages are left out only by being inactive.
        if (part && part->gameObject()->activeInHierarchy() && !part->InsideDropZone() &&
            part->rectTransform())
            parts.push_back(part);
    }
    return parts;
}

// Takes the first active tool that still has an open place; one whose places are all done is
// passed over even while it is shown.
RiloCore::DragActionItemBase* FixTractorAutoPlayer::ToolOnOffer() const {
    if (!_manager || !_manager->dragActionManager()) return nullptr;
    for (const auto& entry : _manager->dragActionManager()->items()) {
        auto* tool = dynamic_cast<RiloCore::DragActionItemBase*>(entry.get());
        if (tool && tool->gameObject()->activeInHierarchy() && tool->rectTransform() &&
            !Places(*tool, true).empty())
            return tool;
    }
    return nullptr;
}

std::vector<RiloCore::DropZone*> FixTractorAutoPlayer::FreeHoles() const {
    std::vector<RiloCore::DropZone*> holes;
    if (!_manager || !_manager->dragDropManager()) return holes;
    for (const auto& entry : _manager->dragDropManager()->zones()) {
        auto* hole = dynamic_cast<RiloCore::DropZone*>(entry.get());
        if (hole && hole->gameObject()->activeInHierarchy() && !hole->ContainsItem() && hole->rectTransform())
            holes.push_back(hole);
    }
    return holes;
}

RiloCore::DropZone* FixTractorAutoPlayer::HoleOf(const FixTractorDragDropItem& part) const {
    for (RiloCore::DropZone* hole : FreeHoles()) {
        if (hole->ID() == part.ID()) return hole;
    }
    return nullptr;
}

std::vector<RiloCore::ActionZoneBase*> FixTractorAutoPlayer::Places(const RiloCore::DragActionItemBase& tool,
                                                                    bool open) const {
    std::vector<RiloCore::ActionZoneBase*> places;
    if (!_manager || !_manager->dragActionManager()) return places;
    for (const auto& entry : _manager->dragActionManager()->zones()) {
        auto* place = dynamic_cast<RiloCore::ActionZoneBase*>(entry.get());
        if (!place) continue;
        // With open false the same test yields the complement, which serves as the detour targets.
        // Unlike FreeHoles, it does not ask whether the place is active.
        const bool isOpen = place->ID() == tool.ID() && !place->ActionDone();
        if (isOpen == open) places.push_back(place);
    }
    return places;
}

engine::Vector2 FixTractorAutoPlayer::MissPoint(const FixTractorDragDropItem& part) const {
    std::vector<RiloCore::DropZone*> others = FreeHoles();
    // Holes with the part's own ID must go, or the intended miss could be a fit.
    std::erase_if(others, [&](const RiloCore::DropZone* hole) { return hole->ID() == part.ID(); });
    if (!others.empty() && RandomChance(0.5f))
        return ScreenCentreOf(*others[RandomIndex(static_cast<int>(others.size()))]->rectTransform());
    // High over the sky, away from every hole.
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // On a 1000 by 500 screen this gives x between 50 and 200 and y at 450.
    return {RandomBetween(width * 0.05f, width * 0.2f), height * 0.9f};
}

}  // namespace FixTractor
