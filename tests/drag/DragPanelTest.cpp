/*
 * Checks how a manager, its item panel and its drop zones work together: which items a group
 * shows, how the row is laid out, and when the panel slides, plays sounds and calls back. Most
 * scenes come from PanelScene, which pairs each item with a zone of the same ID and group. The
 * manager picks the items and the panel arranges and moves them. A slide takes 18 steps and its
 * callback comes on the 19th, so the step counts here are exact. Hooks write to a shared log and
 * sounds are read from the world's trace.
 */
#include <gtest/gtest.h>

#include "DragScene.h"
#include "core/Utils.h"
#include "drag/DropZonesGroup.h"

namespace dragtest {
namespace {

// A panel along the bottom of the canvas with a row of spacing 20, and items of two groups.
struct PanelScene {
    // The world holds the objects behind the raw pointers below. The log is handed to items, zones
    // and manager by address, so a PanelScene must stay where it was built.
    DragWorld d;
    HookLog log;
    DragItemsPanel* panel = nullptr;
    ui::HorizontalLayoutGroup* row = nullptr;
    LoggedDropManager* manager = nullptr;
    // Items and zones share the index of their plan, so items[i] fits zones[i]. The pointers are
    // not cleared when an object is destroyed.
    std::vector<LoggedDropItem*> items;
    std::vector<LoggedZone*> zones;

    struct ItemPlan {
        std::string name;
        int group;
        float width;
    };

    explicit PanelScene(const std::vector<ItemPlan>& plans) {
        d.Build([&](GameObject& canvas) {
            GameObject* panelObject = GameObject::CreateUI("Panel", canvas.transform());
            PlaceAt(panelObject, {1024, 100}, {1800, 180});
            GameObject* rowObject = GameObject::CreateUI("Row", panelObject->transform());
            // The width starts at 0 because the panel computes it from the items it shows.
            rowObject->rectTransform()->sizeDelta = {0, 150};
            row = rowObject->AddComponent<ui::HorizontalLayoutGroup>();
            row->spacing = 20;
            row->childAlignment = ui::Alignment::MiddleCenter;
            // The row arranges its children only when the panel asks for it, so it starts switched
            // off.
            row->SetEnabled(false);
            panel = panelObject->AddComponent<DragItemsPanel>();
            panel->SetHorizontalLayoutGroup(row);

            std::vector<GroupedDragItemBase*> itemList;
            std::vector<ZoneBase*> zoneList;
            for (const ItemPlan& plan : plans) {
                LoggedDropItem* item =
                    MakeDropItem(&canvas, &log, plan.name, plan.name, plan.group, {1024, 600});
                // Widths differ between plans so that a wrong sum or order shows up in the row
                // width and the edges.
                item->rectTransform()->sizeDelta = {plan.width, 120};
                items.push_back(item);
                itemList.push_back(item);
                zones.push_back(
                    MakeZone(&canvas, &log, "Zone" + plan.name, plan.name, plan.group, {1024, 800}));
                zoneList.push_back(zones.back());
            }
            manager =
                GameObject::Create("Manager", canvas.transform())->AddComponent<LoggedDropManager>(&log);
            manager->SetPanel(panel);
            manager->SetItems(itemList);
            manager->SetZones(zoneList);
            // Comes last, when the panel already has its row: without a layout group AddItem only
            // logs an error and leaves the item under its old parent.
            for (LoggedDropItem* item : items) panel->AddItem(item);
        });
    }

    float rowWidth() const { return row->rectTransform()->rect().width; }
    Vector3 panelPosition() const { return panel->transform()->localPosition(); }
    bool active(int index) const { return items[index]->gameObject()->activeSelf(); }
    // Left and right edges of an item on the screen.
    std::pair<float, float> edges(int index) const {
        // Corners 0 and 2 lie diagonally opposite each other, so their x values are the left and
        // the right edge.
        const auto corners = items[index]->rectTransform()->GetWorldCorners();
        return {corners[0].x, corners[2].x};
    }
};

TEST(DragPanel, AGroupIsLaidOutInARowAsWideAsItsUnusedItemsInOneLayoutPass) {
    PanelScene s({{"a", 0, 100}, {"b", 0, 120}, {"other", 1, 90}, {"c", 0, 80}, {"placed", 0, 150}});
    // Places this item before the group is shown, so that it belongs to group 0 but no longer
    // counts as unused.
    s.items[4]->SnapToDropZone(s.zones[4], false);
    // As a game does it: inside a frame, before that frame's layout pass.
    Utils::ExecuteNextFrame(s.manager, [&] { s.manager->ShowOnlyItemsOfGroup(0); });
    s.d.w.Step();

    // Three items and two gaps: 100 + 120 + 80 + 2 * 20 = 340. The item of group 1 and the placed
    // one of 150 add nothing.
    EXPECT_EQ(s.rowWidth(), 340);
    EXPECT_TRUE(s.active(0) && s.active(1) && s.active(3));
    EXPECT_FALSE(s.active(2));
    EXPECT_TRUE(s.active(4));  // a placed item is left as it is
    EXPECT_EQ(s.items[4]->transform()->parent(), s.zones[4]->transform());
    EXPECT_TRUE(s.row->enabled());
    const auto [aLeft, aRight] = s.edges(0);
    const auto [bLeft, bRight] = s.edges(1);
    const auto [cLeft, cRight] = s.edges(3);
    // The row is centred on 1024 and reaches 170 to each side: a spans 854 to 954, b 974 to 1094
    // and c 1114 to 1194.
    EXPECT_NEAR(aLeft, 1024 - 170, 1e-3);
    EXPECT_NEAR(bLeft - aRight, 20, 1e-3);
    EXPECT_NEAR(cLeft - bRight, 20, 1e-3);
    EXPECT_NEAR(cRight, 1024 + 170, 1e-3);

    // From the next frame on the row no longer arranges its children.
    s.d.w.Step();
    EXPECT_FALSE(s.row->enabled());
    // If the row were still enabled, its next layout pass would pull the item back; a drag relies
    // on this freedom.
    s.items[0]->transform()->SetPosition({500, 500, 0});
    s.d.w.Step(3);
    EXPECT_EQ(s.items[0]->transform()->position(), Vector3(500, 500, 0));
}

TEST(DragPanel, ChangeToGroupHidesThePanelThenShowsTheNewGroupAFramePlusASlideLater) {
    PanelScene s({{"a", 0, 100}, {"b", 1, 120}});
    // Shows the first group directly, without slide, sound or the about-to-show hook, which is why
    // the log below holds only group 1.
    s.manager->ShowOnlyItemsOfGroup(0);
    s.d.w.Step();
    const Vector3 shown = s.panelPosition();

    s.manager->ChangeToGroup(1);
    EXPECT_EQ(s.d.PlayedClips(), (std::vector<std::string>{"Bubble Hide"}));
    s.d.w.Step(18);
    // Hidden means 500 units below the shown place. The old group stays active up to here, so it
    // slides out with the panel.
    EXPECT_TRUE(Near(s.panelPosition(), shown - Vector3{0, 500, 0}));
    EXPECT_EQ(s.d.PlayedClips().size(), 1u);
    EXPECT_TRUE(s.active(0));
    // The 19th step runs the hide callback, which swaps the items, calls the hook and starts the
    // slide back in the same frame.
    s.d.w.Step(1);
    EXPECT_EQ(s.d.PlayedClips(), (std::vector<std::string>{"Bubble Hide", "Bubble Show"}));
    EXPECT_FALSE(s.active(0));
    EXPECT_TRUE(s.active(1));
    // A single item has no gap beside it, so the row is as wide as the item.
    EXPECT_EQ(s.rowWidth(), 120);
    EXPECT_EQ(s.log, (HookLog{"about to show 1"}));
    s.d.w.Step(18);
    EXPECT_TRUE(Near(s.panelPosition(), shown));
}

TEST(DragPanel, ShowAndHideCallBackAFramePlusTheSlideAfterTheCallAndHideImmediatelyIsSilent) {
    PanelScene s({{"a", 0, 100}});
    const Vector3 shown = s.panelPosition();
    // Takes effect inside the call, with neither a slide nor a sound.
    s.panel->HideImmediately();
    EXPECT_TRUE(Near(s.panelPosition(), shown - Vector3{0, 500, 0}));
    EXPECT_TRUE(s.d.PlayedClips().empty());

    int calls = 0;
    s.panel->Show([&] { ++calls; });
    s.d.w.Step(18);
    EXPECT_TRUE(Near(s.panelPosition(), shown));  // the slide is over ...
    EXPECT_EQ(calls, 0);                          // ... the callback a frame later
    s.d.w.Step(1);
    EXPECT_EQ(calls, 1);

    // Showing a shown panel still plays its sound.
    s.panel->Show();
    // The sound belongs to the call to Show, not to a change of place, so it is heard twice.
    EXPECT_EQ(s.d.PlayedClips(), (std::vector<std::string>{"Bubble Show", "Bubble Show"}));
}

TEST(DragPanel, TheShownPlaceIsWhereThePanelStartedEvenWhenItIsHiddenBeforeItsFirstFrame) {
    DragWorld d;
    GameObject* canvas = d.Build([](GameObject&) {});
    // Created after Build has run its frame, so the panel has not yet had a first frame when it is
    // hidden.
    GameObject* object = GameObject::CreateUI("Panel", canvas->transform());
    PlaceAt(object, {1024, 100}, {1800, 180});
    auto* panel = object->AddComponent<DragItemsPanel>();
    panel->HideImmediately();  // before its first frame
    d.w.Step();
    panel->Show();
    d.w.Advance(0.5);
    // The shown place has to be recorded before the hide moves the panel. If it were taken on the
    // first frame, Show would end at 100 - 500 = -400.
    EXPECT_TRUE(Near(panel->transform()->position(), {1024, 100, 0}));
}

TEST(DragPanel, UnusedItemsAndZonesAreTakenOutOfTheListsAndTheScene) {
    PanelScene s({{"a", 0, 100}, {"gone", DragManagerBase::NOT_USED_GROUP, 100}, {"b", 1, 100}});
    // Switched off by hand, so that the refresh below has a zone to bring back.
    s.zones[2]->gameObject()->SetActive(false);
    // These references turn false once their object is destroyed, unlike the raw pointers in the
    // scene.
    const Ref<GameObject> goneItem(s.items[1]->gameObject()), goneZone(s.zones[1]->gameObject());
    s.manager->RemoveAndDestroyNotUsedGroup();
    s.manager->RefreshDropZonesVisibility();
    // The lists shrink within the call; the objects themselves are checked after a step.
    EXPECT_EQ(s.manager->items().size(), 2u);
    EXPECT_EQ(s.manager->zones().size(), 2u);
    for (const auto& item : s.manager->items()) EXPECT_NE(item->Group(), DragManagerBase::NOT_USED_GROUP);
    EXPECT_TRUE(s.zones[2]->gameObject()->activeSelf());
    s.d.w.Step();
    EXPECT_FALSE(goneItem);
    EXPECT_FALSE(goneZone);
}

TEST(DragPanel, HidingThePanelDeactivatesEveryItemPlacedOrNotBeforeCallingBack) {
    PanelScene s({{"a", 0, 100}, {"b", 0, 100}});
    s.items[0]->SnapToDropZone(s.zones[0], false);
    bool allHiddenAtCallback = false;
    s.manager->HidePanelAndDeactivateAllItems([&] { allHiddenAtCallback = !s.active(0) && !s.active(1); });
    // Nothing is switched off at the call: the items stay visible while the panel slides away, and
    // go on the 19th step, before the callback.
    EXPECT_TRUE(s.active(0));
    s.d.w.Step(19);
    EXPECT_TRUE(allHiddenAtCallback);
    EXPECT_EQ(s.d.PlayedClips(), (std::vector<std::string>{"Bubble Hide"}));
}

TEST(DragPanel, BigPicturesAreRescaledOnlyForItemsNotYetPlaced) {
    PanelScene s({{"a", 0, 100}, {"b", 0, 100}});
    s.items[0]->SnapToDropZone(s.zones[0], false);
    s.manager->ScaleItemsBigImageInsidePanel(1.5f);
    // A placed item keeps the scale it has in its zone, here 1; only the one still in the panel
    // grows to 1.5.
    EXPECT_EQ(s.items[0]->transform()->Find("Big")->localScale().x, 1);
    EXPECT_EQ(s.items[1]->transform()->Find("Big")->localScale().x, 1.5f);
}

TEST(DragPanel, MissingPartsAreLoggedAndChangeNothing) {
    DragWorld d;
    HookLog log;
    DragItemsPanel* panel = nullptr;
    LoggedDropManager* manager = nullptr;
    LoggedDropItem* item = nullptr;
    GameObject* canvas = d.Build([&](GameObject& root) {
        // The panel gets no layout group, and the manager below gets no panel, so each call has to
        // stop at its own missing part.
        panel = GameObject::CreateUI("Panel", root.transform())->AddComponent<DragItemsPanel>();
        item = MakeDropItem(&root, &log, "a", "A", 0, {300, 200});
        manager = GameObject::Create("Manager", root.transform())->AddComponent<LoggedDropManager>(&log);
        manager->SetItems({item});
    });
    panel->AddItem(item);
    panel->RefreshPositions(100, 1);
    // The item was not moved into the panel, so it keeps its old parent.
    EXPECT_EQ(item->transform()->parent(), canvas->transform());
    EXPECT_TRUE(d.w.logs().Contains(LogLevel::Error, "DragItemsPanel [Panel] has no layout group"));

    manager->ShowForGroup(0);
    EXPECT_TRUE(d.w.logs().Contains(LogLevel::Error, "DragManagerBase [Manager] has no item panel"));
    // ShowForGroup gives up before the about-to-show hook, so a subclass never prepares for a
    // panel that cannot appear.
    EXPECT_TRUE(log.empty());
}

TEST(DropZone, PictureFadeVisibilityAndMirroring) {
    DragWorld d;
    HookLog log;
    LoggedZone* zone = nullptr;
    d.Build([&](GameObject& canvas) { zone = MakeZone(&canvas, &log, "Zone", "A", 0, {500, 500}); });
    GameObject* picture = zone->image();
    auto* image = picture->GetComponent<Image>();

    zone->FadeImageOut();
    d.w.Step(17);
    // The fade lasts 18 steps: something is still visible after 17, and the last step lands on
    // exactly 0.
    EXPECT_GT(image->color.a, 0);
    d.w.Step(1);
    EXPECT_EQ(image->color.a, 0);

    zone->ShowImage(false);
    EXPECT_FALSE(picture->activeSelf());
    zone->ShowImage(true);
    EXPECT_TRUE(picture->activeSelf());

    // As with items, mirroring sets the sign of x and keeps its size: -2 stays -2 when flipped is
    // true, and false gives 2.
    picture->transform()->SetLocalScale({-2, 2, 1});
    zone->SetFlippedImage(true);
    EXPECT_EQ(picture->transform()->localScale().x, -2);
    zone->SetFlippedImage(false);
    EXPECT_EQ(picture->transform()->localScale().x, 2);

    const Bounds bounds = zone->GetBounds();
    // The zone is 100 wide and high around (500, 500), so its bounds reach 50 to each side.
    EXPECT_EQ(bounds.min, Vector3(450, 450, 0));
    EXPECT_EQ(bounds.max, Vector3(550, 550, 0));
}

TEST(DropZonesGroup, TakesItsGroupFromTheFirstZoneAndSetsItOnAll) {
    DragWorld d;
    HookLog log;
    LoggedZone *first = nullptr, *second = nullptr;
    DropZonesGroup* group = nullptr;
    d.Build([&](GameObject& canvas) {
        first = MakeZone(&canvas, &log, "First", "A", 2, {300, 500});
        // Starts in another group than the first zone, which shows that the answer 2 comes from
        // the first and that SetGroup changes both.
        second = MakeZone(&canvas, &log, "Second", "B", 0, {600, 500});
        group = GameObject::Create("Group", canvas.transform())->AddComponent<DropZonesGroup>();
        group->SetDropZones({first, second});
    });
    EXPECT_EQ(group->GetGroup(), 2);
    group->SetGroup(1);
    EXPECT_EQ(first->Group(), 1);
    EXPECT_EQ(second->Group(), 1);

    group->SetDropZones({});
    // With no first zone to ask, the group falls back to NOT_USED_GROUP and logs an error.
    EXPECT_EQ(group->GetGroup(), DragManagerBase::NOT_USED_GROUP);
    EXPECT_TRUE(d.w.logs().Contains(LogLevel::Error, "DropZonesGroup [Group] has no zones"));
}

}  // namespace
}  // namespace dragtest
