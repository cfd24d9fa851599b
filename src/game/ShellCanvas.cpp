/*
 * Builds the pieces the shell's screens are put together from: a scaled root canvas, and the
 * rectangles, pictures, sky and farmer placed under it. The scale for the current orientation
 * comes from one function, which both the real canvas and the size calculation read, so the two
 * agree as long as the screen has not turned in between. The picture and cloud helpers rest on the
 * pinned rectangle, where one point serves as anchor and pivot. Children are drawn in the order
 * they are made, so a screen creates its background or sky before what stands in front of it.
 */
#include "game/ShellCanvas.h"

#include <algorithm>
#include <cmath>

#include "animation/SkyCloud.h"
#include "core/FitContentToScreen.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/services/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "game/DropGameScene.h"
#include "game/FarmUtils.h"

namespace Farm {

namespace {

constexpr const char* FARMER_TEMPLATE = "Characters/Farmer";

struct ShellScale {
    engine::Vector2 reference;
    // Weight of the height ratio in the blend: 0 follows the width alone, 1 the height alone.
    float match;
};

}  // namespace

// Mostly the short side decides, as for the popup layer, so that the pictures keep one size.
ShellScale ShellScaleForScreen() {
    if (RiloCore::Utils::IsPortrait()) return {{945, 2048}, 0.05f};
    return {{2048, 945}, 0.95f};
}

// Adds its components without looking for existing ones, so it is meant to run once per object.
// The orientation is read here and not again, so a canvas that is already built keeps its
// reference size when the screen turns.
void SetUpShellCanvas(engine::GameObject& root, int sortingOrder) {
    root.AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = root.AddComponent<engine::ui::CanvasScaler>();
    scaler->uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    const ShellScale scale = ShellScaleForScreen();
    scaler->referenceResolution = scale.reference;
    scaler->matchWidthOrHeight = scale.match;
}

// The canvas scaler's logarithmic blend of the width and height ratios.
engine::Vector2 ShellCanvasSize() {
    // On a 2048 x 1536 screen the width ratio is 1 and the height ratio about 1.625; weighted 0.05
    // to 0.95 they give a scale of about 1.586, so the canvas measures about 1291 x 968 units.
    const ShellScale shell = ShellScaleForScreen();
    // At least one pixel, since a size of zero would make the logarithm infinite and the divisions
    // below meaningless.
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    const float height = static_cast<float>(std::max(1, engine::Screen::height()));
    const float scale = std::exp(std::log(width / shell.reference.x) * (1 - shell.match) +
                                 std::log(height / shell.reference.y) * shell.match);
    return {width / scale, height / scale};
}

engine::GameObject* CreateShellCanvas(int sortingOrder) {
    engine::GameObject* root = engine::GameObject::CreateUI("Canvas");
    SetUpShellCanvas(*root, sortingOrder);
    return root;
}

engine::GameObject* CreateFullScreen(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    object->rectTransform()->StretchToParent();
    return object;
}

engine::GameObject* CreateRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 position) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->rectTransform();
    // With both anchors on one point, sizeDelta is the size itself and not a difference from the
    // parent's. With the pivot there too, anchor {1, 1} and position {-20, -20} put the top right
    // corner 20 units inside the parent's.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->anchoredPosition = position;
    return object;
}

engine::GameObject* CreatePicture(const std::string& name, engine::Transform* parent, const std::string& art,
                                  engine::Vector2 anchor, engine::Vector2 position) {
    // The rectangle starts with no size; setting the sprite gives it the picture's own.
    engine::GameObject* object = CreateRect(name, parent, anchor, {}, position);
    Utils::SetSpriteFromResources(object->AddComponent<engine::ui::Image>(), "Art/Shell/" + art);
    return object;
}

engine::GameObject* CreateBackground(engine::Transform* screen, const std::string& art) {
    engine::GameObject* background = CreatePicture("Background", screen, art, {0.5f, 0.5f});
    // The picture covers the screen, so it must not catch the touches itself.
    background->GetComponent<engine::ui::Image>()->raycastTarget = false;
    auto* fit = background->AddComponent<RiloCore::FitContentToScreen>();
    fit->SetScreen(screen->gameObject()->rectTransform(), RiloCore::FitContentToScreen::EffectType::XY);
    return background;
}

engine::GameObject* CreateFarmer(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 feet,
                                 float scale) {
    const auto farmer = engine::Resources::Load<engine::ObjectTemplate>(FARMER_TEMPLATE);
    // The result is null here, so callers have to check it before they use the farmer.
    if (!farmer) {
        engine::Log::Error(std::string("The farmer's template is missing: [") + FARMER_TEMPLATE + "]");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*farmer, parent);
    engine::RectTransform* rect = copy->rectTransform();
    // The pivot stays as the template has it, and that is the point which lands on the given
    // place.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = feet;
    copy->transform()->SetLocalScale({scale, scale, 1});
    return copy;
}

void CreateSky(engine::Transform* screen) {
    AddPicture(CreateFullScreen("Sky", screen), "Art/Scenery/sky");
    struct Cloud {
        engine::Vector2 anchor;
        float scale, speed;  // speed in units a frame
    };
    for (const Cloud& c : {Cloud{{0.2f, 0.86f}, 0.8f, 0.4f}, Cloud{{0.62f, 0.92f}, 0.6f, 0.25f},
                           Cloud{{0.9f, 0.8f}, 0.7f, 0.33f}}) {
        // The anchor is also the pivot, so scaling shrinks the cloud around that point: the first
        // one, 280 x 130 at 0.8, is drawn 224 x 104.
        engine::GameObject* cloud = CreateRect("Cloud", screen, c.anchor, {280, 130});
        cloud->transform()->SetLocalScale({c.scale, c.scale, 1});
        AddPicture(cloud, "Art/Scenery/cloud");
        auto* drift = cloud->AddComponent<RiloCore::SkyCloud>();
        drift->SetSpeed(c.speed);
        // Off the widest screen on either side, measured from the cloud's own place.
        drift->SetWrap(1600, -1600);
    }
}

}  // namespace Farm
