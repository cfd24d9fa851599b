#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Gestures.h"
#include "TestWorld.h"
#include "core/ScreenLoader.h"
#include "core/SettingsAssets.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/WindowManager.h"
#include "core/WindowTemplates.h"
#include "drag/ActionZoneBase.h"
#include "drag/DragActionItemBase.h"
#include "drag/DropZone.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Json.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiRuntime.h"
#include "game/FarmerCharacter.h"
#include "minigames/fixtractor/FixTractorDragActionManager.h"
#include "minigames/fixtractor/FixTractorDragDropItem.h"
#include "minigames/fixtractor/FixTractorDragDropManager.h"
#include "minigames/fixtractor/FixTractorManager.h"
#include "minigames/fixtractor/FixTractorScene.h"

namespace fixtractortest {

struct FixTractorWorldOptions {
    uint64_t seed = 1;
    int width = 1920;
    int height = 1080;
    bool autoplay = false;
};

// The FixTractor scene in a headless world with what the game runs on: tweens, the UI, trigger
// contacts, the loaders, the real art and sounds (from the source tree and the build), and the
// long-lived managers made the way the app makes them. A stand-in "GameOver" scene records that the
// game ended. The scene is loaded and its first frame has run.
class FixTractorWorld {
  public:
    using Part = FixTractor::FixTractorDragDropItem;
    using Tool = RiloCore::DragActionItemBase;
    using Place = RiloCore::ActionZoneBase;

    explicit FixTractorWorld(FixTractorWorldOptions options = {})
        : w(engine::WorldOptions{true, options.seed, options.width, options.height}) {
        engine::TweenSystem::Install(w.world());
        engine::ui::UiRuntime::Install(w.world());
        engine::PhysicsSystem::Install(w.world());
        engine::RegisterTextAssetLoader();
        engine::RegisterSpriteLoader(rasterizer);
        engine::RegisterAudioClipLoader();
        for (const char* root : {"FARM_SOURCE_DIR", "FARM_BINARY_DIR"}) {
            if (const char* folder = std::getenv(root))
                engine::Resources::Mount(std::filesystem::path(folder) / "assets");
        }
        RiloCore::WindowTemplates::Register();
        Farm::RegisterFarmerCharacter();
        engine::GameObject::Create("SettingsManager")
            ->AddComponent<RiloCore::SettingsManager>(RiloCore::SettingsAssets::LoadGameSettings(),
                                                      RiloCore::SettingsAssets::LoadExtraSettings());
        engine::GameObject::Create("SoundManager")->AddComponent<RiloCore::SoundManager>();
        engine::GameObject::Create("ScreenLoader")->AddComponent<RiloCore::ScreenLoader>();
        engine::Instantiate(*RiloCore::WindowTemplates::Manager());
        engine::SceneManager::Register("GameOver",
                                       [](engine::Scene&) { engine::GameObject::Create("GameOverStandIn"); });
        FixTractor::RegisterFixTractorScene(options.autoplay);
        w.LoadScene("FixTractor");
        manager = FindManager();
        // The managers' and the controller's first frame, and the frame after, when the tools go.
        w.Step(2);
    }

    ~FixTractorWorld() { RiloCore::WindowManager::OnBackButtonAction = nullptr; }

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

    static engine::Vector2 Centre(const engine::Component& component) {
        const auto corners = component.rectTransform()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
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

    std::vector<std::string> Clips() {
        std::vector<std::string> clips;
        for (const engine::Json& event : w.trace().Filter("sound")) clips.push_back(event["clip"].AsString());
        return clips;
    }

    size_t CountClip(const std::string& clip) {
        size_t count = 0;
        for (const std::string& played : Clips()) count += played == clip;
        return count;
    }

    std::vector<int64_t> Stars() {
        std::vector<int64_t> stars;
        for (const engine::Json& event : w.trace().Filter("star")) stars.push_back(event["progress"].AsInt());
        return stars;
    }

    bool GameOverLoaded() {
        for (const engine::Json& event : w.trace().Filter("scene_loaded")) {
            if (event["name"].AsString() == "GameOver") return true;
        }
        return false;
    }

    // Before the world, which may still draw art while it goes.
    engine::SvgRasterizer rasterizer;
    farmtest::TestWorld w;
    farmtest::Pointer finger{w};
    FixTractor::FixTractorManager* manager = nullptr;

  private:
    static FixTractor::FixTractorManager* FindManager() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<FixTractor::FixTractorManager>(true)) return found;
        }
        return nullptr;
    }
};

}  // namespace fixtractortest
