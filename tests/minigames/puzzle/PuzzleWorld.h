#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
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
#include "drag/DropZone.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/render/SpriteLoader.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/services/Json.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiRuntime.h"
#include "game/FarmerCharacter.h"
#include "minigames/puzzle/PuzzleDragDropItem.h"
#include "minigames/puzzle/PuzzleDragDropManager.h"
#include "minigames/puzzle/PuzzleManager.h"
#include "minigames/puzzle/PuzzleScene.h"

namespace puzzletest {

struct PuzzleWorldOptions {
    uint64_t seed = 1;
    int width = 1920;
    int height = 1080;
    bool autoplay = false;
};

// The Puzzle scene in a headless world with what the game runs on: tweens, the UI, the loaders, the
// real art and sounds (from the source tree and the build), and the long-lived managers made the
// way the app makes them. A stand-in "GameOver" scene records that the game ended. The scene is
// loaded and its first frame has run.
class PuzzleWorld {
  public:
    explicit PuzzleWorld(PuzzleWorldOptions options = {})
        : w(engine::WorldOptions{true, options.seed, options.width, options.height}) {
        engine::TweenSystem::Install(w.world());
        engine::ui::UiRuntime::Install(w.world());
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
        Puzzle::RegisterPuzzleScene(options.autoplay);
        w.LoadScene("Puzzle");
        manager = FindManager();
        // The managers' and the controller's first frame.
        w.Step();
    }

    ~PuzzleWorld() { RiloCore::WindowManager::OnBackButtonAction = nullptr; }

    // The pieces of the play, by group.
    std::map<int, std::vector<Puzzle::PuzzleDragDropItem*>> PiecesByGroup() const {
        std::map<int, std::vector<Puzzle::PuzzleDragDropItem*>> groups;
        for (const auto& item : dragDrop()->items()) {
            if (auto* piece = dynamic_cast<Puzzle::PuzzleDragDropItem*>(item.get()))
                groups[piece->Group()].push_back(piece);
        }
        return groups;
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

    size_t CountSoundEvent(const std::string& name) {
        size_t count = 0;
        for (const engine::Json& event : w.trace().Filter("sound_event"))
            count += event["name"].AsString() == name;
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

    Puzzle::PuzzleDragDropManager* dragDrop() const { return manager ? manager->dragDropManager() : nullptr; }

    // The pieces shown in the panel that are not placed yet.
    std::vector<Puzzle::PuzzleDragDropItem*> PiecesOnOffer() const {
        std::vector<Puzzle::PuzzleDragDropItem*> pieces;
        for (const auto& group : PiecesByGroup()) {
            for (auto* piece : group.second) {
                if (piece->gameObject()->activeInHierarchy() && !piece->InsideDropZone())
                    pieces.push_back(piece);
            }
        }
        return pieces;
    }

    RiloCore::DropZone* HoleOf(const Puzzle::PuzzleDragDropItem& piece) const {
        for (const auto& zone : dragDrop()->zones()) {
            if (zone && zone->ID() == piece.ID()) return dynamic_cast<RiloCore::DropZone*>(zone.get());
        }
        return nullptr;
    }

    static engine::Vector2 Centre(const engine::Component& component) {
        const auto corners = component.rectTransform()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // Picks the piece up in the panel, carries it to the point and lets go.
    void Drop(const Puzzle::PuzzleDragDropItem& piece, engine::Vector2 to) {
        const engine::Vector2 from = Centre(piece);
        finger.Press(from.x, from.y);
        finger.DragTo(to.x, to.y);
        finger.Release();
    }

    // Puts every piece on offer into its hole and lets the last one settle.
    void FillBoard() {
        for (auto* piece : PiecesOnOffer()) {
            Drop(*piece, Centre(*HoleOf(*piece)));
            w.Advance(0.3);
        }
    }

    // Before the world, which may still draw art while it goes.
    engine::SvgRasterizer rasterizer;
    farmtest::TestWorld w;
    farmtest::Pointer finger{w};
    Puzzle::PuzzleManager* manager = nullptr;

  private:
    static Puzzle::PuzzleManager* FindManager() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<Puzzle::PuzzleManager>(true)) return found;
        }
        return nullptr;
    }
};

}  // namespace puzzletest
