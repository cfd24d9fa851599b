#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/AutoPlayer.h"

namespace engine {
class GameObject;
}

namespace RiloCore {
class ActionZoneBase;
class DragActionItemBase;
class DragActionManagerBase;
class DragDropItem;
class DragDropManagerBase;
class DragItemBase;
class DropZone;
}  // namespace RiloCore

namespace Farm {

// The built-in player of every drag game. A drop game hands it its drop managers, a tool game its
// action managers, a game with both styles both; it plays whatever is on offer, as a child would.
//
// Drops: picks an item in the panel, carries it to the free zone of its ID and lets go; its first
// drop, and now and then another (at most once per item), misses on purpose, far from every zone or
// on a zone of another ID. Tools: presses a tool, carries it in small steps over the open areas of
// its ID, waits while the tool works, goes on if the tool comes back under the finger; sometimes it
// lifts the finger while the tool glides to its area, and sometimes it first carries the tool over
// an area that is done or of another ID.
class DragGameAutoPlayer : public AutoPlayer {
  public:
    static constexpr float MISS_CHANCE = 0.3f;
    static constexpr float LIFT_CHANCE = 0.2f;
    static constexpr float DETOUR_CHANCE = 0.3f;
    // Drag speeds, in screen pixels per second; tools are carried slower.
    static constexpr float SLOWEST = 700;
    static constexpr float FASTEST = 1500;
    static constexpr float TOOL_SPEED = 600;

    // Scene set-up.
    void AddDropManager(RiloCore::DragDropManagerBase* manager);
    void AddActionManager(RiloCore::DragActionManagerBase* manager);
    void SetClickBlocker(engine::GameObject* clickBlocker);

  protected:
    void Start() override;
    bool IsInputBlocked() const override;
    // Runs before each move once input is open; a game's player may touch something else there.
    virtual engine::Routine BeforeMove();

    // While set, the player plays as fast as it can: no pause to think, no deliberate miss, the
    // fastest drag.
    bool _hurried = false;

    std::vector<RiloCore::DragDropItem*> ItemsOnOffer() const;
    std::vector<RiloCore::DragActionItemBase*> ToolsOnOffer() const;

  private:
    engine::Routine Play();
    engine::Routine PlayDrop(RiloCore::DragDropItem& item, const RiloCore::DragDropManagerBase& manager);
    engine::Routine PlayTool(RiloCore::DragActionItemBase& tool,
                             const RiloCore::DragActionManagerBase& manager);
    // Presses the item and waits out its glide to the finger; gives where the item sits from the finger.
    engine::Routine PickUp(const RiloCore::DragItemBase& item, engine::Vector2* offset);
    engine::Routine WaitWhileWorking(const RiloCore::DragActionItemBase& tool);

    const RiloCore::DragDropManagerBase* DropManagerOf(const RiloCore::DragDropItem& item) const;
    const RiloCore::DragActionManagerBase* ActionManagerOf(const RiloCore::DragActionItemBase& tool) const;
    static std::vector<RiloCore::DropZone*> FreeZones(const RiloCore::DragDropManagerBase& manager);
    static std::vector<RiloCore::ActionZoneBase*> ActiveAreas(const RiloCore::DragActionManagerBase& manager);
    // Where a deliberate miss lets go: a free zone of another ID, or far from every zone.
    engine::Vector2 MissPoint(const RiloCore::DragDropItem& item,
                              const RiloCore::DragDropManagerBase& manager) const;
    static engine::Vector2 FarFromEvery(const std::vector<RiloCore::DropZone*>& zones,
                                        const RiloCore::DragDropManagerBase& manager);

    std::vector<engine::Ref<RiloCore::DragDropManagerBase>> _dropManagers;
    std::vector<engine::Ref<RiloCore::DragActionManagerBase>> _actionManagers;
    engine::Ref<engine::GameObject> _clickBlocker;
    std::set<std::string> _missed;
};

}  // namespace Farm
