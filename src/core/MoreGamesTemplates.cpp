/*
 * Builds the more-games window and its banners in code, as trees of objects with their components.
 * Register files the window's recipe under its resource path; BuildMoreGames lays out panel,
 * scroll view, header, grid and close button, and hands the MoreGames component the parts it works
 * with, among them the banner recipe. BuildWideBanner does the same for a WideBanner, leaving the
 * picture, mask and button images without sprites. Clicks are routed back to the two components
 * through Refs.
 */
#include "core/MoreGamesTemplates.h"

#include <string>

#include "core/Constants.h"
#include "core/FlipLayout.h"
#include "core/MoreGames.h"
#include "core/PopupAppear.h"
#include "core/Utils.h"
#include "core/WideBanner.h"
#include "core/WindowManager.h"
#include "core/WindowParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace RiloCore {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::ui::Image;

// The panel leaves this much of the screen's edge around it.
constexpr Vector2 PANEL_MARGIN{60, 50};
// Taken off each side of the panel, so the scroll view is 48 smaller both ways.
constexpr float VIEW_INSET = 24;
constexpr float NAME_TAG_HEIGHT = 64;
constexpr float TITLE_FONT_SIZE = 40;
constexpr float GET_BUTTON_SIZE = 120;
// The pixels from each edge of the mask and of the name tag that keep their size.
constexpr float MASK_BORDER = 80;
// Counted in pixels of the art at its natural size, since SlicedArt rasterises at that size.
constexpr float NAME_TAG_BORDER = 26;

std::shared_ptr<const engine::Sprite> Art(const std::string& name) {
    return Utils::LoadFromResources<engine::Sprite>(std::string(MoreGamesTemplates::ART_FOLDER) + name);
}

// The art as pixels at its natural size, so that it can be sliced.
std::shared_ptr<const engine::Sprite> SlicedArt(const std::string& name, float border) {
    const auto vector = Art(name);
    // Missing art, art that has no SVG path and a failed rasterisation all return what was loaded,
    // without the border set here.
    if (!vector || vector->svgPath.empty()) return vector;
    engine::SvgRasterizer rasterizer;
    auto pixels = rasterizer.Rasterize(vector->svgPath, static_cast<int>(vector->size.x),
                                       static_cast<int>(vector->size.y));
    if (!pixels) return vector;
    // Works on a copy because the loaded sprite is shared and const. The copy trades its path for
    // the pixels that the border refers to.
    auto sprite = std::make_shared<engine::Sprite>(*vector);
    sprite->svgPath.clear();
    sprite->image = std::move(pixels);
    sprite->border = {border, border, border, border};
    return sprite;
}

RectTransform* Stretch(GameObject* object, Vector2 inset = {}) {
    RectTransform* rect = object->rectTransform();
    rect->StretchToParent();
    // With stretched anchors sizeDelta is relative to the parent's size, so an inset of 24 per
    // side becomes -48.
    rect->sizeDelta = -inset * 2;
    return rect;
}

// Ignores touches unless asked, so that decoration does not take taps meant for the object beneath
// it.
Image* Picture(GameObject* object, std::shared_ptr<const engine::Sprite> sprite, bool takesTouches = false) {
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->raycastTarget = takesTouches;
    return image;
}

void BuildWideBanner(GameObject& root) {
    auto* banner = root.AddComponent<WideBanner>();
    // Catches the tap over the whole banner.
    root.AddComponent<Image>()->color = {1, 1, 1, 0};
    // The handler holds a Ref and tests it on each click, so a click that comes once the banner is
    // gone does nothing.
    engine::Ref<WideBanner> self = banner;
    root.AddComponent<engine::ui::Button>()->onClick.Add([self] {
        if (self) self->TapOnBanner();
    });

    GameObject* picture = GameObject::CreateUI("Banner", root.transform());
    Stretch(picture);
    // Created without a sprite; the component receives the Image itself, so the picture can be set
    // once the game is known.
    banner->bannerImage = Picture(picture, nullptr);
    GameObject* mask = GameObject::CreateUI("Mask", root.transform());
    Stretch(mask);
    banner->maskImage = Picture(mask, nullptr);
    banner->maskImage->type = Image::Type::Sliced;

    GameObject* tag = GameObject::CreateUI("NameTag", root.transform());
    RectTransform* tagRect = tag->rectTransform();
    // Anchors and pivot all at the lower left corner: the tag stays 28 across and 22 up from it,
    // and a change of width moves only its right edge.
    tagRect->anchorMin = tagRect->anchorMax = tagRect->pivot = {0, 0};
    tagRect->anchoredPosition = {28, 22};
    tagRect->sizeDelta = {200, NAME_TAG_HEIGHT};
    Picture(tag, SlicedArt("name_tag", NAME_TAG_BORDER))->type = Image::Type::Sliced;
    banner->bannerNameTag = tagRect;
    engine::ui::Text* title =
        WindowParts::Label(tag->transform(), "Title", {0, 2}, {900, NAME_TAG_HEIGHT - 8}, TITLE_FONT_SIZE);
    // Without best fit a long title keeps the font size of 40 instead of shrinking into the 900 by
    // 56 box.
    title->resizeTextForBestFit = false;
    title->rectTransform()->anchorMin = title->rectTransform()->anchorMax = {0.5f, 0.5f};
    banner->gameTitle = title;

    GameObject* button = GameObject::CreateUI("GetButton", root.transform());
    RectTransform* buttonRect = button->rectTransform();
    buttonRect->anchorMin = buttonRect->anchorMax = {1, 0};
    // Places the pivot 84 units in from the right and bottom edges; for a centred pivot that
    // leaves a gap of 24 beside the 120-unit button.
    buttonRect->anchoredPosition = {-GET_BUTTON_SIZE * 0.7f, GET_BUTTON_SIZE * 0.7f};
    buttonRect->sizeDelta = {GET_BUTTON_SIZE, GET_BUTTON_SIZE};
    // Only a picture, with no Button of its own: it lets touches through, so a tap here counts as
    // a tap on the whole banner.
    banner->btnGetFreeImage = Picture(button, nullptr);
    banner->btnGetFreeSprites = {Art("button_get"), Art("button_play_game")};
    root.AddComponent<FlipLayout>();
}

// Must keep static lifetime, as WideBanner() hands out pointers to it that own nothing.
const engine::ObjectTemplate kWideBanner{"WideBanner", true, BuildWideBanner};

void BuildMoreGames(GameObject& root) {
    auto* window = root.AddComponent<MoreGames>();
    root.rectTransform()->StretchToParent();
    root.AddComponent<engine::ui::CanvasGroup>();
    window->openWindowSoundName = "Window Open";
    WindowParts::Backdrop(root.transform());
    GameObject* panel = WindowParts::Panel(root.transform());
    // Half the margin per side, 30 and 25, so the panel ends up 60 narrower and 50 lower than the
    // window.
    Stretch(panel, PANEL_MARGIN / 2);
    root.AddComponent<PopupAppear>()->panel = panel;

    GameObject* view = GameObject::CreateUI("ScrollView", panel->transform());
    RectTransform* viewRect = Stretch(view, {VIEW_INSET, VIEW_INSET});
    view->AddComponent<engine::ui::RectMask2D>();
    // Fully transparent yet open to touches, so that a drag can also begin in the gaps between
    // banners.
    Picture(view, nullptr, true)->color = {1, 1, 1, 0};
    GameObject* content = GameObject::CreateUI("Content", view->transform());
    RectTransform* contentRect = content->rectTransform();
    // Anchored along the view's top edge with the pivot there too: the width follows the view, and
    // added height extends downward.
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->childControlHeight = true;
    column->childAlignment = engine::ui::Alignment::UpperCenter;
    // Takes the height from the column's preferred size, which includes the top padding, so the
    // scroll range covers the title as well as the grid.
    content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    window->contentLayoutGroup = column;

    // The title sits in the content's top padding and scrolls with the banners.
    GameObject* header = GameObject::CreateUI("Header", content->transform());
    // Keeps the column from placing the header as a row of its own above the grid.
    header->AddComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
    RectTransform* headerRect = header->rectTransform();
    headerRect->anchorMin = {0, 1};
    headerRect->anchorMax = {1, 1};
    headerRect->pivot = {0.5f, 1};
    // Starts with no height; the window gets the rect to size it.
    headerRect->sizeDelta = {0, 0};
    window->header = headerRect;
    engine::ui::Text* title =
        WindowParts::LocalizedLabel(header->transform(), "more_games_title", {}, {900, 100}, 64);
    title->rectTransform()->StretchToParent();
    // Relative to the header, leaving 150 free on the left and right and 20 above and below; a
    // header 200 high gives a label of 160.
    title->rectTransform()->sizeDelta = {-300, -40};

    GameObject* grid = GameObject::CreateUI("BannerGrid", content->transform());
    auto* cells = grid->AddComponent<engine::ui::GridLayoutGroup>();
    cells->childAlignment = engine::ui::Alignment::UpperCenter;
    // Upright, one column of banners.
    cells->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    cells->constraintCount = 1;
    window->bannerGridLayoutGroup = cells;
    grid->AddComponent<FlipLayout>()->gridChildAlignment = true;

    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->viewport = viewRect;
    scroll->content = contentRect;
    // Clamped stops the content at its ends instead of letting it be pulled past them.
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    window->scrollRect = scroll;
    window->wideBanner = MoreGamesTemplates::WideBanner();
    // Rasterised once per window and passed on, rather than once for each banner as the name tag
    // is.
    window->maskSprite = SlicedArt("banner_mask", MASK_BORDER);

    // A child of the panel, not of the view, so it neither scrolls with the banners nor is clipped
    // by the view's mask.
    GameObject* close = GameObject::CreateUI("Close", panel->transform());
    RectTransform* closeRect = close->rectTransform();
    closeRect->anchorMin = closeRect->anchorMax = {1, 1};
    closeRect->anchoredPosition = {-70, -70};
    closeRect->sizeDelta = {WindowParts::CLOSE_BUTTON_SIZE, WindowParts::CLOSE_BUTTON_SIZE};
    WindowParts::Picture(close, "button_close");
    engine::Ref<MoreGames> self = window;
    close->AddComponent<engine::ui::Button>()->onClick.Add([self] {
        if (self) self->CloseWindow();
    });
}

}  // namespace

std::shared_ptr<const engine::ObjectTemplate> MoreGamesTemplates::WideBanner() {
    // The aliasing constructor with an empty owner gives a shared_ptr that points at kWideBanner
    // without counting or ever deleting it, which suits a static object.
    return std::shared_ptr<const engine::ObjectTemplate>(std::shared_ptr<void>(), &kWideBanner);
}

// Has to run before the window is looked up, since this is what puts the recipe at that path.
void MoreGamesTemplates::Register() {
    engine::Resources::Add<engine::ObjectTemplate>(
        std::string(WindowManager::WINDOWS_PATH) + Constants::WindowsNames::MoreGames,
        std::make_shared<engine::ObjectTemplate>(
            engine::ObjectTemplate{Constants::WindowsNames::MoreGames, true, BuildMoreGames}));
}

}  // namespace RiloCore
