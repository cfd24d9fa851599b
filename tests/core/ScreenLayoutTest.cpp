/*
 * Checks how UI objects adapt to the screen: scaling by aspect ratio, placing by screen class,
 * fitting content to a rectangle, and taking pointer hits without drawing. Each test builds its
 * own TestWorld first, because the calls that create objects are passed no world, and keeps it to
 * the end. The tables start objects from odd marker values, so that a value left alone can be told
 * from one that was applied. TransformScaler has its result ready straight after creation, while
 * the components set up through a setter act in the next Step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "core/FitContentToScreen.h"
#include "core/NonDrawingGraphic.h"
#include "core/TransformScaler.h"
#include "core/UniversalRectTransfromToScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/UiRuntime.h"

using namespace RiloCore;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

namespace {

// Screens of every class, each at or just past its threshold.
struct ScreenCase {
    const char* name;
    int width, height;
};
// The class follows width divided by height, so with the height fixed at 1000 the width alone
// picks it: 2000 / 1000 = 2.0, 625 / 1000 = 0.625.
constexpr ScreenCase kVeryWide{"very wide 2.0", 2000, 1000};
constexpr ScreenCase kWide{"wide 1.6", 1600, 1000};
constexpr ScreenCase kLandscape{"landscape 1.5", 1500, 1000};
constexpr ScreenCase kPortrait{"portrait 0.7", 700, 1000};
constexpr ScreenCase kTall{"tall 0.625", 625, 1000};
constexpr ScreenCase kVeryTall{"very tall 0.5", 500, 1000};
// Neither landscape nor portrait: the tables below expect a square screen to leave an object's
// scale and position as they were.
constexpr ScreenCase kSquare{"square", 1000, 1000};

// The world is returned as a temporary and so is built directly in the caller's variable, without
// a copy or a move.
farmtest::TestWorld WorldOn(const ScreenCase& screen) {
    return farmtest::TestWorld(
        engine::WorldOptions{.screenWidth = screen.width, .screenHeight = screen.height});
}

// An object at scale 7 whose scaler the set-up fills in before it is created, as a scene does.
GameObject* MakeScaled(std::function<void(TransformScaler&)> setUp) {
    // The lambda holds setUp by reference. That is enough because the template is a temporary
    // which ends with this statement, after the object has been built.
    return engine::Instantiate(engine::ObjectTemplate{"Scaled", false, [&](GameObject& root) {
                                                          // 7 is a marker that no orientation or factor in
                                                          // these tests yields, so reading 7 afterwards means
                                                          // the scaler did not touch the object.
                                                          root.transform()->SetLocalScale({7, 7, 7});
                                                          setUp(*root.AddComponent<TransformScaler>());
                                                      }});
}

TEST(TransformScaler, TheBaseScaleOfTheOrientationTimesTheFactorOfTheClass) {
    struct Case {
        ScreenCase screen;
        float scale;
    };
    // Landscape classes start from 2 and portrait ones from 3: very wide 2 x 1.25 = 2.5, wide 2 x
    // 1.5 = 3, tall 3 x 0.5 = 1.5, very tall 3 x 0.25 = 0.75. The plain classes keep their base,
    // and the square keeps the marker 7.
    const Case cases[] = {{kVeryWide, 2.5f}, {kWide, 3},         {kLandscape, 2}, {kPortrait, 3},
                          {kTall, 1.5f},     {kVeryTall, 0.75f}, {kSquare, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        auto w = WorldOn(c.screen);
        GameObject* object = MakeScaled([](TransformScaler& scaler) {
            scaler._scaleDefaultLandscape = 2;
            scaler._scaleDefaultPortrait = 3;
            scaler._scaleWide = 1.5f;
            scaler._scaleVeryWide = 1.25f;
            scaler._scaleTall = 0.5f;
            scaler._scaleVeryTall = 0.25f;
        });
        // No Step comes before this, so the scale must already be applied when Instantiate
        // returns.
        EXPECT_EQ(object->transform()->localScale(), Vector3(c.scale, c.scale, c.scale));
    }
}

TEST(TransformScaler, UnsetFactorsLeaveTheBaseScale) {
    // A very wide screen is chosen because a factor would apply there. Left unset, it must count
    // as no factor, not as a multiplication by zero.
    auto w = WorldOn(kVeryWide);
    GameObject* object = MakeScaled([](TransformScaler& scaler) { scaler._scaleDefaultLandscape = 1.2f; });
    EXPECT_EQ(object->transform()->localScale(), Vector3(1.2f, 1.2f, 1.2f));
    auto* scaler = object->GetComponent<TransformScaler>();
    // Zero and negative values are ignored by both setters; otherwise the object would vanish or
    // be mirrored.
    scaler->ScaleBy(0);
    scaler->SetScale(-1);
    EXPECT_EQ(object->transform()->localScale(), Vector3(1.2f, 1.2f, 1.2f));
    // ScaleBy multiplies instead of replacing: 1.2 x 2 = 2.4. Doubling a float is exact, so no
    // tolerance is needed.
    scaler->ScaleBy(2);
    EXPECT_EQ(object->transform()->localScale(), Vector3(2.4f, 2.4f, 2.4f));
}

TEST(UniversalRectTransfromToScreen, AppliesThePairOfTheScreenClassWhenFirstEnabled) {
    struct Case {
        ScreenCase screen;
        float scale;  // 0: kept
        Vector2 position;
    };
    // Each expected pair repeats its placement below, except for two. Tall has scale 0, so the
    // scale stays 9 while the position still moves to (0, 0); the square matches no placement and
    // keeps both markers.
    const Case cases[] = {{kVeryWide, 6, {60, 6}}, {kWide, 5, {50, 5}}, {kLandscape, 4, {40, 4}},
                          {kPortrait, 1, {10, 1}}, {kTall, 0, {0, 0}},  {kVeryTall, 3, {30, 3}},
                          {kSquare, 0, {-7, -7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        auto w = WorldOn(c.screen);
        GameObject* object = GameObject::CreateUI("Placed");
        // The position (-7, -7) and the scale 9 occur in no placement, so they show what was kept.
        object->rectTransform()->anchoredPosition = {-7, -7};
        object->transform()->SetLocalScale({9, 9, 9});
        auto* placer = object->AddComponent<UniversalRectTransfromToScreen>();
        placer->SetPlacements({.scalePortrait = 1,
                               .positionPortrait = {10, 1},
                               .scaleTall = 0,  // not set: only the position (0, 0) applies
                               .positionTall = {0, 0},
                               .scaleVeryTall = 3,
                               .positionVeryTall = {30, 3},
                               .scaleLandscape = 4,
                               .positionLandscape = {40, 4},
                               .scaleWide = 5,
                               .positionWide = {50, 5},
                               .scaleVeryWide = 6,
                               .positionVeryWide = {60, 6}});
        int applied = 0;
        // Subscribing after AddComponent is early enough, since nothing is applied before the
        // first Step. The same delay lets SetPlacements come after the component is added.
        placer->OnApplyCompleted.Add([&] { ++applied; });
        EXPECT_EQ(applied, 0);

        w.Step();
        const float scale = c.scale > 0 ? c.scale : 9;
        EXPECT_EQ(object->transform()->localScale(), Vector3(scale, scale, scale));
        EXPECT_EQ(object->rectTransform()->anchoredPosition, c.position);
        EXPECT_EQ(applied, 1);
        // Further frames must not apply the placement again, or they would overwrite later changes
        // to the object.
        w.Step(3);
        EXPECT_EQ(applied, 1);
    }
}

TEST(FitContentToScreen, CoversTheScreenOrFitsOneSide) {
    // XY fits the height first and then widens if a gap is left. For 1000 x 500, 600 / 500 = 1.2
    // makes the width 1200, which covers 800. For 400 x 500 the same 1.2 gives only 480, so the
    // factor becomes 800 / 400 = 2. X alone would need 800 / 1000 = 0.8 for the wide content, and
    // stays at 1 instead of shrinking it.
    struct Case {
        const char* name;
        Vector2 content;
        FitContentToScreen::EffectType effect;
        float factor;
    };
    using Effect = FitContentToScreen::EffectType;
    // The screen is 800 by 600.
    const Case cases[] = {
        {"wide content: the height already covers", {1000, 500}, Effect::XY, 1.2f},
        {"narrow content: widened after the height", {400, 500}, Effect::XY, 2.0f},
        {"height only", {400, 500}, Effect::Y, 1.2f},
        {"width only enlarges", {400, 500}, Effect::X, 2.0f},
        {"width only never shrinks", {1000, 500}, Effect::X, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        farmtest::TestWorld w;
        GameObject* screen = GameObject::CreateUI("Screen");
        screen->rectTransform()->sizeDelta = {800, 600};
        GameObject* content = GameObject::CreateUI("Content");
        content->rectTransform()->sizeDelta = c.content;
        // With nullptr as the measured rectangle, the content's own rectangle gives the size.
        const float factor =
            FitContentToScreen::Run(content->transform(), screen->rectTransform(), nullptr, c.effect);
        EXPECT_FLOAT_EQ(factor, c.factor);
        EXPECT_EQ(content->transform()->localScale(), Vector3(factor, factor, factor));
    }
}

TEST(FitContentToScreen, MeasuresTheGivenRectangleAndRunsByItselfWhenFirstEnabled) {
    farmtest::TestWorld w;
    GameObject* screen = GameObject::CreateUI("Screen");
    screen->rectTransform()->sizeDelta = {800, 600};
    GameObject* layer = GameObject::CreateUI("Layer");
    layer->rectTransform()->sizeDelta = {1000, 300};
    GameObject* content = GameObject::Create("Content");  // a plain transform, measured by its layer
    // The layer's 1000 x 300 is what counts: 600 / 300 = 2, and the width of 2000 then covers 800.
    EXPECT_FLOAT_EQ(FitContentToScreen::Run(content->transform(), screen->rectTransform(),
                                            layer->rectTransform(), FitContentToScreen::EffectType::XY),
                    2.0f);

    GameObject* fitted = GameObject::CreateUI("Fitted");
    fitted->rectTransform()->sizeDelta = {400, 300};
    auto* fit = fitted->AddComponent<FitContentToScreen>();
    // Set before the first Step, which is when the component runs the fit by itself: 600 / 300 =
    // 2.
    fit->SetScreen(screen->rectTransform(), FitContentToScreen::EffectType::Y);
    w.Step();
    EXPECT_EQ(fitted->transform()->localScale(), Vector3(2, 2, 2));
}

TEST(FitContentToScreen, ContentWithoutASizeIsLoggedAndLeftAlone) {
    farmtest::TestWorld w;
    GameObject* screen = GameObject::CreateUI("Screen");
    // A plain object has no rectangle and none is passed in its place, so there is nothing to
    // divide by. Run then returns the neutral factor 1 and keeps the scale of 3.
    GameObject* content = GameObject::Create("Content");
    content->transform()->SetLocalScale({3, 3, 3});
    EXPECT_EQ(FitContentToScreen::Run(content->transform(), screen->rectTransform(), nullptr,
                                      FitContentToScreen::EffectType::XY),
              1.0f);
    EXPECT_EQ(content->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Error, "FitContentToScreen.Run has no content size for [Content]"));
}

TEST(NonDrawingGraphic, TakesPointerHitsAndDrawsNothing) {
    farmtest::TestWorld w;
    engine::ui::UiRuntime::Install(w.world());
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    // The target is a child of the canvas and has no graphic except the NonDrawingGraphic, so a
    // hit on it can come only from that component.
    GameObject* target = GameObject::CreateUI("Target", canvas->transform());
    target->rectTransform()->sizeDelta = {200, 200};
    target->AddComponent<NonDrawingGraphic>();
    w.Step();
    const Vector3 centre = target->transform()->position();
    EXPECT_EQ(engine::ui::Raycaster::Topmost(centre.xy()), target);
    // The canvas has no other content, so even a single draw item here would be a failure.
    EXPECT_TRUE(engine::ui::BuildDrawList().items.empty());
}

}  // namespace
