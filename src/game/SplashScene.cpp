#include "game/SplashScene.h"

#include <iterator>
#include <memory>
#include <string>

#include "core/CompanySplashManager.h"
#include "core/Constants.h"
#include "core/NonDrawingGraphic.h"
#include "core/Utils.h"
#include "engine/anim/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace Farm {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::ui::Image;
using RiloCore::CompanySplashManager;

// The art's layout, in pixels of the 2048 x 945 reference screen from its middle, y up. The canvas
// keeps that width on a landscape screen.
constexpr Vector2 REFERENCE{2048, 945};
// Upright the canvas is only as wide as the cat's whole way, from the crate to its landing left of
// the letters, with a margin, and that way is centred: the logo is drawn as large as the width allows.
constexpr float UPRIGHT_WIDTH = 1800;
constexpr float UPRIGHT_SHIFT = -170;
constexpr float LOGO_TOP = -118.5f;         // the letters' and the crate's top edge
constexpr Vector2 PEEKING_CAT{316, 65.5f};  // the middle of the peeking frames' left edge
constexpr Vector2 CAT_BEHIND_THE_LOGO{204, -35};
constexpr Vector2 PAW_REACH{24, 0};
constexpr float CRATE_LEFT = 580;
struct Letter {
    const char* art;
    float left;
};
constexpr Letter LETTERS[] = {{"letter_R", -448}, {"letter_I", -216}, {"letter_L", -106}, {"letter_O", 88}};
constexpr engine::Color SKY{0x8f / 255.f, 0xd3 / 255.f, 0xf4 / 255.f, 1};
constexpr engine::Color MEADOW{0x3e / 255.f, 0x9a / 255.f, 0x3e / 255.f, 1};
// The letters wait in a soft grey-blue until they light up.
constexpr engine::Color UNLIT{0.66f, 0.74f, 0.84f, 1};

constexpr const char* ART = "Art/Splash/";
constexpr const char* CAT_ATLAS = "Art/Splash/Cat";

void Place(GameObject* object, Vector2 pivot, Vector2 position) {
    RectTransform* rect = object->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = pivot;
    rect->anchoredPosition = position;
}

// A picture at its natural size; it takes no taps.
Image* Picture(const std::string& name, Transform* parent, std::shared_ptr<const engine::Sprite> sprite) {
    GameObject* object = GameObject::CreateUI(name, parent);
    auto* image = object->AddComponent<Image>();
    image->raycastTarget = false;
    image->sprite = std::move(sprite);
    image->SetNativeSize();
    return image;
}

Image* Art(const std::string& name, Transform* parent, const char* art) {
    return Picture(name, parent, RiloCore::Utils::LoadFromResources<engine::Sprite>(std::string(ART) + art));
}

Image* Fill(const std::string& name, Transform* parent, engine::Color color) {
    GameObject* object = GameObject::CreateUI(name, parent);
    auto* fill = object->AddComponent<Image>();
    fill->color = color;
    fill->raycastTarget = false;
    return fill;
}

// The picture keeps its size: the canvas is as wide as it, and a taller screen sees more of the
// sky above it and of the meadow below, in the picture's own top and bottom colours.
void AddBackground(Transform* screen) {
    Fill("Sky", screen, SKY)->rectTransform()->StretchToParent();
    RectTransform* meadow = Fill("Meadow", screen, MEADOW)->rectTransform();
    meadow->anchorMin = {0, 0};
    meadow->anchorMax = {1, 0.5f};
    meadow->sizeDelta = {0, 0};
    Image* background = Art("Background", screen, "splash_background");
    // Covers the outline along the picture's bottom edge, which would cut through the meadow; it
    // reaches a little below the edge too, where a scaled picture's last row of pixels may fall.
    RectTransform* edge = Fill("BottomEdge", background->transform(), MEADOW)->rectTransform();
    edge->anchorMin = {0, 0};
    edge->anchorMax = {1, 0};
    edge->pivot = {0.5f, 0.5f};
    edge->sizeDelta = {0, 12};
}

// The cat and its paws stay hidden until the sequence gives them a picture; each is sized and
// placed for its first one.
Image* AddCat(Transform* screen, const engine::SpriteAtlas& atlas) {
    Image* cat =
        Picture("Cat", screen, atlas.GetSprite(std::string(CompanySplashManager::CAT_PEAKING) + "0001"));
    Place(cat->gameObject(), {0, 0.5f}, PEEKING_CAT);
    cat->SetEnabled(false);
    return cat;
}

void AddLogo(Transform* screen, CompanySplashManager& splash) {
    Place(Art("Crate", screen, "splash_ledge")->gameObject(), {0, 1}, {CRATE_LEFT, LOGO_TOP});
    engine::Ref<GameObject>* letters[] = {&splash.letterRFull, &splash.letterIFull, &splash.letterLFull,
                                          &splash.letterOFull};
    for (size_t i = 0; i < std::size(LETTERS); ++i) {
        Image* letter = Art(LETTERS[i].art, screen, LETTERS[i].art);
        letter->color = UNLIT;
        Place(letter->gameObject(), {0, 1}, {LETTERS[i].left, LOGO_TOP});
        *letters[i] = letter->gameObject();
    }
}

// Both paw pictures lie exactly over the cat behind the logo; the reaching one moves out a little.
void AddPaws(Transform* screen, const engine::SpriteAtlas& atlas, CompanySplashManager& splash) {
    Image* paws = Picture("CatPaws", screen, atlas.GetSprite("cat_peaks_paws"));
    Place(paws->gameObject(), {0.5f, 0.5f}, CAT_BEHIND_THE_LOGO);
    paws->SetEnabled(false);
    GameObject* target = GameObject::CreateUI("PawsTarget", screen);
    Place(target, {0.5f, 0.5f}, CAT_BEHIND_THE_LOGO + PAW_REACH);
    splash.catPawsImage = paws;
    splash.pawsTarget = target->transform();
}

void AddSkipArea(Transform* screen, CompanySplashManager& splash) {
    GameObject* area = GameObject::CreateUI("SkipArea", screen);
    area->rectTransform()->StretchToParent();
    area->AddComponent<RiloCore::NonDrawingGraphic>();
    engine::Ref<CompanySplashManager> self = &splash;
    area->AddComponent<engine::ui::Button>()->onClick.Add([self] {
        if (self) self->MoveToTheNextScreen();
    });
}

void BuildSplash(engine::Scene&) {
    GameObject* root = GameObject::CreateUI("Canvas");
    root->AddComponent<engine::ui::Canvas>();
    auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    const bool upright = RiloCore::Utils::IsPortrait();
    scaler->referenceResolution = upright ? Vector2{UPRIGHT_WIDTH, REFERENCE.y} : REFERENCE;
    scaler->matchWidthOrHeight = 0;
    GameObject* screen = GameObject::CreateUI("Screen", root->transform());
    screen->rectTransform()->StretchToParent();

    auto* splash = GameObject::Create("CompanySplashManager")->AddComponent<CompanySplashManager>();
    splash->cateAtlas = engine::SpriteAtlas::FromResources(CAT_ATLAS);
    splash->screen = screen->rectTransform();

    // Back to front: the cat hides behind the crate and the letters, its paws rest on them.
    AddBackground(screen->transform());
    // The cat, the crate and the letters, around the middle of the screen.
    GameObject* logo = GameObject::CreateUI("Logo", screen->transform());
    Place(logo, {0.5f, 0.5f}, {upright ? UPRIGHT_SHIFT : 0, 0});
    splash->catImage = AddCat(logo->transform(), *splash->cateAtlas);
    AddLogo(logo->transform(), *splash);
    AddPaws(logo->transform(), *splash->cateAtlas, *splash);
    AddSkipArea(screen->transform(), *splash);
}

}  // namespace

void RegisterSplashScene() {
    engine::SceneManager::Register(RiloCore::Constants::ScenesNames::CompanySplash, BuildSplash);
}

}  // namespace Farm
