/*
 * Checks how canvases size and scale themselves to the screen, which canvas a graphic belongs to,
 * and how screen points convert to local ones. The scaler tests install UiRuntime and step the
 * world so that settings take effect, then read the canvas rectangle in its own units and
 * positions in screen pixels. The nesting and conversion tests read their results straight after
 * changing the scene, without a frame. Expected values assume a 1920 x 1080 screen with y pointing
 * up, until one test resizes it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "UiTestScene.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRuntime.h"

namespace uitest {
namespace {

using farmtest::TestWorld;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(CanvasScaler, ScalingWithTheScreenBlendsWidthAndHeightOnALogScale) {
    struct Case {
        float match;
        float scale;
    };
    // 1920 x 1080 against 2048 x 945: the width says 0.9375, the height 1.142857.
    const Case cases[] = {{0, 0.9375f}, {0.5f, std::sqrt(0.9375f * 1080.f / 945.f)}, {1, 1080.f / 945.f}};
    // Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean, sqrt(0.9375
    // x 1.142857) = 1.0351. A plain average would give 1.0402, which the 1e-5 tolerance tells
    // apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.match);
        TestWorld w;
        UiRuntime::Install(w.world());
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {2048, 945};
        scaler->matchWidthOrHeight = c.match;
        GameObject* corner = GameObject::CreateUI("Corner", canvas->transform());
        RectTransform* rect = corner->rectTransform();
        // With anchors and pivot all at (1, 1), the box's top-right corner sits on the canvas's
        // top-right corner whatever size the canvas gets.
        rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
        rect->sizeDelta = {100, 100};
        GameObject* offCentre = GameObject::CreateUI("OffCentre", canvas->transform());
        offCentre->rectTransform()->anchoredPosition = {100, -50};
        w.Step();

        EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-5);
        // The canvas measures itself in reference units: at match 0 it is 1920 / 0.9375 = 2048
        // wide and 1152 high. Multiplied by the scale on its transform, it covers the screen
        // again.
        ExpectNear(canvas->rectTransform()->rect().size(), {1920 / c.scale, 1080 / c.scale}, 1e-2f);
        EXPECT_NEAR(canvas->transform()->lossyScale().x, c.scale, 1e-5);
        // Anchored at the top-right corner, in reference units, it lands on the screen's corner.
        const Rect screen = ScreenRect(rect);
        ExpectNear(screen.max(), {1920, 1080}, 1e-2f);
        EXPECT_NEAR(screen.width, 100 * c.scale, 1e-3);
        ExpectNear(offCentre->transform()->position().xy(), {960 + 100 * c.scale, 540 - 50 * c.scale}, 1e-2f);
    }
}

TEST(CanvasScaler, ConstantPixelSizeAndNonsenseSettingsAndAResizedScreen) {
    TestWorld w;
    UiRuntime::Install(w.world());
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 2;
    w.Step();
    // The two equal pairs mean different things: the size is the screen divided by 2, in canvas
    // units, while the position is the screen's centre in pixels.
    ExpectNear(canvas->rectTransform()->rect().size(), {960, 540});
    ExpectNear(canvas->transform()->position().xy(), {960, 540});

    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // A zero reference width gives no usable ratio. The scale becomes 1, not the 2 still stored in
    // scaler->scaleFactor.
    scaler->referenceResolution = {0, 945};
    w.Step();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1);

    // The width ratio is 800 / 1000 = 0.8 and the height ratio 600 / 500 = 1.2. The default match
    // follows the width, so the canvas is 800 / 0.8 = 1000 by 600 / 0.8 = 750.
    scaler->referenceResolution = {1000, 500};
    Screen::SetSize(800, 600);
    w.Step();
    ExpectNear(canvas->rectTransform()->rect().size(), {1000, 750});
    ExpectNear(canvas->transform()->position().xy(), {400, 300});
    // Switching the scaler off returns the canvas to one unit per pixel at once; there is no step
    // before the check.
    scaler->SetEnabled(false);
    ExpectNear(canvas->rectTransform()->rect().size(), {800, 600});
}

TEST(Canvas, NestedCanvasesBelongToTheirRootAndKeepTheirOwnRectangles) {
    TestWorld w;
    GameObject* root = MakeCanvas();
    GameObject* panel = GameObject::CreateUI("Panel", root->transform());
    Place(panel, {10, 10, 300, 200});
    auto* nested = panel->AddComponent<Canvas>();
    EXPECT_TRUE(root->GetComponent<Canvas>()->isRootCanvas());
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), root->GetComponent<Canvas>());
    // A root canvas takes the size of the screen, but a nested one keeps the rectangle it was
    // placed with.
    EXPECT_EQ(panel->rectTransform()->rect().size(), Vector2(300, 200));
    GameObject* image = MakeBox("Image", panel, {0, 0, 10, 10});
    EXPECT_EQ(image->GetComponent<Image>()->canvas(), nested);
    // A graphic resolves its canvas through the nearest enabled one above it, so disabling the
    // nested canvas hands the image to the root.
    nested->SetEnabled(false);
    EXPECT_EQ(image->GetComponent<Image>()->canvas(), root->GetComponent<Canvas>());
}

TEST(RectTransformUtility, ScreenPointsMapIntoTurnedAndScaledRectangles) {
    TestWorld w;
    GameObject* canvas = MakeCanvas();
    GameObject* card = GameObject::CreateUI("Card", canvas->transform());
    RectTransform* rect = card->rectTransform();
    rect->sizeDelta = {100, 50};  // centred on the screen, at (960, 540)
    rect->SetLocalRotation(90);
    rect->SetLocalScale({2, 1, 1});
    // Local +x runs up the screen (scaled twice), local +y runs to the left.
    ExpectNear(*RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {960, 640}), {50, 0});
    // 25 pixels left of the centre is local y 25, the edge of the 50-unit height. Along x, 100
    // pixels up halve to 50 because of the scale.
    ExpectNear(*RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {935, 540}), {0, 25});
    // The point maps to (50, 25), so the upper edges count as inside. One pixel further gives (50,
    // 26) or (50.5, 0), both outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {935, 640}));  // a corner
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {934, 640}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {960, 641}));
    ExpectNear(RectTransformUtility::WorldToScreenPoint(rect->TransformPoint({50, 0})), {960, 640});

    // A zero scale flattens the rectangle to a line, and the mapping has no inverse. The
    // conversion reports this as an empty optional, so callers must test it before dereferencing.
    rect->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {960, 540}).has_value());
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {960, 540}));
}

}  // namespace
}  // namespace uitest
