#include "game/HomeScene.h"

#include <algorithm>
#include <memory>

#include "core/Constants.h"
#include "core/FlipLayout.h"
#include "core/ForParents.h"
#include "core/HomeLayout.h"
#include "core/LanguagesButton.h"
#include "core/MoreGamesButton.h"
#include "core/RateUs.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/HomeCharacter.h"
#include "game/HomeManager.h"
#include "game/HomePlayButton.h"
#include "game/ShellCanvas.h"

namespace Farm {

namespace {

using engine::GameObject;
using engine::Vector2;

// Where the art leaves room: the farmer stands in the meadow left of the middle, the play button
// sits right of it, in front of the fields.
struct HomePlaces {
    Vector2 farmerAnchor;
    Vector2 farmerFeet;
    float farmerScale;
    Vector2 playAnchor;
};

constexpr HomePlaces LANDSCAPE{{0.27f, 0}, {0, 45}, 1.05f, {0.65f, 0.513f}};
// Upright the button floats in the sky between the sun and the farmhouse.
constexpr HomePlaces UPRIGHT{{0.5f, 0}, {0, 60}, 1.1f, {0.5f, 0.64f}};

// The background's art (2048 x 945): the barn and silo end at this x, and the play button's place
// (the hay patch) is centred here.
constexpr float ART_WIDTH = 2048;
constexpr float ART_HEIGHT = 945;
constexpr float ART_BARN_RIGHT = 1900;
constexpr float ART_PLAY_X = 1330;

// Where the background goes when a landscape screen is narrower than the art: it keeps the barn
// whole rather than cutting both sides evenly, and the play button keeps to its hay patch.
struct ArtWindow {
    float backgroundX = 0;  // the background's anchored x
    float playX = 0;        // the play button's x from the screen's middle
};

ArtWindow LandscapeArtWindow(Vector2 canvas) {
    const float scale = std::max(canvas.x / ART_WIDTH, canvas.y / ART_HEIGHT);
    const float visible = canvas.x / scale;
    const float shift =
        std::clamp(ART_BARN_RIGHT - (ART_WIDTH + visible) / 2, 0.f, (ART_WIDTH - visible) / 2);
    return {-shift * scale, (ART_PLAY_X - ART_WIDTH / 2 - shift) * scale};
}

// Keeps the background's window and the play button's place right for the screen, also when a
// desktop window is resized while the home screen shows.
class HomeArtWindow : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> screen;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> playButton;

  protected:
    void Start() override { Place(); }
    void LateUpdate() override {
        if (screen && screen->rect().size() != _placedFor) Place();
    }

  private:
    void Place() {
        if (!screen || !background || !playButton) return;
        _placedFor = screen->rect().size();
        const ArtWindow window = LandscapeArtWindow(_placedFor);
        background->anchoredPosition = {window.backgroundX, 0};
        playButton->anchoredPosition = {window.playX, playButton->anchoredPosition.y};
    }

    Vector2 _placedFor;
};

// The corner buttons, as the in-game home button: 120 units, 36 from the edges, 24 apart.
constexpr float CORNER_INSET = 36 + 60;
constexpr float CORNER_STEP = 120 + 24;
constexpr Vector2 LANGUAGE_FLAG_SIZE{60, 40};

GameObject* AddCornerButton(const char* name, engine::Transform* canvas, const char* art, Vector2 corner,
                            float step) {
    const float towardsMiddle = corner.x == 0 ? 1.f : -1.f;
    GameObject* button =
        CreatePicture(name, canvas, art, corner, {towardsMiddle * (CORNER_INSET + step), -CORNER_INSET});
    button->rectTransform()->pivot = {0.5f, 0.5f};
    // A button without its behaviour yet only holds its place.
    button->GetComponent<engine::ui::Image>()->raycastTarget = false;
    return button;
}

template <class Behaviour>
Behaviour* Answer(GameObject* button) {
    button->GetComponent<engine::ui::Image>()->raycastTarget = true;
    return button->AddComponent<Behaviour>();
}

// The globe, with the current country's flag pinned to its lower corner.
void MakeLanguagesButton(GameObject* button) {
    GameObject* flag = CreateRect("Flag", button->transform(), {1, 0}, LANGUAGE_FLAG_SIZE, {8, -4});
    flag->AddComponent<engine::ui::Image>()->raycastTarget = false;
    Answer<RiloCore::LanguagesButton>(button)->flag = flag->GetComponent<engine::ui::Image>();
}

// Out of sight above the screen until the catalogue is ready; then it shows a promoted game's icon.
constexpr Vector2 MORE_GAMES_SLIDE_FROM{0, 320};

void MakeMoreGamesButton(GameObject* button) {
    auto* moreGames = Answer<RiloCore::MoreGamesButton>(button);
    moreGames->moreGamesImage = button->GetComponent<engine::ui::Image>();
    moreGames->animateInOffset = MORE_GAMES_SLIDE_FROM;
}

void BuildCornerButtons(GameObject& root) {
    SetUpShellCanvas(root, 1);
    engine::Transform* canvas = root.transform();
    Answer<RiloCore::ForParentsButton>(
        AddCornerButton("ForParentsButton", canvas, "button_parents", {0, 1}, 0));
    MakeLanguagesButton(AddCornerButton("LanguagesButton", canvas, "button_languages", {0, 1}, CORNER_STEP));
    MakeMoreGamesButton(AddCornerButton("MoreGamesButton", canvas, "button_more_games", {1, 1}, 0));
    Answer<RiloCore::RateUsButton>(
        AddCornerButton("RateUsButton", canvas, "button_rate", {1, 1}, CORNER_STEP));
    root.AddComponent<RiloCore::FlipLayout>();
}

GameObject* AddPlayButton(engine::Transform* screen, Vector2 anchor) {
    GameObject* button = CreatePicture("PlayButton", screen, "button_play", anchor);
    button->rectTransform()->pivot = {0.5f, 0.5f};
    button->AddComponent<Home::HomePlayButton>();
    // A slow breath, so that the button asks to be pressed.
    engine::Tween::Scale(button, {1.06f, 1.06f, 1}, 0.8).SetEase(engine::Ease::InOutSine).SetPingPong();
    return button;
}

void BuildHome(engine::Scene&) {
    const bool upright = RiloCore::Utils::IsPortrait();
    HomePlaces places = upright ? UPRIGHT : LANDSCAPE;
    GameObject* canvas = CreateShellCanvas();
    GameObject* screen = CreateFullScreen("HomeScreen", canvas->transform());
    GameObject* background = CreateBackground(screen->transform(), "home_background");
    if (!upright) places.playAnchor.x = 0.5f;  // HomeArtWindow puts it on its hay patch
    if (GameObject* farmer =
            CreateFarmer(screen->transform(), places.farmerAnchor, places.farmerFeet, places.farmerScale)) {
        farmer->AddComponent<Home::HomeCharacter>();
    }
    GameObject* play = AddPlayButton(screen->transform(), places.playAnchor);
    if (!upright) {
        auto* window = background->AddComponent<HomeArtWindow>();
        window->screen = screen->rectTransform();
        window->background = background->rectTransform();
        window->playButton = play->rectTransform();
    }

    GameObject::Create("HomeManager")->AddComponent<Home::HomeManager>();
    auto* layout = GameObject::Create("HomeLayout")->AddComponent<RiloCore::HomeLayout>();
    layout->canvasTemplate = std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{"HomeLayoutCanvas", true, BuildCornerButtons});
}

}  // namespace

void RegisterHomeScene() {
    engine::SceneManager::Register(RiloCore::Constants::ScenesNames::Home, BuildHome);
}

}  // namespace Farm
