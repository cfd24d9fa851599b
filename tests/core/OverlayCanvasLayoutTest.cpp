/*
 * Follows the overlay canvas of the two layouts from creation to removal. Scene builders
 * registered by the fixture create a layout and give it a template; stepping a frame makes the
 * layout turn the template into a child canvas, which the tests then hide, show and destroy. The
 * order of load, step and check matters, because creation and destruction take effect on frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "core/EndSessionLayout.h"
#include "core/HomeLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/services/LogCapture.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::GameObject;
using RiloCore::EndSessionLayout;
using RiloCore::HomeLayout;

// The tests find the instance by the name "Overlay", so the name here and in those searches must
// agree.
std::shared_ptr<engine::ObjectTemplate> CanvasTemplate() {
    return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{
        "Overlay", true,
        [](GameObject& root) { root.AddComponent<engine::ui::Canvas>()->sortingOrder = 1; }});
}

class OverlayCanvasLayoutTest : public ::testing::Test {
  protected:
    OverlayCanvasLayoutTest() {
        // The builder runs when the scene is loaded. AddComponent comes before the template is
        // assigned, which works because the layout needs it on its first frame, not at creation.
        engine::SceneManager::Register("Ending", [](engine::Scene&) {
            GameObject::Create("EndSessionLayout")->AddComponent<EndSessionLayout>()->canvasTemplate =
                CanvasTemplate();
        });
        engine::SceneManager::Register("Empty", [](engine::Scene&) { GameObject::Create("Ground"); });
    }

    farmtest::TestWorld w;
};

TEST_F(OverlayCanvasLayoutTest, TheEndSessionCanvasComesOnTheFirstFrameAndGoesWithItsScene) {
    w.LoadScene("Ending");
    EndSessionLayout* layout = EndSessionLayout::Instance();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->canvasInstance(), nullptr) << "made on the first frame, not at creation";
    w.Step();
    GameObject* canvas = layout->canvasInstance();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->transform()->parent(), layout->transform()) << "it lives in the layout's scene";
    EXPECT_TRUE(canvas->GetComponent<engine::ui::Canvas>()->isRootCanvas());

    // Hide deactivates the object and does not destroy it, so the same pointer is good for Show.
    layout->Hide();
    EXPECT_FALSE(canvas->activeSelf());
    layout->Show();
    EXPECT_TRUE(canvas->activeSelf());

    // No step follows: loading another scene is enough to remove both layout and canvas.
    w.LoadScene("Empty");
    EXPECT_EQ(EndSessionLayout::Instance(), nullptr);
    EXPECT_EQ(GameObject::Find("Overlay"), nullptr);
}

TEST_F(OverlayCanvasLayoutTest, HideAndDestroyTakesTheLayoutAlong) {
    w.LoadScene("Ending");
    w.Step();
    EndSessionLayout::Instance()->HideAndDestroy();
    // The canvas pointer is cleared straight away, while the layout itself lasts until the next
    // frame, so Instance() can still be dereferenced here.
    EXPECT_EQ(EndSessionLayout::Instance()->canvasInstance(), nullptr) << "forgotten at once";
    w.Step();
    EXPECT_EQ(EndSessionLayout::Instance(), nullptr);
    EXPECT_EQ(GameObject::Find("EndSessionLayout"), nullptr);
    EXPECT_EQ(GameObject::Find("Overlay"), nullptr);
}

TEST_F(OverlayCanvasLayoutTest, WithoutATemplateItLogsOnceAndMakesNothing) {
    auto* layout = GameObject::Create("HomeLayout")->AddComponent<HomeLayout>();
    EXPECT_EQ(HomeLayout::Instance(), layout);
    // Three frames and then Show give the layout repeated chances to complain, yet the error count
    // must stay at 1.
    w.Step(3);
    EXPECT_EQ(layout->canvasInstance(), nullptr);
    layout->Show();
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(w.logs().Contains("[HomeLayout] has no canvas template"));
}

}  // namespace
