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
class DropZone;
}  // namespace RiloCore

namespace FixTractor {

class FixTractorDragDropItem;
class FixTractorManager;

// Plays Fix tractor as a child would. Parts: picks one in the panel, carries it to its hole and lets
// go, now and then missing on purpose (at most once a part). Tools: presses the tool, carries it in
// small steps from place to place, sometimes over a place that is done or is another tool's first,
// and sometimes lifts the finger while the tool glides to a place.
class FixTractorAutoPlayer : public Farm::AutoPlayer {
  public:
    static constexpr float MISS_CHANCE = 0.3f;
    static constexpr float DETOUR_CHANCE = 0.3f;
    static constexpr float LIFT_CHANCE = 0.2f;
    // Drag speeds, in screen pixels per second.
    static constexpr float SLOWEST = 700;
    static constexpr float FASTEST = 1500;
    // A tool carried over places moves slower, so that every step of it is seen by the places.
    static constexpr float CARRY_SPEED = 600;

    // Scene set-up.
    void SetGame(FixTractorManager* manager, engine::GameObject* clickBlocker);

  protected:
    void Start() override;
    bool IsInputBlocked() const override;

  private:
    engine::Routine Play();
    engine::Routine PlacePart(FixTractorDragDropItem& part);
    engine::Routine UseTool(RiloCore::DragActionItemBase& tool);
    // Waits while the tool glides or works.
    engine::Routine WaitForTool(const RiloCore::DragActionItemBase& tool);
    // Moves the finger so that the tool's working end comes over the point.
    engine::Routine CarryTo(const RiloCore::DragActionItemBase& tool, engine::Vector2 point);

    std::vector<FixTractorDragDropItem*> PartsOnOffer() const;
    RiloCore::DragActionItemBase* ToolOnOffer() const;
    std::vector<RiloCore::DropZone*> FreeHoles() const;
    RiloCore::DropZone* HoleOf(const FixTractorDragDropItem& part) const;
    // The tool places: open ones of the tool's ID, or (others) the rest.
    std::vector<RiloCore::ActionZoneBase*> Places(const RiloCore::DragActionItemBase& tool, bool open) const;
    engine::Vector2 MissPoint(const FixTractorDragDropItem& part) const;

    engine::Ref<FixTractorManager> _manager;
    engine::Ref<engine::GameObject> _clickBlocker;
    std::set<std::string> _missed;
    engine::Vector2 _finger;
};

}  // namespace FixTractor
