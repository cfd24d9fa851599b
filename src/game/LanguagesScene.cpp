/*
 * Builds the language selection as an overlay: a dimming backdrop, a title, a grid area for the
 * flag cubes and two corner buttons. BuildLanguages measures the canvas, has ShapeFor pick the
 * columns and scale for the number of countries, and sizes the grid area to match. It then hands
 * the parts, with BuildCube as the template for a cube, to the LanguagesController, which the two
 * buttons call back into.
 */
#include "game/LanguagesScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Constants.h"
#include "core/FlagCubeController.h"
#include "core/FlipLayout.h"
#include "core/LanguagesController.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/FarmUtils.h"
#include "game/ShellCanvas.h"

namespace Farm {

namespace {

using engine::GameObject;
using engine::Vector2;

// Above the scene it covers, below the popups.
constexpr int SORTING_ORDER = 50;
// The same brown as BROWN, but at 0.78 alpha, so the covered scene still shows through darkly.
constexpr engine::Color BACKDROP{0x4a / 255.0f, 0x2c / 255.0f, 0x1a / 255.0f, 0.78f};
constexpr engine::Color CREAM{1, 0.992f, 0.965f, 1};
constexpr engine::Color BROWN{0x4a / 255.0f, 0x2c / 255.0f, 0x1a / 255.0f, 1};

constexpr Vector2 CUBE_SIZE{210, 190};
constexpr float CUBE_SPACING = 20;
constexpr Vector2 FLAG_SIZE{150, 100};
constexpr float FLAG_Y = 30;
constexpr float NAME_Y = -52;
constexpr float TITLE_BAND = 190;  // the title and the corner buttons
constexpr float EDGE_MARGIN = 60;
// Measured to the button's centre: a gap of 36 plus half of CORNER_BUTTON. Change the two
// together.
constexpr float CORNER_INSET = 36 + 75;
constexpr float CORNER_BUTTON = 150;

GameObject* Rect(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 size,
                 Vector2 position = {}) {
    return CreateRect(name, parent, anchor, size, position);
}

// Touches are off unless asked for, so that decoration does not block what lies beneath it.
engine::ui::Image* Picture(GameObject* object, const std::string& path, bool takesTouches = false) {
    auto* image = object->AddComponent<engine::ui::Image>();
    Utils::SetSpriteFromResources(image, path);
    image->raycastTarget = takesTouches;
    return image;
}

// A centred label that shrinks to fit, filled by its LocalizedText.
engine::ui::Text* Label(GameObject* object, const std::string& key, int fontSize, engine::Color color) {
    auto* text = object->AddComponent<engine::ui::Text>();
    text->font = "Comic Neue";
    text->fontSize = fontSize;
    text->fontStyle = engine::FontStyle::Bold;
    text->alignment = engine::ui::Alignment::MiddleCenter;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = fontSize;
    // The text may shrink to half its size but no further: the title goes from 76 down to 38.
    text->resizeTextMinSize = fontSize / 2;
    text->color = color;
    text->raycastTarget = false;
    object->AddComponent<RiloCore::LocalizedText>()->key = key;
    return text;
}

// Assembles one cube and passes its parts to the FlagCubeController. The Button sits on the root,
// while the background is the only part that takes touches, so anything laid over it must let them
// through.
void BuildCube(GameObject& root) {
    root.rectTransform()->sizeDelta = CUBE_SIZE;
    auto* cube = root.AddComponent<RiloCore::FlagCubeController>();
    GameObject* background = Rect("Background", root.transform(), {0.5f, 0.5f}, CUBE_SIZE);
    Picture(background, "Art/Languages/cube", true);
    GameObject* flag = Rect("Flag", root.transform(), {0.5f, 0.5f}, FLAG_SIZE);
    flag->rectTransform()->anchoredPosition = {0, FLAG_Y};
    flag->AddComponent<engine::ui::Image>()->raycastTarget = false;
    GameObject* name = Rect("Text", root.transform(), {0.5f, 0.5f}, {180, 64}, {0, NAME_Y});
    name->AddComponent<engine::ui::Image>()->raycastTarget = false;
    // Shares the name picture's place, so it starts hidden to keep the two from overlapping.
    GameObject* count = Rect("LangsCount", root.transform(), {0.5f, 0.5f}, {186, 56}, {0, NAME_Y});
    Label(count, "", 34, BROWN);
    count->SetActive(false);
    GameObject* soon = Rect("Soon", root.transform(), {0.5f, 0.5f}, {200, 56}, {0, FLAG_Y - 40});
    Picture(soon, "Art/Languages/soon");
    Label(Rect("SoonText", soon->transform(), {0.5f, 0.5f}, {150, 40}, {0, 4}), "languages_soon", 30, BROWN);
    // Larger than the cube by 10 units on each side, so that it shows around the edge.
    GameObject* selected = Rect("Selected", root.transform(), {0.5f, 0.5f}, {230, 210});
    Picture(selected, "Art/Languages/cube_selected");
    selected->SetActive(false);
    root.AddComponent<engine::ui::Button>();

    cube->background = background;
    cube->flag = flag;
    cube->text = name;
    cube->button = &root;
    cube->selected = selected;
    cube->soon = soon;
    cube->langsCountText = count;
}

struct GridShape {
    int columns = 1;
    float scale = 1;
};

// As many columns as let the cubes be largest in the room below the title.
GridShape ShapeFor(int cubes, Vector2 room) {
    // Scale 0 lets the first column count that fits at a positive scale replace this start value.
    GridShape best{1, 0};
    for (int columns = 2; columns <= 12; ++columns) {
        // Rounds up, so a last row that is only partly filled still gets its height: 30 cubes in 8
        // columns need 4 rows.
        const int rows = (cubes + columns - 1) / columns;
        const float width = columns * CUBE_SIZE.x + (columns - 1) * CUBE_SPACING;
        const float height = rows * CUBE_SIZE.y + (rows - 1) * CUBE_SPACING;
        // The tighter direction decides, capped at 1.2. For 30 cubes in a room of 1800 x 800, 7
        // columns need 1590 x 1030 and give 0.78, 8 need 1820 x 820 and give 0.98, and 9 need 2050
        // x 820 and give 0.88, so 8 wins.
        const float scale = std::min({1.2f, room.x / width, room.y / height});
        // On a tie the smaller number of columns stays, for instance when several reach the cap.
        if (scale > best.scale) best = {columns, scale};
    }
    return best;
}

int CountryCount() {
    const RiloCore::LocalizationManager* texts = RiloCore::LocalizationManager::instance();
    // Never less than 1: with no cubes ShapeFor would count zero rows and a height of -20, and no
    // column count would get a positive scale.
    return texts ? std::max(1, static_cast<int>(texts->GetSupportedCountries().entries.size())) : 1;
}

GameObject* CornerButton(const char* name, engine::Transform* parent, const char* art, Vector2 anchor) {
    // Turns the inset inwards from either side: x is +111 at the left edge and -111 at the right.
    const float towardsMiddle = anchor.x == 0 ? 1.f : -1.f;
    GameObject* button = Rect(name, parent, anchor, {CORNER_BUTTON, CORNER_BUTTON},
                              {towardsMiddle * CORNER_INSET, -CORNER_INSET});
    button->rectTransform()->pivot = {0.5f, 0.5f};
    Picture(button, std::string("Art/Shell/") + art, true);
    button->AddComponent<engine::ui::Button>();
    return button;
}

void BuildLanguages(engine::Scene&) {
    GameObject* canvas = CreateShellCanvas(SORTING_ORDER);
    auto* controller =
        GameObject::Create("LanguagesController")->AddComponent<RiloCore::LanguagesController>();

    GameObject* backdrop = CreateFullScreen("Background", canvas->transform());
    auto* shade = backdrop->AddComponent<engine::ui::Image>();
    shade->color = BACKDROP;  // takes every touch meant for the scene below

    // Read once per build; the title, the room and the grid's shape all follow from this size.
    const Vector2 size = ShellCanvasSize();
    // Leaves 211 units free on each side. The corner buttons reach 186 in from the edge, so 25
    // remain between them and the title.
    GameObject* title =
        Rect("Title", canvas->transform(), {0.5f, 1}, {size.x - 2 * (CORNER_INSET + 100), 120}, {0, -40});
    Label(title, "languages_title", 76, CREAM);

    const Vector2 room{size.x - 2 * EDGE_MARGIN, size.y - TITLE_BAND - EDGE_MARGIN / 2};
    const GridShape shape = ShapeFor(CountryCount(), room);
    // The room runs from 190 below the top to 30 above the bottom, which puts its centre 80 below
    // the middle of the screen, hence -95 + 15.
    GameObject* area =
        Rect("FlagsArea", canvas->transform(), {0.5f, 0.5f}, room, {0, -TITLE_BAND / 2 + EDGE_MARGIN / 4});
    area->transform()->SetLocalScale({shape.scale, shape.scale, 1});
    GameObject* flags = CreateFullScreen("Flags", area->transform());
    // The size delta adds to the parent's size, so the grid becomes room / scale and fills exactly
    // the room once the area's scale is applied. At scale 0.8 a room 1800 wide gets 450 more, and
    // 2250 units are drawn as 1800.
    flags->rectTransform()->sizeDelta = {room.x / shape.scale - room.x, room.y / shape.scale - room.y};
    auto* grid = flags->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = CUBE_SIZE;
    grid->spacing = {CUBE_SPACING, CUBE_SPACING};
    // Holds the grid to the columns the scale was worked out for; another count could overflow the
    // room.
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = shape.columns;
    grid->childAlignment = engine::ui::Alignment::MiddleCenter;
    flags->AddComponent<RiloCore::FlipLayout>();

    GameObject* corners = CreateFullScreen("Corners", canvas->transform());
    GameObject* close = CornerButton("CloseButton", corners->transform(), "button_close", {1, 1});
    GameObject* back = CornerButton("BackButton", corners->transform(), "button_back", {0, 1});
    corners->AddComponent<RiloCore::FlipLayout>();

    // The click handlers keep this reference and test it, so a click after the controller has gone
    // does nothing.
    engine::Ref<RiloCore::LanguagesController> self = controller;
    close->GetComponent<engine::ui::Button>()->onClick.Add([self] {
        if (self) self->Close();
    });
    back->GetComponent<engine::ui::Button>()->onClick.Add([self] {
        if (self) self->OnTapBack();
    });
    // No cube is made here: the controller receives the recipe together with the container meant
    // for the cubes.
    controller->FlagCubeTemplate =
        std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{"FlagCube", true, BuildCube});
    controller->FlagsContainer = flags;
    controller->bg = backdrop;
    controller->title = title;
    controller->xButton = close;
    controller->backButton = back;
}

}  // namespace

void RegisterLanguagesScene() {
    engine::SceneManager::Register(RiloCore::Constants::ScenesNames::Languages, BuildLanguages);
}

}  // namespace Farm
