#include "game/ShellAutoPlayer.h"

#include "core/Constants.h"
#include "core/ScreenLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/services/PlayerPrefs.h"
#include "game/GameOverPopable.h"
#include "game/GameSelectionScene.h"
#include "game/GameType.h"

namespace Farm {

namespace {

// The games a card can open; the others show only their picture.
constexpr GameType kPlayableGames[] = {GameType::Puzzle, GameType::FixHouse, GameType::FixTractor,
                                       GameType::Crops, GameType::PassBridge};

engine::GameObject* FindActiveIn(engine::GameObject& object, const std::string& name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (engine::GameObject* found = FindActiveIn(*child, name)) return found;
    }
    return nullptr;
}

engine::GameObject* FindInScene(engine::Scene& scene, const std::string& name) {
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        if (engine::GameObject* found = FindActiveIn(*root, name)) return found;
    }
    return nullptr;
}

std::string ActiveSceneName() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

void ShellAutoPlayer::Create() {
    engine::GameObject* player = engine::GameObject::Create("ShellAutoPlayer");
    player->AddComponent<ShellAutoPlayer>();
    engine::DontDestroyOnLoad(player);
}

void ShellAutoPlayer::Start() {
    StartRoutine(Play(), "Play");
}

bool ShellAutoPlayer::IsInputBlocked() const {
    const RiloCore::ScreenLoader* loader = RiloCore::ScreenLoader::instance();
    return loader && loader->IsLoadingScreen();
}

engine::Routine ShellAutoPlayer::Play() {
    for (;;) {
        co_await WaitWhileBlocked();
        if (engine::Scene* gameOver = engine::SceneManager::GetSceneByName("GameOver")) {
            co_await OnGameOver(*gameOver);
            continue;
        }
        const std::string scene = ActiveSceneName();
        if (scene == RiloCore::Constants::ScenesNames::CompanySplash) {
            co_await OnSplash();
        } else if (scene == RiloCore::Constants::ScenesNames::Home) {
            co_await OnHome();
        } else if (scene == GAME_SELECTION_SCENE) {
            co_await OnSelection();
        } else {
            co_await engine::NextFrame();  // a game: its own player plays
        }
    }
}

engine::Routine ShellAutoPlayer::OnSplash() {
    // Decide once per visit; a first launch always plays the splash to its end.
    engine::Scene* visit = engine::SceneManager::GetActiveScene();
    if (_decidedSplash.get() != visit) {
        _decidedSplash = visit;
        const bool mayskip =
            engine::PlayerPrefs::GetInt(RiloCore::Constants::PlayerPrefsKeys::APP_LAUNCH, 0) > 0;
        if (mayskip && RandomChance(0.5f)) {
            co_await Think(0.8f, 2.5f);
            co_await Press({engine::Screen::width() / 2.f, engine::Screen::height() / 2.f});
            co_await Release();
        }
    }
    co_await engine::NextFrame();
}

engine::Routine ShellAutoPlayer::OnHome() {
    engine::GameObject* play = engine::GameObject::Find("PlayButton");
    if (!play) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await Think(0.6f, 1.8f);
    co_await TapCentreOf(*play);
    co_await WaitForSceneChange(RiloCore::Constants::ScenesNames::Home);
}

engine::Routine ShellAutoPlayer::OnSelection() {
    // Every game in turn, so that a run plays them all.
    const GameType game = kPlayableGames[_nextGame % std::size(kPlayableGames)];
    engine::GameObject* card = engine::GameObject::Find("Card_" + std::string(GameTypeName(game)));
    if (!card) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await Think(0.8f, 1.6f);
    // A card off the middle is only centred by the first tap; a second tap opens its game.
    for (int tap = 0; tap < 2 && ActiveSceneName() == GAME_SELECTION_SCENE; ++tap) {
        co_await WaitWhileBlocked();
        if (ActiveSceneName() != GAME_SELECTION_SCENE) break;
        co_await TapCentreOf(*card);
        co_await Think(0.9f, 1.4f);
    }
    co_await WaitForSceneChange(GAME_SELECTION_SCENE);
    if (ActiveSceneName() == GameTypeName(game)) ++_nextGame;
}

engine::Routine ShellAutoPlayer::OnGameOver(engine::Scene& gameOver) {
    co_await Think(1.5f, 2.5f);
    const int wanted = 2 + RandomIndex(3);
    for (int popped = 0; popped < wanted;) {
        engine::GameObject* balloons = FindInScene(gameOver, "Balloons");
        if (!balloons) break;
        const auto candidates = balloons->GetComponentsInChildren<GameOver::GameOverPopable>();
        engine::GameObject* target = nullptr;
        for (GameOver::GameOverPopable* balloon : candidates) {
            const engine::Vector2 at = ScreenCentreOf(*balloon->rectTransform());
            if (IsOnScreen(at) && at.y > engine::Screen::height() * 0.15f &&
                at.y < engine::Screen::height() * 0.8f) {
                target = balloon->gameObject();
                break;
            }
        }
        if (!target) {
            co_await engine::WaitForSeconds(0.2);
            continue;
        }
        co_await TapCentreOf(*target);
        ++popped;
        co_await Think(0.3f, 0.9f);
    }
    if (engine::GameObject* home = FindInScene(gameOver, "HomeButton")) co_await TapCentreOf(*home);
    co_await engine::WaitUntil([] { return engine::SceneManager::GetSceneByName("GameOver") == nullptr; });
}

engine::Routine ShellAutoPlayer::TapCentreOf(engine::GameObject& object) {
    engine::RectTransform* rect = object.rectTransform();
    if (!rect) co_return;
    co_await Press(ScreenCentreOf(*rect));
    co_await Release();
}

engine::Routine ShellAutoPlayer::WaitForSceneChange(const std::string& from) {
    // Gives up after a while, so a tap that missed is tried again.
    for (int frame = 0; frame < 240 && ActiveSceneName() == from; ++frame) co_await engine::NextFrame();
}

}  // namespace Farm
