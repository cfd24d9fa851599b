/*
 * Plays a drag game in an endless loop: wait until input is open, choose a random item or, with no
 * item left, a tool, and carry out one drag from press to release. What can be touched is read
 * afresh from the managers' item and zone lists on each pass; between passes the player itself
 * remembers only its set-up, the hurried flag and the IDs it has missed with. PickUp measures how
 * far the held thing sits from the finger, and the moves subtract that, so the thing and not the
 * finger arrives at the target.
 */
#include "game/DragGameAutoPlayer.h"

#include <algorithm>
#include <limits>

#include "drag/ActionZoneBase.h"
#include "drag/DragActionItemBase.h"
#include "drag/DragActionManagerBase.h"
#include "drag/DragDropItem.h"
#include "drag/DragDropManagerBase.h"
#include "drag/DragItemsPanel.h"
#include "drag/DropZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"

namespace Farm {

namespace {

using RiloCore::ActionZoneBase;
using RiloCore::DragActionItemBase;
using RiloCore::DragActionManagerBase;
using RiloCore::DragDropItem;
using RiloCore::DragDropManagerBase;
using RiloCore::DragItemBase;
using RiloCore::DropZone;

// Tries for a point far from every zone; the farthest one wins.
constexpr int FAR_POINT_TRIES = 16;
// Longest wait for a tool at work, after which the player lets go and looks again.
constexpr double LONGEST_ACTION = 15;

engine::Vector2 PositionOf(const engine::Component& thing) {
    return thing.transform()->position().xy();
}

// Where the thing's collider is, or the thing itself without one.
engine::Vector2 ContactCentreOf(const engine::Component& thing, const engine::Collider2D* collider) {
    return collider ? collider->worldBox().Bounds().center() : PositionOf(thing);
}

// A running tween is the sign that an object is still gliding or sliding, so the player needs no
// separate signal from it.
bool IsBusy(engine::GameObject* object) {
    return engine::Tween::IsTweening(object);
}

// A manager that is gone, or one without a panel, counts as not sliding.
template <class Manager>
bool PanelSlides(const std::vector<engine::Ref<Manager>>& managers) {
    return std::any_of(managers.begin(), managers.end(), [](const auto& manager) {
        const RiloCore::DragItemsPanel* panel = manager ? manager->Panel() : nullptr;
        return panel && IsBusy(panel->gameObject());
    });
}

// Matches by address, not by ID, since several items may share an ID. Gives null when no listed
// manager holds the item, and Play then makes no move with it.
template <class Manager>
const Manager* OwnerOf(const std::vector<engine::Ref<Manager>>& managers, const DragItemBase& item) {
    for (const auto& manager : managers) {
        if (!manager) continue;
        for (const auto& entry : manager->items())
            if (entry.get() == &item) return manager.get();
    }
    return nullptr;
}

}  // namespace

void DragGameAutoPlayer::AddDropManager(DragDropManagerBase* manager) {
    _dropManagers.emplace_back(manager);
}

void DragGameAutoPlayer::AddActionManager(DragActionManagerBase* manager) {
    _actionManagers.emplace_back(manager);
}

void DragGameAutoPlayer::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void DragGameAutoPlayer::Start() {
    StartRoutine(Play(), "Play");
}

bool DragGameAutoPlayer::IsInputBlocked() const {
    if (_clickBlocker && _clickBlocker->activeInHierarchy()) return true;
    if (PanelSlides(_dropManagers) || PanelSlides(_actionManagers)) return true;
    const std::vector<DragDropItem*> items = ItemsOnOffer();
    const std::vector<DragActionItemBase*> tools = ToolsOnOffer();
    // Having nothing to play counts as blocked, so Play keeps waiting, for example between stages,
    // and past this check at least one list has an entry.
    if (items.empty() && tools.empty()) return true;
    // One thing in motion holds back the whole player. A thing whose centre is off the screen
    // counts as moving too, because a finger could not press it there.
    const auto moving = [](const DragItemBase* item) {
        return IsBusy(item->gameObject()) || !IsOnScreen(ScreenCentreOf(*item->rectTransform()));
    };
    // A tool let go on its way to an area still works there.
    return std::any_of(items.begin(), items.end(), moving) ||
           std::any_of(tools.begin(), tools.end(),
                       [&](const DragActionItemBase* tool) { return moving(tool) || tool->currentZone(); });
}

// Input is tested again after each pause, because the game may have closed it while the player was
// thinking or while BeforeMove ran.
engine::Routine DragGameAutoPlayer::Play() {
    while (true) {
        co_await WaitWhileBlocked();
        if (!_hurried) co_await Think(0.2f, 0.8f);
        if (IsInputBlocked()) continue;
        co_await BeforeMove();
        if (IsInputBlocked()) continue;
        // Gathered after the last test with no wait in between, so the raw pointers are fresh when
        // the move begins. Tools get their turn only while no drop item is on offer.
        const std::vector<DragDropItem*> items = ItemsOnOffer();
        const std::vector<DragActionItemBase*> tools = ToolsOnOffer();
        if (!items.empty()) {
            DragDropItem* item = items[RandomIndex(static_cast<int>(items.size()))];
            if (const DragDropManagerBase* manager = DropManagerOf(*item)) co_await PlayDrop(*item, *manager);
        } else if (!tools.empty()) {
            DragActionItemBase* tool = tools[RandomIndex(static_cast<int>(tools.size()))];
            if (const DragActionManagerBase* manager = ActionManagerOf(*tool))
                co_await PlayTool(*tool, *manager);
        }
    }
}

// Does nothing by default; the co_return is what makes this body a coroutine.
engine::Routine DragGameAutoPlayer::BeforeMove() {
    co_return;
}

// Presses the centre of the item, then reports the item's place minus the finger's. If the finger
// is at (400, 100) and the item settles at (400, 160), the offset is (0, 60), and the finger has
// to go to (900, 440) to bring the item to (900, 500). The caller's variable has to outlive the
// wait, which it does as a local of the coroutine that awaits this one.
engine::Routine DragGameAutoPlayer::PickUp(const DragItemBase& item, engine::Vector2* offset) {
    const engine::Vector2 at = ScreenCentreOf(*item.rectTransform());
    co_await Press(at);
    // An item with a finger offset glides there first; then where it sits tells the offset.
    co_await engine::WaitForSeconds(DragItemBase::SNAP_DURATION + engine::Time::kFixedStep);
    // A tool is measured by its collider's centre, because PlayTool aims at the centres of the
    // areas' colliders; a drop item is measured by its own position, as drop zones are.
    const auto* tool = dynamic_cast<const DragActionItemBase*>(&item);
    *offset = (tool ? ContactCentreOf(item, tool->collider()) : PositionOf(item)) - at;
}

engine::Routine DragGameAutoPlayer::PlayDrop(DragDropItem& item, const DragDropManagerBase& manager) {
    const std::vector<DropZone*> zones = FreeZones(manager);
    const auto zone = std::find_if(zones.begin(), zones.end(),
                                   [&](const DropZone* free) { return free->ID() == item.ID(); });
    // Without a free zone of the item's ID the move ends before the finger goes down.
    if (zone == zones.end()) co_return;
    engine::Vector2 target = PositionOf(**zone);
    // The first drop of a play always misses, hurried or not, so that every play has its miss.
    const bool miss =
        _missed.empty() || (!_hurried && !_missed.contains(item.ID()) && RandomChance(MISS_CHANCE));
    // Remembered by ID, so items that share an ID also share their one miss. Once "a" is in the
    // set, "a" goes straight to its zone, while "b" still misses with a chance of 0.3 unless the
    // player is hurried.
    if (miss) {
        _missed.insert(item.ID());
        target = MissPoint(item, manager);
    }
    engine::Vector2 offset;
    co_await PickUp(item, &offset);
    co_await MoveTo(target - offset, _hurried ? FASTEST : RandomBetween(SLOWEST, FASTEST));
    co_await Release();
}

engine::Routine DragGameAutoPlayer::PlayTool(DragActionItemBase& tool, const DragActionManagerBase& manager) {
    // The tool and the areas may disappear during the waits below, so they are held through
    // references and tested again after each wait.
    const engine::Ref<DragActionItemBase> held(&tool);
    std::vector<engine::Ref<ActionZoneBase>> route;
    std::vector<ActionZoneBase*> others;
    // Splits the active areas: those of the tool's ID with work left form the route, and the rest,
    // finished ones of the same ID included, are candidates for a detour.
    for (ActionZoneBase* area : ActiveAreas(manager)) {
        if (area->ID() == tool.ID() && !area->ActionDone()) {
            route.emplace_back(area);
        } else {
            others.push_back(area);
        }
    }
    if (route.empty()) co_return;
    // Shuffles the route from the back: the last unsettled place swaps with a random one up to and
    // including itself. With three areas, i is 3 and then 2, and the first place is settled by
    // what remains.
    for (size_t i = route.size(); i > 1; --i)
        std::swap(route[i - 1], route[RandomIndex(static_cast<int>(i))]);
    // Now and then over an area that is done or not the tool's first, where nothing happens.
    engine::Ref<ActionZoneBase> detour;
    if (!others.empty() && RandomChance(DETOUR_CHANCE))
        detour = others[RandomIndex(static_cast<int>(others.size()))];

    engine::Vector2 offset;
    co_await PickUp(tool, &offset);
    if (detour) {
        co_await MoveTo(ContactCentreOf(*detour, detour->collider()) - offset, TOOL_SPEED);
        co_await Think(0.2f, 0.4f);
    }
    for (const engine::Ref<ActionZoneBase>& area : route) {
        // Back in the panel, the tool has finished with this hold.
        if (!held || held->currentMode() == DragItemBase::Mode::Thumb) break;
        // Done on the way, or gone with its stage.
        if (!area || area->ActionDone() || !area->gameObject()->activeInHierarchy()) continue;
        co_await MoveTo(ContactCentreOf(*area, area->collider()) - offset, TOOL_SPEED);
        // Gives the game a frame to notice the contact before the tool's zone is read.
        co_await engine::NextFrame();
        // The area did not take the tool, so the finger stays down and goes on to the next one.
        if (!held || !held->currentZone()) continue;
        if (RandomChance(LIFT_CHANCE)) break;  // let go while it glides to its area
        co_await WaitWhileWorking(*held);
        // A tool that may go on glides back under the finger and may be drawn on at once.
        co_await engine::WaitForSeconds(DragItemBase::SNAP_DURATION + engine::Time::kFixedStep);
        if (held) co_await WaitWhileWorking(*held);
    }
    // Both breaks and the end of the route lead here, so the touch begun by PickUp is lifted in
    // each case.
    co_await Release();
}

// Looks once a frame until the tool has no zone, is gone, or the time limit is reached, and
// returns at once if there was no zone to begin with. It does not tell which of these ended the
// wait, so PlayTool tests the tool again.
engine::Routine DragGameAutoPlayer::WaitWhileWorking(const DragActionItemBase& tool) {
    const engine::Ref<const DragActionItemBase> watched(&tool);
    double waited = 0;
    while (watched && watched->currentZone() && waited < LONGEST_ACTION) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime();
    }
}

std::vector<DragDropItem*> DragGameAutoPlayer::ItemsOnOffer() const {
    std::vector<DragDropItem*> items;
    for (const auto& manager : _dropManagers) {
        if (!manager) continue;
        for (const auto& entry : manager->items()) {
            auto* item = dynamic_cast<DragDropItem*>(entry.get());
            // Items already in a drop zone are finished with. The rectangle is required here
            // because IsInputBlocked and PickUp use it without a test.
            if (item && item->gameObject()->activeInHierarchy() && !item->InsideDropZone() &&
                item->rectTransform())
                items.push_back(item);
        }
    }
    return items;
}

std::vector<DragActionItemBase*> DragGameAutoPlayer::ToolsOnOffer() const {
    std::vector<DragActionItemBase*> tools;
    for (const auto& manager : _actionManagers) {
        if (!manager) continue;
        const std::vector<ActionZoneBase*> areas = ActiveAreas(*manager);
        for (const auto& entry : manager->items()) {
            auto* tool = dynamic_cast<DragActionItemBase*>(entry.get());
            if (!tool || !tool->gameObject()->activeInHierarchy() || !tool->rectTransform()) continue;
            // A tool is on offer only while an active area of its ID still has work. When the last
            // one is done the list runs empty, which IsInputBlocked reads as blocked.
            const bool hasWork = std::any_of(areas.begin(), areas.end(), [&](const ActionZoneBase* area) {
                return area->ID() == tool->ID() && !area->ActionDone();
            });
            if (hasWork) tools.push_back(tool);
        }
    }
    return tools;
}

const DragDropManagerBase* DragGameAutoPlayer::DropManagerOf(const DragDropItem& item) const {
    return OwnerOf(_dropManagers, item);
}

const DragActionManagerBase* DragGameAutoPlayer::ActionManagerOf(const DragActionItemBase& tool) const {
    return OwnerOf(_actionManagers, tool);
}

std::vector<DropZone*> DragGameAutoPlayer::FreeZones(const DragDropManagerBase& manager) {
    std::vector<DropZone*> zones;
    for (const auto& entry : manager.zones()) {
        auto* zone = dynamic_cast<DropZone*>(entry.get());
        // The cast gives null for an empty entry or a zone of another kind, and both are passed
        // over.
        if (zone && zone->gameObject()->activeInHierarchy() && !zone->ContainsItem()) zones.push_back(zone);
    }
    return zones;
}

// Finished areas are kept in the list, as PlayTool uses them for detours; callers that want open
// work test ActionDone themselves.
std::vector<ActionZoneBase*> DragGameAutoPlayer::ActiveAreas(const DragActionManagerBase& manager) {
    std::vector<ActionZoneBase*> areas;
    for (const auto& entry : manager.zones()) {
        auto* area = dynamic_cast<ActionZoneBase*>(entry.get());
        if (area && area->gameObject()->activeInHierarchy()) areas.push_back(area);
    }
    return areas;
}

engine::Vector2 DragGameAutoPlayer::MissPoint(const DragDropItem& item,
                                              const DragDropManagerBase& manager) const {
    std::vector<DropZone*> zones = FreeZones(manager);
    std::vector<DropZone*> others = zones;
    std::erase_if(others, [&](const DropZone* zone) { return zone->ID() == item.ID(); });
    // Half of the misses go to a free zone of another ID when there is one; the others, and all of
    // them when there is none, go to a far point.
    if (!others.empty() && RandomChance(0.5f))
        return PositionOf(*others[RandomIndex(static_cast<int>(others.size()))]);
    // This list still has the item's own zone in it, unlike the other one, so the far point keeps
    // away from that zone too.
    return FarFromEvery(zones, manager);
}

engine::Vector2 DragGameAutoPlayer::FarFromEvery(const std::vector<DropZone*>& zones,
                                                 const DragDropManagerBase& manager) {
    // Above the panel, so the item is let go over the picture.
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The lowest height for a try: 20 pixels above the panel's top edge, or 0.3 of the screen
    // without a panel. On a screen 1000 high, a panel top at 250 gives 270, while one at 900 is
    // cut to 700, which keeps the lower bound under the upper one of 850.
    float bottom = height * 0.3f;
    if (const RiloCore::DragItemsPanel* panel = manager.Panel()) {
        if (const engine::RectTransform* rect = panel->rectTransform())
            bottom = std::clamp(rect->GetWorldCorners()[1].y + 20, 0.0f, height * 0.7f);
    }
    engine::Vector2 best{width / 2, (bottom + height) / 2};
    // Below any real distance, so the first try replaces the starting point even when it lies
    // exactly on a zone.
    float bestDistance = -1;
    for (int i = 0; i < FAR_POINT_TRIES; ++i) {
        const engine::Vector2 point{RandomBetween(width * 0.05f, width * 0.95f),
                                    RandomBetween(bottom, height * 0.85f)};
        // With no zones this stays at the maximum, so the first try wins and later ones cannot
        // beat it.
        float nearest = std::numeric_limits<float>::max();
        for (const DropZone* zone : zones)
            nearest = std::min(nearest, engine::Vector2::Distance(point, PositionOf(*zone)));
        // Each try is judged by its closest zone: with closest distances of 120, 300 and 210, the
        // second try is kept.
        if (nearest > bestDistance) {
            bestDistance = nearest;
            best = point;
        }
    }
    return best;
}

}  // namespace Farm
