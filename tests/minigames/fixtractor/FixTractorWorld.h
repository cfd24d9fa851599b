#pragma once

#include <functional>
#include <vector>

#include "drag/ActionZoneBase.h"
#include "drag/DragActionItemBase.h"
#include "drag/DropZone.h"
#include "minigames/GameSceneWorld.h"
#include "minigames/fixtractor/FixTractorDragActionManager.h"
#include "minigames/fixtractor/FixTractorDragDropItem.h"
#include "minigames/fixtractor/FixTractorDragDropManager.h"
#include "minigames/fixtractor/FixTractorManager.h"
#include "minigames/fixtractor/FixTractorScene.h"

namespace fixtractortest {

using FixTractorWorldOptions = minigametest::GameSceneOptions;

// The FixTractor scene in a headless world with what the game runs on (see GameSceneWorld), after
// its first frame and the next, when the tools go.
class FixTractorWorld : public minigametest::GameSceneWorld {
  public:
    using Part = FixTractor::FixTractorDragDropItem;
    using Tool = RiloCore::DragActionItemBase;
    using Place = RiloCore::ActionZoneBase;

    explicit FixTractorWorld(FixTractorWorldOptions options = {})
        : GameSceneWorld(options, FixTractor::RegisterFixTractorScene, "FixTractor"),
          manager(FindInScene<FixTractor::FixTractorManager>()) {
        w.Step();
    }

    FixTractor::FixTractorDragDropManager* dragDrop() const { return manager->dragDropManager(); }
    FixTractor::FixTractorDragActionManager* dragAction() const { return manager->dragActionManager(); }

    std::vector<Part*> Parts(int group) const {
        std::vector<Part*> parts;
        for (const auto& item : dragDrop()->items()) {
            auto* part = dynamic_cast<Part*>(item.get());
            if (part && part->Group() == group) parts.push_back(part);
        }
        return parts;
    }

    std::vector<Part*> PartsOnOffer() const {
        std::vector<Part*> parts;
        for (int group : {0, FixTractor::FixTractorDragDropManager::CLOSING_GROUP}) {
            for (Part* part : Parts(group)) {
                if (part->gameObject()->activeInHierarchy() && !part->InsideDropZone()) parts.push_back(part);
            }
        }
        return parts;
    }

    RiloCore::DropZone* HoleOf(const Part& part) const {
        for (const auto& zone : dragDrop()->zones()) {
            if (zone && zone->ID() == part.ID()) return dynamic_cast<RiloCore::DropZone*>(zone.get());
        }
        return nullptr;
    }

    Tool* ToolOfGroup(int group) const {
        for (const auto& item : dragAction()->items()) {
            if (item && item->Group() == group) return dynamic_cast<Tool*>(item.get());
        }
        return nullptr;
    }

    std::vector<Place*> PlacesOf(const Tool& tool) const {
        std::vector<Place*> places;
        for (const auto& zone : dragAction()->zones()) {
            if (zone && zone->ID() == tool.ID()) places.push_back(dynamic_cast<Place*>(zone.get()));
        }
        return places;
    }

    static engine::Vector2 Position(const engine::Component& component) {
        const engine::Vector3 position = component.transform()->position();
        return {position.x, position.y};
    }

    // Picks the part up in the panel, carries it to its hole and lets go; it settles.
    void FitPart(const Part& part) {
        const engine::Vector2 from = Centre(part), to = Centre(*HoleOf(part));
        finger.Press(from.x, from.y);
        finger.DragTo(to.x, to.y);
        finger.Release();
        w.Advance(0.4);
    }

    void FitEveryPartOnOffer() {
        for (Part* part : PartsOnOffer()) FitPart(*part);
    }

    // Presses the tool in its panel and lets it glide to its place under the finger.
    void PickUp(const Tool& tool) {
        const engine::Vector2 at = Centre(tool);
        finger.Press(at.x, at.y);
        w.Advance(0.4);
    }

    // Moves the finger so that the held tool's working end comes over the place.
    void CarryTo(const Tool& tool, const Place& place) {
        const engine::Vector2 to = Position(place) - (Position(tool) - finger.position());
        finger.DragTo(to.x, to.y, 20);
    }

    // Holds the tool from place to place until all are done, then lets go.
    void UseTool(const Tool& tool) {
        PickUp(tool);
        for (Place* place : PlacesOf(tool)) {
            CarryTo(tool, *place);
            StepUntil([&] { return place->ActionDone(); });
            w.Advance(0.4);
        }
        finger.Release();
        w.Advance(0.4);
    }

    // Steps frames until done holds, for at most this much game time; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) w.Step();
        return done();
    }

    FixTractor::FixTractorManager* manager = nullptr;
};

}  // namespace fixtractortest
