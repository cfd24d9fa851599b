/*
 * Checks that the built-in player keeps still while input is blocked and then drags like a finger,
 * through real pointer events. ScriptedPlayer runs a routine that first waits and then makes one
 * drag, while DragTarget sits under the starting point and records what reaches it. The test holds
 * the block for 30 frames, lifts it and lets the drag finish. It then compares the world's pointer
 * trace with what the target received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRuntime.h"
#include "game/AutoPlayer.h"

namespace {

using namespace engine;

// Takes presses and drags, as a drag item does.
class DragTarget : public Component,
                   public ui::IPointerDownHandler,
                   public ui::IPointerUpHandler,
                   public ui::IBeginDragHandler,
                   public ui::IDragHandler,
                   public ui::IEndDragHandler {
  public:
    int begins = 0, ends = 0;
    // The pointer position of the last finished drag, to be compared with the player's
    // destination.
    Vector2 endedAt;
    void OnPointerDown(const ui::PointerEventData&) override {}
    void OnPointerUp(const ui::PointerEventData&) override {}
    void OnBeginDrag(const ui::PointerEventData&) override { ++begins; }
    void OnDrag(const ui::PointerEventData&) override {}
    void OnEndDrag(const ui::PointerEventData& data) override {
        ++ends;
        endedAt = data.position;
    }
};

// Waits while told to, then carries the finger from one point to another.
class ScriptedPlayer : public Farm::AutoPlayer {
  public:
    // True from the start, since the routine begins before the test could set it. The test clears
    // it to let the drag go ahead.
    bool blocked = true;
    bool done = false;
    Vector2 from{200, 200}, to{900, 500};

  protected:
    void Start() override { StartRoutine(Play()); }
    // WaitWhileBlocked depends on this answer, so the test steers the wait through the public
    // flag.
    bool IsInputBlocked() const override { return blocked; }

  private:
    Routine Play() {
        co_await WaitWhileBlocked();
        co_await DragAndDrop(from, to, 900);
        // Reached only when both awaited steps have finished, so it also tells that the drag was
        // not cut short.
        done = true;
    }
};

TEST(AutoPlayer, WaitsWhileBlockedThenDragsInSmallStepsThroughThePointerEvents) {
    farmtest::TestWorld w(WorldOptions{true, 3, 1280, 720});
    ui::UiRuntime::Install(w.world());
    DragTarget* target = nullptr;
    ScriptedPlayer* player = nullptr;
    Instantiate(ObjectTemplate{"Canvas", true, [&](GameObject& canvas) {
                                   canvas.AddComponent<ui::Canvas>();
                                   GameObject* box = GameObject::CreateUI("Box", canvas.transform());
                                   RectTransform* rect = box->rectTransform();
                                   // Anchored to the canvas corner, the box's position is counted
                                   // from there: it is 100 wide around (200, 200), just where the
                                   // player presses.
                                   rect->anchorMin = rect->anchorMax = {0, 0};
                                   rect->anchoredPosition = {200, 200};
                                   rect->sizeDelta = {100, 100};
                                   box->AddComponent<ui::Image>();
                                   target = box->AddComponent<DragTarget>();
                                   player = GameObject::Create("Player")->AddComponent<ScriptedPlayer>();
                               }});
    w.Step(30);
    // Thirty frames without a single pointer event: the block holds back the press too, not just
    // the movement.
    EXPECT_TRUE(w.trace().Filter("pointer").empty());
    player->blocked = false;
    w.Step(200);
    ASSERT_TRUE(player->done);

    std::vector<std::string> types;
    std::vector<Vector2> drags;
    for (const Json& event : w.trace().Filter("pointer")) {
        const std::string type = event["type"].AsString();
        // Repeats of a type in a row are merged, so down, begin_drag, drag, drag, drag, up,
        // end_drag gives five entries. A drag after the release would still show up as an extra
        // one.
        if (types.empty() || types.back() != type) types.push_back(type);
        if (type == "drag")
            drags.push_back(
                {static_cast<float>(event["x"].AsDouble()), static_cast<float>(event["y"].AsDouble())});
    }
    EXPECT_EQ(types, (std::vector<std::string>{"down", "begin_drag", "drag", "up", "end_drag"}));
    EXPECT_EQ(target->begins, 1);
    EXPECT_EQ(target->ends, 1);
    EXPECT_LT(Vector2::Distance(target->endedAt, player->to), 0.01f);
    ASSERT_GE(drags.size(), static_cast<size_t>(Farm::AutoPlayer::MIN_DRAG_STEPS));
    EXPECT_LT(Vector2::Distance(drags.back(), player->to), 0.01f);
    std::vector<float> steps;
    // The distance from each drag event to the one before, which is why the first has no entry.
    for (size_t i = 1; i < drags.size(); ++i) steps.push_back(Vector2::Distance(drags[i - 1], drags[i]));
    // An even pace would make the smallest and largest step equal and could not pass both this
    // check and the next. The drag has to be slow in places and fast in others.
    EXPECT_LT(*std::min_element(steps.begin(), steps.end()), 5.0f);
    EXPECT_GT(*std::max_element(steps.begin(), steps.end()), 15.0f);
    // No jumps either: the way is about 762 long (700 across, 300 up), so steps below 40 mean
    // about twenty moves or more.
    EXPECT_LT(*std::max_element(steps.begin(), steps.end()), 40.0f);
}

}  // namespace
