/*
 * Loads the Playground scene into a test world and checks that it starts without errors and that a
 * drag moves the chick. The fixture installs the runtime before the scene loads and then steps
 * once, so each test begins with the scene already running. The drag test reads its result twice,
 * from the chick's transform and from the pointer trace.
 */
#include <gtest/gtest.h>

#include "Gestures.h"
#include "RuntimeSetup.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/SvgRasterizer.h"

namespace {

using namespace engine;

class PlaygroundScene : public ::testing::Test {
  protected:
    void SetUp() override {
        app::InstallGameRuntime(w.world(), rasterizer);
        w.LoadScene("Playground");
        w.Step();
    }
    // Declared before the world, so it is destroyed after it.
    SvgRasterizer rasterizer;
    farmtest::TestWorld w;
};

TEST_F(PlaygroundScene, LoadsWithoutErrors) {
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Playground");
}

TEST_F(PlaygroundScene, TheChickFollowsADragAndThePointerEventsAreTraced) {
    GameObject* chick = GameObject::Find("chick");
    ASSERT_NE(chick, nullptr);
    const Vector3 start = chick->transform()->position();
    farmtest::Pointer finger(w);
    finger.Press(start.x, start.y);
    finger.DragTo(start.x + 300, start.y + 100, 20);
    finger.Release();
    const Vector3 end = chick->transform()->position();
    EXPECT_NEAR(end.x - start.x, 300, 1);
    EXPECT_NEAR(end.y - start.y, 100, 1);
    std::vector<std::string> types;
    // Neighbouring events of one type collapse into a single entry, so the list does not depend on
    // how many drag events the gesture yields.
    for (const auto& e : w.trace().Filter("pointer")) {
        if (types.empty() || types.back() != e["type"].AsString("")) types.push_back(e["type"].AsString(""));
    }
    // The chick handles drags only: its press has no handler, so no pointer-up goes anywhere.
    EXPECT_EQ(types, (std::vector<std::string>{"down", "begin_drag", "drag", "end_drag"}));
    EXPECT_TRUE(w.trace().Filter("pointer").front()["target"].IsNull());
    EXPECT_EQ(w.trace().Filter("pointer").back()["target"].AsString(""), "chick");
}

}  // namespace
