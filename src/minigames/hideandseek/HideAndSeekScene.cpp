#include "minigames/hideandseek/HideAndSeekScene.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "animation/MovingBackground.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "game/ChickCharacter.h"
#include "game/DropGameScene.h"
#include "game/GameHud.h"
#include "game/GameType.h"
#include "game/ShellCanvas.h"
#include "minigames/hideandseek/HideAndSeekAutoPlayer.h"
#include "minigames/hideandseek/HideAndSeekEntity.h"
#include "minigames/hideandseek/HideAndSeekManager.h"

namespace HideAndSeek {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The landscape in its own units: screen s is centred at x = s * kScreenWidth. Everything a chick
// does on a screen stays inside that screen's box, which every screen shape shows whole.
constexpr int kScreens = 3;
constexpr int kChicksPerScreen = 3;
constexpr float kScreenWidth = 2000;
constexpr Vector2 kBox{1380, 880};
constexpr float kViewY = -60;
// Upright screens show much more above and below: the meadow sits a little below the middle,
// under a tall sky.
constexpr float kUprightViewY = 150;
constexpr Vector2 kMeadowArt{2000, 760};
constexpr float kMeadowTop = 420;
constexpr float kRoadY = -345;
constexpr Vector2 kRoadArt{2000, 150};
constexpr float kDeepBottom = -2400;
constexpr engine::Color kGrass{0x5c / 255.0f, 0xb8 / 255.0f, 0x5c / 255.0f, 1};
constexpr engine::Color kCover{0xd8 / 255.0f, 0xf1 / 255.0f, 0xfb / 255.0f, 0};

// The part of a screen the background brings to the screen, by screen shape.
constexpr Vector2 kLandscapeView{2000, 1050};
constexpr Vector2 kUprightView{1450, 3200};

constexpr float kChickScale = 0.8f;
// How far behind the edge of its cover a hidden chick stands: a wing and a bit of its body stay in
// sight, so that a chick is never impossible to find.
constexpr float kHiddenInside = 40;
// From the edge of its cover to the place where the chick peeks out.
constexpr float kPeekOut = 105;

// The gathering place on a screen's road and the passage where the troop waits on the next one,
// from the screen's middle.
constexpr Vector2 kGathering{-430, kRoadY - 5};
constexpr Vector2 kGatheringSize{300, 50};
constexpr float kPassageX = -520;
constexpr float kExitX = 1600;

struct Cover {
    const char* art;
    Vector2 size;
    float hidingHalfWidth;  // of the part a chick stands behind, from the picture's middle
};
constexpr Cover kBale{"hay_bale", {260, 170}, 130};
constexpr Cover kBush{"bush", {300, 170}, 115};
constexpr Cover kTree{"tree", {300, 430}, 62};
constexpr Cover kBarn{"barn", {560, 480}, 280};

// A hiding spot: its cover, the cover's middle on the ground, and the side the chick peeks out on.
struct Spot {
    const Cover* cover;
    Vector2 ground;
    int side;  // +1 right, -1 left
};
// The rows of the meadow: just below the fence, and nearer the road.
constexpr float kBack = -30;
constexpr float kFront = -190;
constexpr int kSpotsPerScreen = 4;
const std::array<std::array<Spot, kSpotsPerScreen>, kScreens> kSpots{{
    {{{&kTree, {-80, kBack}, -1},
      {&kBale, {450, kBack}, -1},
      {&kBale, {-420, kFront}, +1},
      {&kBush, {250, kFront}, +1}}},
    {{{&kBarn, {-300, kBack}, +1},
      {&kTree, {430, kBack}, -1},
      {&kBale, {300, kFront}, -1},
      {&kBush, {-420, kFront}, +1}}},
    {{{&kBale, {-120, kBack}, +1},
      {&kBush, {480, kBack}, -1},
      {&kTree, {200, kFront}, +1},
      {&kBush, {-480, kFront}, +1}}},
}};

// A child looking for chicks taps the meadow and the covers too: each such tap earns the chick's
// "not yet" sound, so that no tap goes unanswered.
class SceneryTap : public engine::Component, public engine::ui::IPointerClickHandler {
  public:
    void OnPointerClick(const engine::ui::PointerEventData& /*eventData*/) override {
        if (auto* sound = RiloCore::SoundManager::instance())
            sound->PlayEvent(HideAndSeekEntity::NOT_YET_EVENT, 0);
    }
};

GameObject* Place(const std::string& name, Transform* parent, Vector2 size, Vector2 position) {
    return Farm::CreateCentred(name, parent, size, position);
}

void Picture(const std::string& name, Transform* parent, const std::string& art, Vector2 size,
             Vector2 position) {
    Farm::AddPicture(Place(name, parent, size, position), "Art/HideAndSeek/" + art);
}

void BuildLand(Transform* landscape) {
    auto* grass = Place("DeepGrass", landscape,
                        {(kScreens + 4) * kScreenWidth, kMeadowTop - kMeadowArt.y - kDeepBottom},
                        {(kScreens - 1) * kScreenWidth / 2, (kMeadowTop - kMeadowArt.y + kDeepBottom) / 2})
                      ->AddComponent<engine::ui::Image>();
    grass->color = kGrass;
    for (int s = -2; s < kScreens + 2; ++s) {
        const float x = s * kScreenWidth;
        Farm::AddPicture(
            Place("Meadow " + std::to_string(s), landscape, kMeadowArt, {x, kMeadowTop - kMeadowArt.y / 2}),
            "Art/Scenery/meadow");
        Picture("Road " + std::to_string(s), landscape, "road", kRoadArt, {x, kRoadY});
    }
}

// The spots of a screen from the back to the front, each chick just behind its cover.
std::vector<HideAndSeekEntity*> BuildScreen(Transform* landscape, int s) {
    const float screenX = s * kScreenWidth;
    std::array<Spot, kSpotsPerScreen> spots = kSpots[s];
    std::sort(spots.begin(), spots.end(),
              [](const Spot& a, const Spot& b) { return a.ground.y > b.ground.y; });
    std::vector<HideAndSeekEntity*> chicks;
    for (size_t i = 0; i < spots.size(); ++i) {
        const Spot& spot = spots[i];
        const float edge = screenX + spot.ground.x + spot.side * spot.cover->hidingHalfWidth;
        GameObject* chick = Farm::ChickCharacter::Create(landscape);
        if (!chick) return {};
        chick->SetName("Chick " + std::to_string(s) + "." + std::to_string(i));
        chick->rectTransform()->anchoredPosition = {edge - spot.side * kHiddenInside, spot.ground.y + 12};
        chick->transform()->SetLocalScale({kChickScale, kChickScale, 1});
        auto* entity = chick->AddComponent<HideAndSeekEntity>();
        entity->SetVisiblePosition({edge + spot.side * kPeekOut, spot.ground.y - 12});
        chicks.push_back(entity);
        Picture(std::string(spot.cover->art) + " " + std::to_string(s) + "." + std::to_string(i), landscape,
                spot.cover->art, spot.cover->size,
                {screenX + spot.ground.x, spot.ground.y + spot.cover->size.y / 2});
    }
    return chicks;
}

std::vector<engine::RectTransform*> BuildGatheringTargets(Transform* landscape) {
    std::vector<engine::RectTransform*> targets;
    for (int s = 0; s < kScreens; ++s) {
        const float x = s * kScreenWidth;
        targets.push_back(Place("Gathering " + std::to_string(s), landscape, kGatheringSize,
                                {x + kGathering.x, kGathering.y})
                              ->rectTransform());
        if (s + 1 < kScreens)
            targets.push_back(Place("Passage " + std::to_string(s), landscape, {0, 0},
                                    {x + kScreenWidth + kPassageX, kGathering.y})
                                  ->rectTransform());
    }
    targets.push_back(Place("Exit", landscape, {0, 0}, {(kScreens - 1) * kScreenWidth + kExitX, kGathering.y})
                          ->rectTransform());
    return targets;
}

GameObject* BuildCover(Transform* screen) {
    GameObject* cover = Farm::CreateFullScreen("Cover", screen);
    cover->AddComponent<engine::ui::Image>()->color = kCover;
    cover->SetActive(false);
    return cover;
}

void BuildHideAndSeek(bool autoplay) {
    const bool upright = RiloCore::Utils::IsPortrait();
    const Vector2 view = upright ? kUprightView : kLandscapeView;
    const float viewY = upright ? kUprightViewY : kViewY;
    GameObject* canvas = Farm::CreateShellCanvas();
    GameObject* screen = Farm::CreateFullScreen("Screen", canvas->transform());
    Farm::CreateSky(screen->transform());

    GameObject* stage = Farm::CreateFullScreen("Stage", screen->transform());
    GameObject* landscape = Place("Landscape", stage->transform(), {0, 0}, {});
    landscape->AddComponent<SceneryTap>();
    BuildLand(landscape->transform());
    std::vector<HideAndSeekManager::Screen> screens;
    std::vector<engine::RectTransform*> views;
    for (int s = 0; s < kScreens; ++s) {
        auto* box =
            Place("Box " + std::to_string(s), landscape->transform(), kBox, {s * kScreenWidth, kViewY})
                ->rectTransform();
        views.push_back(
            Place("View " + std::to_string(s), landscape->transform(), view, {s * kScreenWidth, viewY})
                ->rectTransform());
        screens.push_back({box, BuildScreen(landscape->transform(), s)});
    }
    const std::vector<engine::RectTransform*> targets = BuildGatheringTargets(landscape->transform());
    GameObject* road = Place("Road", landscape->transform(), {0, 0}, {});
    auto* background = landscape->AddComponent<RiloCore::MovingBackground>();
    background->SetParent(stage->rectTransform());
    background->SetTargets(views);
    background->SetScaleForScreen(true);
    background->SetOnlyMoveOnXAxis(false);

    const Farm::GameHud hud = Farm::BuildGameHud(screen->transform());
    GameObject* cover = BuildCover(screen->transform());

    GameObject* managerObject = GameObject::Create("HideAndSeekManager", canvas->transform());
    auto* manager = managerObject->AddComponent<HideAndSeekManager>();
    manager->SetEntitiesPerGroup(kChicksPerScreen);
    manager->SetHud(hud);
    manager->SetClickBlocker(hud.clickBlocker);
    manager->SetGatheringTargets(targets);
    manager->SetScreen(stage->rectTransform());
    manager->SetMovingBackground(background);
    manager->SetScreens(screens);
    manager->SetRoad(road->transform());
    manager->SetCover(cover);

    if (autoplay) {
        auto* player = GameObject::Create("AutoPlayer")->AddComponent<HideAndSeekAutoPlayer>();
        player->SetManager(manager);
        player->SetClickBlocker(hud.clickBlocker);
    }
}

}  // namespace

void RegisterHideAndSeekScene(bool autoplay) {
    Farm::RegisterGameScene(Farm::GameType::HideAndSeek, BuildHideAndSeek, autoplay);
}

}  // namespace HideAndSeek
