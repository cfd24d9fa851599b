/*
 * Tests what happens when a dragged item is let go: it glides into a free zone that matches, or
 * goes back to its place as a miss. A DropScene builds zones, items and their manager from plans,
 * and DropAt releases an item at a point and lets the glide or the return finish. Items, zones and
 * manager share one log, so the order of hooks and group events can be compared as a whole. Unless
 * a test switches to the bounds check, a drop is judged by its distance to the zone, against a
 * reach that grows with the manager's count of misses.
 */
#include <gtest/gtest.h>

#include "DragScene.h"

namespace dragtest {
namespace {

using Check = DragDropItem::DropCheckType;

// Items start low on the canvas, zones sit higher up; the manager takes them in the order given.
struct DropScene {
    DragWorld d;
    HookLog log;
    LoggedDropManager* manager = nullptr;
    GameObject* canvas = nullptr;
    std::vector<int> completed;

    struct ItemPlan {
        std::string name, id;
        int group;
        Vector2 at;
    };
    struct ZonePlan {
        std::string name, id;
        int group;
        Vector2 at;
    };
    // Items and zones keep the order of their plans, so an index in a test is the position in the
    // plan list.
    std::vector<LoggedDropItem*> items;
    std::vector<LoggedZone*> zones;

    // The callback captures this and the objects get the address of log, so a scene has to stay
    // where it was built.
    DropScene(const std::vector<ItemPlan>& itemPlans, const std::vector<ZonePlan>& zonePlans) {
        canvas = d.Build([&](GameObject& root) {
            std::vector<ZoneBase*> zoneList;
            std::vector<GroupedDragItemBase*> itemList;
            for (const ZonePlan& z : zonePlans) {
                zones.push_back(MakeZone(&root, &log, z.name, z.id, z.group, z.at));
                zoneList.push_back(zones.back());
            }
            for (const ItemPlan& i : itemPlans) {
                items.push_back(MakeDropItem(&root, &log, i.name, i.id, i.group, i.at));
                itemList.push_back(items.back());
            }
            manager = GameObject::Create("Manager", root.transform())->AddComponent<LoggedDropManager>(&log);
            manager->SetZones(zoneList);
            manager->SetItems(itemList);
        });
        manager->OnGroupCompletedAction.Add([this](int group) {
            // Kept twice: the list is for tests that check which groups completed, the log entry
            // for those that check its place among the hooks.
            completed.push_back(group);
            log.push_back("completed " + std::to_string(group));
        });
    }

    // Drops the item at the point and waits until it has settled or is back.
    void DropAt(LoggedDropItem* item, Vector2 point) {
        d.DragAndRelease(item, point);
        // 0.3 seconds is 18 frames at 60 a second, the length of the glide. Straight after the
        // release the item is still on its way and InsideDropZone is false.
        d.w.Advance(0.3);
    }
    Vector2 ZoneAt(int index) const { return zones[index]->transform()->position().xy(); }
};

using Items = std::vector<DropScene::ItemPlan>;
using Zones = std::vector<DropScene::ZonePlan>;

// Item and zone each keep their own record of the placement, so both are checked along with the
// parent. The item must also be the zone's second child, at index 1.
bool PlacedIn(const LoggedDropItem* item, const LoggedZone* zone) {
    return item->InsideDropZone() && zone->ContainsItem() == item &&
           item->transform()->parent() == zone->transform() && item->transform()->GetSiblingIndex() == 1;
}

TEST(DragDrop, ADropNearerThanTheReachFitsAndOneAtTheReachGoesBack) {
    struct Case {
        float distance;
        bool fits;
    };
    // The reach starts at 100 and the comparison is strict, so 99 fits and 100 itself is a miss.
    for (const Case& c : {Case{99, true}, Case{100, false}}) {
        SCOPED_TRACE(c.distance);
        DropScene s({{"a", "A", 0, {300, 200}}}, {{"ZoneA", "A", 0, {1000, 600}}});
        LoggedDropItem* item = s.items[0];
        const Vector3 start = item->transform()->localPosition();
        s.d.DragAndRelease(item, {1000 + c.distance, 600});
        EXPECT_FALSE(item->IsInteractalbe());  // gliding in or going back
        s.d.w.Advance(0.3);

        EXPECT_EQ(PlacedIn(item, s.zones[0]), c.fits);
        EXPECT_EQ(s.manager->failCounter(), c.fits ? 0 : 1);
        EXPECT_EQ(item->misses, c.fits ? 0 : 1);
        EXPECT_EQ(s.d.SoundEvents(DragDropItem::NEGATIVE_FEEDBACK_EVENT), 0u);
        if (c.fits) {
            EXPECT_TRUE(Near(item->transform()->localPosition(), {0, 0, 0}));
            EXPECT_EQ(item->currentMode(), DragItemBase::Mode::Big);
            EXPECT_EQ(s.log, (HookLog{"a:begin:ZoneA", "ZoneA:set", "completed 0", "a:fit:ZoneA"}));
        } else {
            EXPECT_TRUE(Near(item->transform()->localPosition(), start));
            EXPECT_EQ(item->currentMode(), DragItemBase::Mode::Thumb);
            // No zone was chosen, so not even the begin hook ran.
            EXPECT_TRUE(s.log.empty());
        }
    }
}

// The reach is 100 doubled once per counted miss: 100, 200, 400. The counter belongs to the
// manager, not to an item, so a miss by a1 widens the reach for a2 as well.
TEST(DragDrop, EachMissDoublesTheReachOfTheNextDropAndAFitResetsIt) {
    DropScene s({{"a1", "A", 0, {300, 200}}, {"a2", "A", 0, {600, 200}}},
                {{"Zone1", "A", 0, {1000, 600}}, {"Zone2", "A", 0, {1500, 600}}});
    LoggedDropItem *a1 = s.items[0], *a2 = s.items[1];
    s.DropAt(a1, {1000, 900});  // 300 away: a miss at 100
    s.DropAt(a2, {1000, 800});  // 200 away: a miss at 200
    EXPECT_EQ(s.manager->failCounter(), 2);
    // Zone2 is about 640 away from here, beyond even the widened reach, so Zone1 is the one zone
    // that can take the item.
    s.DropAt(a1, {1000, 999});  // 399 away: fits at 400
    EXPECT_TRUE(PlacedIn(a1, s.zones[0]));
    EXPECT_EQ(s.manager->failCounter(), 0);
    s.DropAt(a2, {1650, 600});  // 150 away: back to a reach of 100
    EXPECT_FALSE(a2->InsideDropZone());
    EXPECT_EQ(s.manager->failCounter(), 1);
    s.DropAt(a2, {1650, 600});  // and 200 after that miss
    EXPECT_TRUE(PlacedIn(a2, s.zones[1]));
}

TEST(DragDrop, OfTwoFreeMatchingZonesInReachTheFirstInTheListWinsEvenIfFarther) {
    for (const bool nearerFirst : {false, true}) {
        SCOPED_TRACE(nearerFirst);
        const DropScene::ZonePlan farther{"Farther", "A", 0, {1000, 600}},
            nearer{"Nearer", "A", 0, {1050, 600}};
        DropScene s({{"a", "A", 0, {300, 200}}},
                    nearerFirst ? Zones{nearer, farther} : Zones{farther, nearer});
        s.DropAt(s.items[0], {1060, 600});  // 60 from the farther, 10 from the nearer
        // Index 0 is the zone listed first in either run: the farther one at first, then the
        // nearer. List order decides, and distance only says whether a zone is in reach.
        EXPECT_TRUE(PlacedIn(s.items[0], s.zones[0]));
    }
}

TEST(DragDrop, ADropNearAFreeZoneOfAnotherIdPlaysTheNegativeFeedbackAndCountsAsAMiss) {
    // The sound needs a zone that could have taken a piece: active and empty. In the other two
    // cases the drop is the same plain miss without it.
    enum class Other { Free, Inactive, Full };
    for (const Other other : {Other::Free, Other::Inactive, Other::Full}) {
        SCOPED_TRACE(static_cast<int>(other));
        DropScene s({{"piece3", "3", 0, {300, 200}}, {"piece5", "5", 0, {600, 200}}},
                    {{"Zone5", "5", 0, {1000, 600}}, {"Zone3", "3", 0, {1800, 800}}});
        if (other == Other::Inactive) s.zones[0]->gameObject()->SetActive(false);
        // Filling the zone from code leaves the fail counter at 0, so the drop below is judged at
        // the first reach.
        if (other == Other::Full) s.items[1]->SnapToDropZone(s.zones[0], false);
        LoggedDropItem* piece = s.items[0];
        const Vector3 start = piece->transform()->localPosition();

        // 50 from Zone5, which has the wrong ID, and about 776 from Zone3, the matching one, which
        // is far out of reach.
        s.DropAt(piece, {1050, 600});
        EXPECT_EQ(s.d.SoundEvents(DragDropItem::NEGATIVE_FEEDBACK_EVENT), other == Other::Free ? 1u : 0u);
        EXPECT_EQ(piece->misses, 1);
        EXPECT_EQ(s.manager->failCounter(), 1);
        EXPECT_FALSE(piece->InsideDropZone());
        EXPECT_TRUE(Near(piece->transform()->localPosition(), start));
    }
}

TEST(DragDrop, ABoundsCheckFitsAPictureThatOnlyTouchesTheZoneAndIsSilentOnAMiss) {
    struct Case {
        float offset;
        bool fits;
    };
    // The big picture is 200 wide, the zone 100: at 150 from the zone's centre their edges meet.
    for (const Case& c : {Case{150, true}, Case{150.5f, false}}) {
        SCOPED_TRACE(c.offset);
        DropScene s({{"a", "A", 0, {300, 200}}},
                    {{"ZoneA", "A", 0, {1000, 600}}, {"ZoneB", "B", 0, {1250, 600}}});
        s.items[0]->SetDropCheckType(Check::Bounds);
        s.DropAt(s.items[0], {1000 + c.offset, 600});
        EXPECT_EQ(PlacedIn(s.items[0], s.zones[0]), c.fits);
        EXPECT_EQ(s.items[0]->misses, c.fits ? 0 : 1);
        EXPECT_EQ(s.d.SoundEvents(DragDropItem::NEGATIVE_FEEDBACK_EVENT),
                  0u);  // ZoneB overlaps, but is no match
        // A bounds miss is recorded by the item but not by the manager, so it does not widen the
        // reach of later drops.
        EXPECT_EQ(s.manager->failCounter(), 0);
    }
}

TEST(DragDrop, TheItemBoxIsTheShownPicture) {
    DropScene s({{"a", "A", 0, {300, 200}}}, {});
    LoggedDropItem* item = s.items[0];
    EXPECT_EQ(item->GetBounds().size().x, 120);  // the thumbnail
    // With the thumbnail off and the big picture not yet on, neither is shown and the box falls
    // back to the item's rectangle, which is also 120 wide.
    item->transform()->Find("Thumb")->gameObject()->SetActive(false);
    EXPECT_EQ(item->GetBounds().size().x, 120);  // the item's own rectangle
    item->transform()->Find("Big")->gameObject()->SetActive(true);
    EXPECT_EQ(item->GetBounds().size().x, 200);
    EXPECT_EQ(item->GetBounds().center(), Vector3(300, 200, 0));
}

TEST(DragDrop, FillingTheLastZoneOfAGroupRaisesItsEventOnceAndBeforeTheLastItemsHook) {
    DropScene s(
        {{"a", "A", 2, {300, 200}}, {"b", "B", 2, {600, 200}}, {"c", "C", 1, {900, 200}}},
        {{"ZoneA", "A", 2, {1000, 600}}, {"ZoneB", "B", 2, {1300, 600}}, {"ZoneC", "C", 1, {1600, 600}}});
    // Placed at once and without a log entry, so one zone of group 2 is left to fill.
    s.items[0]->SnapToDropZone(s.zones[0], false);
    EXPECT_TRUE(PlacedIn(s.items[0], s.zones[0]));
    EXPECT_TRUE(s.log.empty());

    s.DropAt(s.items[1], s.ZoneAt(1));
    EXPECT_EQ(s.completed, (std::vector<int>{2}));
    // The zone takes the item, then the group event is raised, and the item's fit hook comes last.
    // Listeners of the event therefore run before that hook. ZoneC is still empty, but belongs to
    // group 1 and does not hold group 2 back.
    EXPECT_EQ(s.log, (HookLog{"b:begin:ZoneB", "ZoneB:set", "completed 2", "b:fit:ZoneB"}));
    s.DropAt(s.items[2], s.ZoneAt(2));
    EXPECT_EQ(s.completed, (std::vector<int>{2, 1}));
}

TEST(DragDrop, PlacingFromCodeIsSilentEvenWhenItFillsAGroup) {
    DropScene s({{"a", "A", 0, {300, 200}}, {"b", "B", 0, {600, 200}}},
                {{"ZoneA", "A", 0, {1000, 600}}, {"ZoneB", "B", 0, {1300, 600}}});
    s.items[0]->SnapToDropZone(s.zones[0], false);
    s.items[1]->SnapToDropZone(s.zones[1], false);
    // Longer than a glide, so a hook or event that came late would be in the log by now.
    s.d.w.Advance(0.5);
    EXPECT_TRUE(PlacedIn(s.items[1], s.zones[1]));
    EXPECT_TRUE(Near(s.items[1]->transform()->localPosition(), {0, 0, 0}));
    EXPECT_EQ(s.items[1]->currentMode(), DragItemBase::Mode::Big);
    EXPECT_TRUE(s.completed.empty());
    EXPECT_TRUE(s.log.empty());
}

TEST(DragDrop, TheGlideEndsAtTheZonePlusTheItemsOffsetWhicheverParentItGlidesIn) {
    for (const bool switchParent : {false, true}) {
        SCOPED_TRACE(switchParent);
        DropScene s({{"a", "A", 0, {300, 200}}}, {{"ZoneA", "A", 0, {1000, 600}}});
        LoggedDropItem* item = s.items[0];
        item->SetSwitchParentOnFit(switchParent);
        item->destinationOffset = {10, 5};
        // 40 across and 20 up is about 45 from the zone, well within the reach of 100.
        s.d.DragAndRelease(item, {1040, 620});
        EXPECT_EQ(item->transform()->parent() == s.zones[0]->transform(), switchParent);
        EXPECT_FALSE(item->InsideDropZone());
        // One frame short of the 18 of the glide: the item counts as inside only on arrival, even
        // if the zone has been its parent since the release.
        s.d.w.Step(17);
        EXPECT_FALSE(item->InsideDropZone());
        s.d.w.Step(1);
        // This holds in both runs, so an item that glided under another parent is moved into the
        // zone at the end.
        EXPECT_TRUE(PlacedIn(item, s.zones[0]));
        EXPECT_TRUE(Near(item->transform()->localPosition(), {10, 5, 0}));
    }
}

TEST(DragDrop, APlacedItemIgnoresTheFinger) {
    DropScene s({{"a", "A", 0, {300, 200}}}, {{"ZoneA", "A", 0, {1000, 600}}});
    LoggedDropItem* item = s.items[0];
    s.DropAt(item, {1000, 600});
    ASSERT_TRUE(item->InsideDropZone());
    EXPECT_FALSE(item->IsInteractalbe());
    // An attempt to drag the item out to where it began. It has to stay in the zone, at the same
    // position and under the same parent.
    s.DropAt(item, {300, 200});
    EXPECT_TRUE(PlacedIn(item, s.zones[0]));
    EXPECT_EQ(item->transform()->position(), Vector3(1000, 600, 0));
}

TEST(DragDrop, AnItemWithoutAManagerGoesBackWithALoggedError) {
    DragWorld d;
    HookLog log;
    LoggedDropItem* item = nullptr;
    // Only the item is built, so there is no manager to ask for a zone. The drop then has to end
    // like any miss, with the item back at its start rather than left at the finger.
    d.Build([&](GameObject& canvas) { item = MakeDropItem(&canvas, &log, "a", "A", 0, {300, 200}); });
    d.DragAndRelease(item, {800, 500});
    d.w.Advance(0.3);
    EXPECT_TRUE(d.w.logs().Contains(LogLevel::Error, "DragDropItem [a] has no manager"));
    EXPECT_EQ(item->misses, 1);
    EXPECT_TRUE(Near(item->transform()->position(), {300, 200, 0}));
}

}  // namespace
}  // namespace dragtest
