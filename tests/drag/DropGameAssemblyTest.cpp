/*
 * Plays a drag-and-drop game of two stages from start to finish, with a real panel, zones, items
 * and manager wired together in code. The manager sorts out its groups in Start. A drop that
 * completes a group reaches the stage controller through OnGroupCompletedAction; it hides the
 * panel and, unless that was the last stage, has the manager show the next group after a timer.
 * The test drives this with simulated drags and by advancing the world's time, so its waits must
 * be long enough for a drop to settle and for the timer to fire.
 */
#include <gtest/gtest.h>

#include "DragScene.h"
#include "core/Utils.h"

namespace dragtest {
namespace {

// The whole of a game's own drop code: set up like every game does on its first frame.
class FarmDropManager : public DragDropManagerBase {
  protected:
    void Start() override {
        // Unused items go first, so the loop below hands the panel only those that stay in play.
        RemoveAndDestroyNotUsedGroup();
        for (const auto& item : _items) Panel()->AddItem(item.get());
        RefreshDropZonesVisibility();
        ShowOnlyItemsOfGroup(0);
    }
};

// Moves on to the next stage when one is complete, the way the game controllers do.
class StageController : public Component {
  public:
    explicit StageController(FarmDropManager* manager) : manager_(manager) {}
    std::vector<int> finished;

  protected:
    void Awake() override {
        manager_->OnGroupCompletedAction.Add([this](int group) { OnGroupCompleted(group); });
    }

  private:
    void OnGroupCompleted(int group) {
        finished.push_back(group);
        manager_->Panel()->Hide();
        // Group 1 is the last stage here, so no timer follows it. It is already recorded in
        // finished by then.
        if (group == 1) return;
        // The callback runs a second later, so it asks again whether the manager still exists
        // before using it.
        Utils::SetTimer(this, 1.0, [this, group] {
            if (manager_) manager_->ShowForGroup(group + 1);
        });
    }
    Ref<FarmDropManager> manager_;
};

TEST(DropGameAssembly, AGameOfTwoStagesIsPlayedThroughFromThePanel) {
    DragWorld d;
    HookLog log;
    FarmDropManager* manager = nullptr;
    StageController* controller = nullptr;
    std::map<std::string, LoggedDropItem*> items;
    std::map<std::string, LoggedZone*> zones;
    // Refs and not raw pointers, because the first frame destroys both objects and a Ref then
    // tests false.
    Ref<GameObject> duck, duckZone;
    d.Build([&](GameObject& canvas) {
        GameObject* panelObject = GameObject::CreateUI("Panel", canvas.transform());
        PlaceAt(panelObject, {1024, 100}, {1800, 180});
        GameObject* rowObject = GameObject::CreateUI("Row", panelObject->transform());
        rowObject->rectTransform()->sizeDelta = {0, 150};
        auto* row = rowObject->AddComponent<ui::HorizontalLayoutGroup>();
        row->spacing = 20;
        row->childAlignment = ui::Alignment::MiddleCenter;
        row->SetEnabled(false);
        auto* panel = panelObject->AddComponent<DragItemsPanel>();
        panel->SetHorizontalLayoutGroup(row);

        struct Piece {
            const char* id;
            int group;
            Vector2 zoneAt;
        };
        // Zone and item of a piece share ID and group. Hen and Cow make up stage 0 and Pig stage
        // 1.
        const Piece pieces[] = {{"Hen", 0, {400, 700}},
                                {"Cow", 0, {900, 700}},
                                {"Duck", DragManagerBase::NOT_USED_GROUP, {1400, 700}},
                                {"Pig", 1, {1700, 600}}};
        std::vector<ZoneBase*> zoneList;
        std::vector<GroupedDragItemBase*> itemList;
        for (const Piece& piece : pieces) {
            zones[piece.id] =
                MakeZone(&canvas, &log, std::string("Zone") + piece.id, piece.id, piece.group, piece.zoneAt);
            items[piece.id] = MakeDropItem(&canvas, &log, piece.id, piece.id, piece.group, {1024, 500});
            zoneList.push_back(zones[piece.id]);
            itemList.push_back(items[piece.id]);
        }
        GameObject* managerObject = GameObject::Create("Manager", canvas.transform());
        manager = managerObject->AddComponent<FarmDropManager>();
        manager->SetPanel(panel);
        manager->SetZones(zoneList);
        manager->SetItems(itemList);
        controller = managerObject->AddComponent<StageController>(manager);
        duck = items["Duck"]->gameObject();
        duckZone = zones["Duck"]->gameObject();
        // The maps hold raw pointers, so the duck leaves them before its objects are destroyed.
        items.erase("Duck");
        zones.erase("Duck");
    });
    // The first frame took the unused piece and its hole away.
    EXPECT_FALSE(duck);
    EXPECT_FALSE(duckZone);
    EXPECT_EQ(manager->items().size(), 3u);
    EXPECT_TRUE(items["Hen"]->gameObject()->activeSelf());
    EXPECT_FALSE(items["Pig"]->gameObject()->activeSelf());
    // The first stage sits side by side in the row.
    EXPECT_NEAR(items["Cow"]->transform()->position().x - items["Hen"]->transform()->position().x, 140, 1e-3);

    for (const char* id : {"Hen", "Cow"}) {
        d.DragAndRelease(items[id], zones[id]->transform()->position().xy());
        d.w.Advance(0.3);
        EXPECT_TRUE(items[id]->InsideDropZone()) << id;
    }
    EXPECT_EQ(controller->finished, (std::vector<int>{0}));

    // The timer of 1 s started when the Cow completed group 0; this wait runs past it.
    d.w.Advance(1.5);
    EXPECT_TRUE(items["Pig"]->gameObject()->activeSelf());
    EXPECT_TRUE(items["Hen"]->gameObject()->activeSelf());  // placed pieces stay in their holes
    d.DragAndRelease(items["Pig"], zones["Pig"]->transform()->position().xy());
    d.w.Advance(0.3);
    EXPECT_EQ(controller->finished, (std::vector<int>{0, 1}));
    // Hide after stage 0, Show for stage 1, Hide after stage 1. Showing stage 0 from Start plays
    // no clip.
    EXPECT_EQ(d.PlayedClips(), (std::vector<std::string>{"Bubble Hide", "Bubble Show", "Bubble Hide"}));
}

}  // namespace
}  // namespace dragtest
