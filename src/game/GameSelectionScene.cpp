#include "game/GameSelectionScene.h"

#include <algorithm>
#include <string>

#include "core/FlipLayout.h"
#include "core/OpenHomeSceneButton.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SnapCarousel.h"
#include "game/GameType.h"
#include "game/SelectGameSceneButton.h"
#include "game/SelectGameSceneCharacter.h"
#include "game/SelectGameSceneManager.h"
#include "game/ShellCanvas.h"

namespace Farm {

namespace {

using engine::GameObject;
using engine::Vector2;

// The frame around the picture, as the card art is drawn.
constexpr Vector2 CARD_SIZE{520, 400};
constexpr Vector2 PICTURE_SIZE{480, 360};
// The strip that takes the swipes is a little taller than the cards.
constexpr float CAROUSEL_HEIGHT = CARD_SIZE.y + 160;

struct SelectionPlaces {
    float carouselY;  // of the middle, as a share of the screen's height
    float cardScale;
    // Upright the cards grow no taller than this share of the screen, so that on a squarer
    // upright screen they stay clear of the farmer and the home button.
    float cardHeightShare;
    float cardGap;  // between two cards, before scaling
    Vector2 farmerAnchor;
    Vector2 farmerFeet;
    float farmerScale;
};

// Landscape: the farmer stands in the meadow below the left card; upright: below the middle one.
// Upright the middle card takes most of the width, and its neighbours still peek in at the sides.
constexpr SelectionPlaces LANDSCAPE{0.57f, 1.12f, 1, 80, {0, 0}, {200, 16}, 0.7f};
constexpr SelectionPlaces UPRIGHT{0.6f, 1.5f, 0.36f, 30, {0.5f, 0}, {0, 40}, 1.1f};

float CardScale(const SelectionPlaces& places) {
    return std::min(places.cardScale, places.cardHeightShare * ShellCanvasSize().y / CARD_SIZE.y);
}

engine::VideoPlayer* AddPreview(engine::Transform* card, GameType game) {
    GameObject* video = CreateRect("Video", card, {0.5f, 0.5f}, PICTURE_SIZE);
    auto* image = video->AddComponent<engine::ui::RawImage>();
    image->color.a = 0;  // faded in over the picture once the first frame is there
    image->raycastTarget = false;
    auto* player = video->AddComponent<engine::VideoPlayer>();
    player->clip = engine::Resources::Load<engine::VideoClip>("Videos/" + std::string(GameTypeName(game)));
    player->isLooping = true;
    return player;
}

void AddCard(engine::Transform* cards, GameType game, int index, float pitch, float scale) {
    const std::string name(GameTypeName(game));
    GameObject* card = CreateRect("Card_" + name, cards, {0, 0.5f}, CARD_SIZE,
                                  {(CARD_SIZE.x / 2 + index * pitch) * scale, 0});
    card->rectTransform()->pivot = {0.5f, 0.5f};
    card->transform()->SetLocalScale({scale, scale, 1});
    GameObject* picture = CreatePicture("Picture", card->transform(), "card_" + name, {0.5f, 0.5f});
    engine::VideoPlayer* preview = AddPreview(card->transform(), game);
    CreatePicture("Frame", card->transform(), "card_frame", {0.5f, 0.5f});
    card->AddComponent<engine::ui::Button>()->targetGraphic = picture->GetComponent<engine::ui::Image>();
    card->AddComponent<SelectGameSceneButton>(game, preview);
}

engine::ui::SnapCarousel* AddCarousel(engine::Transform* screen, const SelectionPlaces& places) {
    const float cardScale = CardScale(places);
    const float pitch = CARD_SIZE.x + places.cardGap;
    GameObject* view = GameObject::CreateUI("Carousel", screen);
    engine::RectTransform* rect = view->rectTransform();
    rect->anchorMin = {0, places.carouselY};
    rect->anchorMax = {1, places.carouselY};
    rect->sizeDelta = {0, CAROUSEL_HEIGHT * cardScale};
    view->AddComponent<engine::ui::Image>()->color = {1, 1, 1, 0};  // catches swipes between the cards

    // The first card starts in the middle.
    const float rowWidth = GAME_TYPE_COUNT * pitch - places.cardGap;
    GameObject* cards =
        CreateRect("Cards", view->transform(), {0.5f, 0.5f}, Vector2{rowWidth, CARD_SIZE.y} * cardScale,
                   {-CARD_SIZE.x * cardScale / 2, 0});
    cards->rectTransform()->pivot = {0, 0.5f};
    for (int i = 0; i < GAME_TYPE_COUNT; ++i)
        AddCard(cards->transform(), static_cast<GameType>(i), i, pitch, cardScale);

    auto* carousel = view->AddComponent<engine::ui::SnapCarousel>();
    carousel->content = cards->rectTransform();
    return carousel;
}

// In its own corner layer, which right-to-left readers find mirrored.
void AddHomeButton(engine::Transform* screen) {
    GameObject* corners = CreateFullScreen("Corners", screen);
    GameObject* button = CreatePicture("HomeButton", corners->transform(), "button_home", {0, 1}, {96, -96});
    button->rectTransform()->pivot = {0.5f, 0.5f};
    button->AddComponent<RiloCore::OpenHomeSceneButton>();
    corners->AddComponent<RiloCore::FlipLayout>();
}

void BuildGameSelection(engine::Scene&) {
    const SelectionPlaces& places = RiloCore::Utils::IsPortrait() ? UPRIGHT : LANDSCAPE;
    GameObject* canvas = CreateShellCanvas();
    GameObject* screen = CreateFullScreen("SelectionScreen", canvas->transform());
    CreateBackground(screen->transform(), "selection_background");
    engine::ui::SnapCarousel* carousel = AddCarousel(screen->transform(), places);
    if (GameObject* farmer =
            CreateFarmer(screen->transform(), places.farmerAnchor, places.farmerFeet, places.farmerScale)) {
        farmer->AddComponent<SelectGameSceneCharacter>();
    }
    AddHomeButton(screen->transform());
    GameObject::Create("SelectGameSceneManager")->AddComponent<SelectGameSceneManager>(carousel);
}

}  // namespace

void RegisterGameSelectionScene() {
    engine::SceneManager::Register(GAME_SELECTION_SCENE, BuildGameSelection);
}

}  // namespace Farm
