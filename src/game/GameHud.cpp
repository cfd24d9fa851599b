#include "game/GameHud.h"

#include <memory>
#include <string>

#include "core/FlipLayout.h"
#include "core/LocalizationManager.h"
#include "core/NonDrawingGraphic.h"
#include "core/OpenHomeSceneButton.h"
#include "core/UniversalRectTransfromToScreen.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/services/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/DropGameScene.h"
#include "game/FarmUtils.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"

namespace Farm {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Sizes and places in reference units of the 2048 x 945 landscape canvas (945 x 2048 upright).
constexpr Vector2 kBarSize{560, 120};
constexpr Vector2 kFillSize{460, 32};
// Star centres from the frame's centre: the first two at a third and two thirds of the fill.
constexpr float kStarX[GameProgressBar::MAX_PROGRESS] = {-76.7f, 76.7f, 230.0f};
constexpr Vector2 kStarSize{110, 110};
constexpr float kBarTopMargin = 24;
constexpr Vector2 kHomeButtonSize{120, 120};
constexpr float kHomeButtonMargin = 36;
constexpr float kFarmerFeetY = 16;
constexpr float kBackdropAlpha = 0;  // faded in while he shows

// Where a part sits and how big it is, for one kind of screen.
struct Placement {
    Vector2 position;
    float scale = 1;
};

// The grown bar (twice its size) must stay clear of the home button: narrower 4:3 screens shrink
// it, upright ones also put it below the button's row.
constexpr float kUprightBarTop = 200;
constexpr Placement kBarWide{{0, -kBarTopMargin}, 1};
constexpr Placement kBarTablet{{0, -kBarTopMargin}, 0.85f};
constexpr Placement kBarUpright{{0, -kUprightBarTop}, 0.7f};
constexpr Placement kHomeButtonWide{{kHomeButtonMargin, -kHomeButtonMargin}, 1};
constexpr Placement kHomeButtonUpright{{kHomeButtonMargin, -kHomeButtonMargin}, 1.1f};
constexpr Placement kFarmerWide{{0, kFarmerFeetY}, 1};
constexpr Placement kFarmerUpright{{0, kFarmerFeetY}, 1.25f};

void SetSprite(engine::ui::Image* image, const char* name) {
    Utils::SetSpriteFromResources(image, std::string("Art/Shell/") + name);
}

GameObject* CreateRect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 pivot,
                       Vector2 size, Vector2 position = {}) {
    GameObject* object = GameObject::CreateUI(name, parent);
    RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return object;
}

GameObject* CreateFullScreen(const std::string& name, engine::Transform* parent) {
    GameObject* object = GameObject::CreateUI(name, parent);
    object->rectTransform()->StretchToParent();
    return object;
}

// A place that holds one part of the HUD, moved and scaled for the screen's shape once it starts;
// its pivot is its anchor, so it sits at its position from that corner or edge and scales there.
// The part itself stays free for its own tweens of scale and position.
GameObject* CreatePlace(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size,
                        const Placement& wide, const Placement& tablet, const Placement& upright) {
    GameObject* place = CreateRect(name, parent, anchor, anchor, size, wide.position);
    auto* placement = place->AddComponent<RiloCore::UniversalRectTransfromToScreen>();
    placement->SetPlacements({.scalePortrait = upright.scale,
                              .positionPortrait = upright.position,
                              .scaleTall = upright.scale,
                              .positionTall = upright.position,
                              .scaleVeryTall = upright.scale,
                              .positionVeryTall = upright.position,
                              .scaleLandscape = tablet.scale,
                              .positionLandscape = tablet.position,
                              .scaleWide = wide.scale,
                              .positionWide = wide.position,
                              .scaleVeryWide = wide.scale,
                              .positionVeryWide = wide.position});
    return place;
}

engine::ParticleSystem* CreateSparkles(engine::Transform* fill) {
    GameObject* emitter = CreateRect("Sparkles", fill, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                     {GameProgressBar::EMITTER_START_X, 0});
    engine::ParticleSettings settings;
    settings.playOnAwake = false;
    settings.simulationSpace = engine::ParticleSettings::Space::World;
    settings.emission.rateOverTime = 40;
    settings.startLifetime = {0.4f, 0.8f};
    settings.startSpeed = {60, 180};
    settings.startSize = {18, 40};
    settings.direction = 90;
    settings.spreadAngle = 180;
    settings.gravity = 120;
    settings.sizeAtDeath = 0.3f;
    settings.colorAtDeath = {1, 1, 1, 0};
    auto* sparkles = emitter->AddComponent<engine::ParticleSystem>(settings);
    sparkles->sprite = engine::Resources::Load<engine::Sprite>("Art/Shell/sparkle");
    if (!sparkles->sprite) engine::Log::Error("Sprite is null for path Art/Shell/sparkle");
    emitter->SetActive(false);
    return sparkles;
}

GameProgressBar* BuildProgressBar(engine::Transform* screen) {
    GameObject* place =
        CreatePlace("ProgressBarPlace", screen, {0.5f, 1}, kBarSize, kBarWide, kBarTablet, kBarUpright);
    // Pinned at its top edge, the bar grows down into the screen when it celebrates.
    GameObject* bar = CreateRect("ProgressBar", place->transform(), {0.5f, 1}, {0.5f, 1}, kBarSize);
    SetSprite(bar->AddComponent<engine::ui::Image>(), "progress_bar_frame");

    GameObject* fillObject = CreateRect("Fill", bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, kFillSize);
    auto* fill = fillObject->AddComponent<engine::ui::Image>();
    SetSprite(fill, "progress_bar_fill");
    fill->type = engine::ui::Image::Type::Filled;
    // Right-to-left readers fill it, and earn its stars, from the right (the bar's FlipLayout).
    fill->fillOrigin = RiloCore::LocalizationManager::IsCurrentLanguageRTL() ? engine::ui::FillOrigin::Right
                                                                             : engine::ui::FillOrigin::Left;
    fill->fillAmount = 0;
    fill->raycastTarget = false;

    auto* progressBar = bar->AddComponent<GameProgressBar>();
    progressBar->SetFill(fill);
    progressBar->SetParticleSystem(CreateSparkles(fillObject->transform()));

    GameObject* stars[GameProgressBar::MAX_PROGRESS] = {};
    for (int i = 0; i < GameProgressBar::MAX_PROGRESS; ++i) {
        stars[i] = CreateRect("Star" + std::to_string(i + 1), bar->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                              kStarSize, {kStarX[i], 0});
        SetSprite(stars[i]->AddComponent<engine::ui::Image>(), "star_full");
        stars[i]->SetActive(false);
    }
    progressBar->SetStars(stars[0], stars[1], stars[2]);
    bar->AddComponent<RiloCore::FlipLayout>();
    return progressBar;
}

RiloCore::OpenHomeSceneButton* BuildHomeButton(engine::Transform* screen) {
    GameObject* place = CreatePlace("HomeButtonPlace", screen, {0, 1}, kHomeButtonSize, kHomeButtonWide,
                                    kHomeButtonWide, kHomeButtonUpright);
    // Centred in its place, so that hiding it shrinks it into its own middle.
    GameObject* button =
        CreateRect("HomeButton", place->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, kHomeButtonSize);
    SetSprite(button->AddComponent<engine::ui::Image>(), "button_home");
    return button->AddComponent<RiloCore::OpenHomeSceneButton>();
}

GameProgressCharacter* BuildProgressCharacter(engine::Transform* screen) {
    GameObject* holder = CreateFullScreen("ProgressCharacter", screen);
    auto* progressCharacter = holder->AddComponent<GameProgressCharacter>();

    GameObject* backdrop = CreateFullScreen("Background", holder->transform());
    auto* shade = backdrop->AddComponent<engine::ui::Image>();
    shade->color = {0, 0, 0, kBackdropAlpha};
    backdrop->SetActive(false);
    progressCharacter->SetBackground(backdrop);

    const auto farmer = engine::Resources::Load<engine::ObjectTemplate>("Characters/Farmer");
    if (!farmer) {
        engine::Log::Error("BuildGameHud: no template at [Characters/Farmer]");
        return progressCharacter;
    }
    GameObject* place = CreatePlace("FarmerPlace", holder->transform(), {0.5f, 0}, {0, 0}, kFarmerWide,
                                    kFarmerWide, kFarmerUpright);
    GameObject* character = engine::Instantiate(*farmer, place->transform());
    RectTransform* rect = character->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->anchoredPosition = {};
    progressCharacter->SetCharacter(character->GetComponent<engine::SkeletonAnimation>());
    character->SetActive(false);
    return progressCharacter;
}

GameObject* BuildClickBlocker(engine::Transform* screen) {
    GameObject* blocker = CreateFullScreen("ClickBlocker", screen);
    blocker->AddComponent<RiloCore::NonDrawingGraphic>();
    blocker->SetActive(false);
    return blocker;
}

bool cornersHidden = false;

}  // namespace

void SetHudCornersHidden(bool hidden) {
    cornersHidden = hidden;
}

bool HudCornersHidden() {
    return cornersHidden;
}

GameHud BuildGameHud(engine::Transform* screen) {
    if (!screen) {
        engine::Log::Error("BuildGameHud: the screen is null");
        return {};
    }
    GameHud hud;
    hud.clickBlocker = BuildClickBlocker(screen);
    hud.progressCharacter = BuildProgressCharacter(screen);
    // The corner parts swap sides for right-to-left readers; the game's own playfield does not.
    GameObject* corners = CreateFullScreen("Hud", screen);
    hud.progressBar = BuildProgressBar(corners->transform());
    hud.homeButton = BuildHomeButton(corners->transform());
    corners->AddComponent<RiloCore::FlipLayout>();
    if (cornersHidden) corners->AddComponent<engine::ui::CanvasGroup>()->alpha = 0;
    return hud;
}

}  // namespace Farm
