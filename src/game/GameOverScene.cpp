/*
 * Builds the game-over scene in code when it is loaded by name. BuildGameOver fills one
 * full-screen canvas from back to front with bunting, confetti, farmer and balloons, then adds two
 * objects outside it: the manager that counts sessions and the layout that is given the home
 * button's canvas. Balloons and their bursts are only described here, as templates which the
 * spawner and each popped balloon instantiate later. The screen's shape is read while building, to
 * choose the farmer's place and the form of the bunting.
 */
#include "game/GameOverScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/EndSessionLayout.h"
#include "core/FitContentToScreen.h"
#include "core/FlipLayout.h"
#include "core/OpenHomeSceneButton.h"
#include "core/Utils.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/FarmUtils.h"
#include "game/GameOverCharacter.h"
#include "game/GameOverManager.h"
#include "game/GameOverPopable.h"
#include "game/GameOverPopablesSpawner.h"
#include "game/ShellCanvas.h"

namespace Farm {

namespace {

using engine::GameObject;
using engine::Vector2;

using SpriteRef = std::shared_ptr<const engine::Sprite>;

// The bunting's art is this wide; the gap it leaves for the stars is the bar's width and a margin.
constexpr float BUNTING_WIDTH = 2048;
constexpr float BUNTING_GAP_FOR_STARS = 560 + 120;

struct GameOverPlaces {
    Vector2 farmerAnchor;
    Vector2 farmerFeet;
    float farmerScale;
};

// Landscape puts the farmer near the bottom left corner; upright he stands at the middle of the
// bottom edge, a tenth larger.
constexpr GameOverPlaces LANDSCAPE{{0, 0}, {250, 20}, 1.0f};
constexpr GameOverPlaces UPRIGHT{{0.5f, 0}, {0, 40}, 1.1f};

// Balloons appear in a band along the bottom, clear of the screen's sides.
constexpr float BALLOON_MARGIN = 150;
constexpr float BALLOON_BAND_BOTTOM = 40;
constexpr float BALLOON_BAND_HEIGHT = 400;

SpriteRef ShellSprite(const std::string& art) {
    const std::string path = "Art/Shell/" + art;
    auto sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) engine::Log::Error("Sprite is null for path " + path);
    return sprite;
}

// One burst at the start and nothing after, fading out as the pieces die.
engine::ParticleSettings OneBurst(int count) {
    engine::ParticleSettings settings;
    settings.looping = false;
    settings.duration = 1;
    settings.emission.rateOverTime = 0;
    settings.emission.bursts = {{0, count}};
    settings.colorAtDeath = {1, 1, 1, 0};
    return settings;
}

// Runs for each popped balloon. The pieces live at most 0.9 seconds, well inside the
// PARTICLES_LIFETIME of 5 after which GameOverPopable has the burst destroyed.
void BuildBurst(GameObject& root) {
    engine::ParticleSettings settings = OneBurst(14);
    settings.startLifetime = {0.5f, 0.9f};
    settings.startSpeed = {250, 480};
    settings.startSize = {28, 48};
    settings.spreadAngle = 180;
    settings.gravity = 500;
    settings.sizeAtDeath = 0.4f;
    root.AddComponent<engine::ParticleSystem>(settings)->sprite = ShellSprite("balloon_burst");
}

std::shared_ptr<const engine::ObjectTemplate> BalloonTemplate() {
    // One burst template serves all balloons: the lambda below keeps it alive through a shared
    // pointer and passes that to each GameOverPopable.
    auto burst = std::make_shared<const engine::ObjectTemplate>(
        engine::ObjectTemplate{"BalloonBurst", true, BuildBurst});
    return std::make_shared<const engine::ObjectTemplate>(
        engine::ObjectTemplate{"Balloon", true, [burst](GameObject& root) {
                                   // The image comes first, so that it is there when
                                   // GameOverPopable looks for it in Awake.
                                   root.AddComponent<engine::ui::Image>();
                                   root.AddComponent<GameOver::GameOverPopable>(burst);
                               }});
}

void AddBalloons(engine::Transform* screen) {
    std::vector<SpriteRef> sprites;
    for (const char* colour : {"red", "yellow", "blue", "green", "purple"}) {
        // A colour that fails to load is left out, so that the spawner picks only among real
        // pictures; with none at all, the balloons get no sprite.
        if (SpriteRef sprite = ShellSprite(std::string("balloon_") + colour))
            sprites.push_back(std::move(sprite));
    }
    GameObject* band = GameObject::CreateUI("Balloons", screen);
    engine::RectTransform* rect = band->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    // The anchors stretch across the screen, so this width is a difference: a screen 1920 wide
    // gives a band of 1920 - 300 = 1620, reaching from 40 to 440 above the bottom edge.
    rect->sizeDelta = {-2 * BALLOON_MARGIN, BALLOON_BAND_HEIGHT};
    rect->anchoredPosition = {0, BALLOON_BAND_BOTTOM};
    band->AddComponent<GameOver::GameOverPopablesSpawner>(BalloonTemplate(), std::move(sprites));
}

// A shower of one kind of confetti from a point of the top edge.
void AddConfetti(engine::Transform* screen, const char* art, float x) {
    GameObject* emitter = CreateRect(std::string("Confetti_") + art, screen, {x, 1}, {}, {0, -20});
    engine::ParticleSettings settings = OneBurst(26);
    settings.startLifetime = {2.5f, 3.5f};
    settings.startSpeed = {150, 420};
    settings.startSize = {22, 36};
    settings.direction = 270;
    settings.spreadAngle = 65;
    settings.gravity = 160;
    emitter->AddComponent<engine::ParticleSystem>(settings)->sprite = ShellSprite(art);
}

GameObject* AddBuntingPart(engine::Transform* screen, const char* name, engine::ui::FillOrigin from,
                           float fill) {
    GameObject* bunting = CreatePicture(name, screen, "gameover_bunting", {0.5f, 1});
    auto* image = bunting->GetComponent<engine::ui::Image>();
    // Decoration only: it must not take pointer events from what lies under it.
    image->raycastTarget = false;
    image->type = engine::ui::Image::Type::Filled;
    image->fillOrigin = from;
    image->fillAmount = fill;
    // Cut at the sides on narrow screens, widened on wider ones.
    auto* fit = bunting->AddComponent<RiloCore::FitContentToScreen>();
    fit->SetScreen(screen->gameObject()->rectTransform(), RiloCore::FitContentToScreen::EffectType::X);
    return bunting;
}

// On a landscape screen the game's progress bar, with the three stars just earned, hangs in the
// middle of the top edge: the bunting leaves it a gap. Upright the bar sits lower, below it.
void AddBunting(engine::Transform* screen) {
    if (RiloCore::Utils::IsPortrait()) {
        AddBuntingPart(screen, "Bunting", engine::ui::FillOrigin::Left, 1);
        return;
    }
    const float width = std::max(BUNTING_WIDTH, ShellCanvasSize().x);
    // Each half fills from its own side and stops short of the middle by half the gap. At width
    // 2048 the fill is 0.5 - 340 / 2048 = 0.334, about 684 units a side, which leaves 680 free; at
    // 2720 it is 0.375, or 1020 a side, and leaves 680 again.
    const float fill = std::max(0.f, 0.5f - BUNTING_GAP_FOR_STARS / 2 / width);
    AddBuntingPart(screen, "Bunting", engine::ui::FillOrigin::Left, fill);
    AddBuntingPart(screen, "BuntingRight", engine::ui::FillOrigin::Right, fill);
}

void BuildHomeButtonCanvas(GameObject& root) {
    // One above the scene's own canvas, so that no balloon covers the button.
    SetUpShellCanvas(root, GAME_OVER_SORTING_ORDER + 1);
    // Where the game's own home button was (on the right for right-to-left readers).
    GameObject* button = CreatePicture("HomeButton", root.transform(), "button_home", {0, 1}, {96, -96});
    // With the pivot in the middle, the position is that of the button's centre, 96 in from the
    // left and 96 down.
    button->rectTransform()->pivot = {0.5f, 0.5f};
    button->AddComponent<RiloCore::OpenHomeSceneButton>();
    root.AddComponent<RiloCore::FlipLayout>();
}

void BuildGameOver(engine::Scene&) {
    const GameOverPlaces& places = RiloCore::Utils::IsPortrait() ? UPRIGHT : LANDSCAPE;
    GameObject* canvas = CreateShellCanvas(GAME_OVER_SORTING_ORDER);
    GameObject* screen = CreateFullScreen("GameOverScreen", canvas->transform());
    AddBunting(screen->transform());
    AddConfetti(screen->transform(), "confetti_1", 0.2f);
    AddConfetti(screen->transform(), "confetti_2", 0.5f);
    AddConfetti(screen->transform(), "confetti_3", 0.8f);
    if (GameObject* farmer =
            CreateFarmer(screen->transform(), places.farmerAnchor, places.farmerFeet, places.farmerScale)) {
        farmer->AddComponent<GameOver::GameOverCharacter>();
    }
    // Added last, so that the balloons are drawn over the rest of the screen and are the first to
    // be touched.
    AddBalloons(screen->transform());

    GameObject::Create("GameOverManager")->AddComponent<GameOver::GameOverManager>();
    auto* layout = GameObject::Create("EndSessionLayout")->AddComponent<RiloCore::EndSessionLayout>();
    layout->canvasTemplate = std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{"EndSessionCanvas", true, BuildHomeButtonCanvas});
}

}  // namespace

// Only stores the builder under the scene's name, so it must run before that scene is first
// loaded.
void RegisterGameOverScene() {
    engine::SceneManager::Register(Utils::GAME_OVER_SCENE, BuildGameOver);
}

}  // namespace Farm
