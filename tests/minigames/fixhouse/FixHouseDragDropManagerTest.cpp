/*
 * Checks how ten house parts are dealt into stages, and what happens from the release of a part
 * over its hole until the hammer is gone. House builds the scene; part i and hole i share an id,
 * and the tests rely on both vectors keeping the same order. The first test reads the state right
 * after the deal for eight seeds. The second moves the clock on phase by phase, so its checks
 * depend on the order they stand in.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "drag/DragScene.h"
#include "engine/core/Random.h"
#include "minigames/fixhouse/FixHouseDragDropItem.h"
#include "minigames/fixhouse/FixHouseDragDropManager.h"
#include "minigames/fixhouse/FixHouseDropZone.h"
#include "minigames/fixhouse/FixHouseFixEffect.h"

namespace {

using namespace dragtest;
using FixHouse::FixHouseDragDropItem;
using FixHouse::FixHouseDragDropManager;
using FixHouse::FixHouseDropZone;
using FixHouse::FixHouseFixEffect;

// Makes ShowOnlyItemsOfGroup public, so a test can switch to a later stage without fitting the
// parts of the one before.
class TestManager : public FixHouseDragDropManager {
  public:
    using FixHouseDragDropManager::ShowOnlyItemsOfGroup;
};

// Fills each new effect object for the template below: a hammer made as its child, and nothing for
// the second part.
void BuildEffect(GameObject& root) {
    root.AddComponent<FixHouseFixEffect>()->SetParts(GameObject::CreateUI("Hammer", root.transform()),
                                                     nullptr);
}

// Ten parts in a row and their holes on a wall; the holes of the even parts keep active.
struct House {
    DragWorld d;
    std::vector<FixHouseDragDropItem*> parts;
    std::vector<FixHouseDropZone*> holes;
    TestManager* manager = nullptr;
    GameObject* effects = nullptr;

    explicit House(uint64_t seed) {
        for (const char* clip : {FixHouseFixEffect::SOUND, FixHouseDragDropItem::PICK_UP_SOUND, "Knock"})
            DragWorld::AddClip(clip);
        AudioSimultaneousConfigCollection knock;
        // The fit event gets a single clip, so a fitted part has just one sound to choose.
        knock.simultaneousConfigs.push_back({{{"Knock", 1.0f, 1.0f}}});
        SoundManager::instance()->AddAudioEvents({{FixHouseDragDropItem::FIT_EVENT, knock}});
        // The seed is set before the scene is built, so the same seed deals the same parts.
        Random::InitState(seed);
        d.Build([&](GameObject& canvas) {
            GameObject* wall = GameObject::CreateUI("Wall", canvas.transform());
            PlaceAt(wall, {1024, 600}, {2000, 600});
            effects = GameObject::CreateUI("Effects", canvas.transform());
            GameObject* row = GameObject::CreateUI("Row", canvas.transform());
            PlaceAt(row, {1024, 120}, {2000, 200});
            for (int i = 0; i < 10; ++i) {
                const std::string id = "part" + std::to_string(i);
                GameObject* holeObject = GameObject::CreateUI("Hole " + id, wall->transform());
                // The x values run from 100 to 100 + 190 * 9 = 1810, which leaves 90 units between
                // neighbours that are 100 wide.
                PlaceAt(holeObject, {100.0f + 190 * i, 300}, {100, 100});
                auto* hole = holeObject->AddComponent<FixHouseDropZone>();
                hole->SetID(id);
                hole->SetKeepActive(i % 2 == 0);
                hole->SetImage(MakePicture("Picture", holeObject, {100, 100}, false));
                holes.push_back(hole);
                auto* part =
                    MakeItem<FixHouseDragDropItem>(row, "Part " + id, {100.0f + 190 * i, 100}, false);
                part->SetID(id);
                parts.push_back(part);
            }
            manager = canvas.AddComponent<TestManager>();
            manager->SetPanel(row->AddComponent<DragItemsPanel>());
            manager->SetZones({holes.begin(), holes.end()});
            manager->SetItems({parts.begin(), parts.end()});
            // Effects are created under the effects object, so its child count tells how many
            // hammers there are at the moment.
            manager->SetFixEffect(
                std::make_shared<const ObjectTemplate>(ObjectTemplate{"FixEffect", true, BuildEffect}),
                effects->transform());
        });
    }
};

TEST(FixHouseDragDropManager, DealsThreePartsAStageAndMendsOrHidesTheRest) {
    std::set<std::set<std::string>> firstStages;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        House h(seed);
        std::map<int, int> perGroup;
        std::set<std::string> firstStage;
        for (size_t i = 0; i < h.parts.size(); ++i) {
            FixHouseDragDropItem* part = h.parts[i];
            FixHouseDropZone* hole = h.holes[i];
            ++perGroup[part->Group()];
            EXPECT_EQ(hole->Group(), part->Group());
            if (part->Group() == 0) firstStage.insert(part->ID());
            // On offer now are the parts of the first stage only.
            EXPECT_EQ(part->gameObject()->activeSelf(), part->Group() == 0 || part->InsideDropZone());
            // Three cases follow: a part dealt to a stage waits outside its open hole, an unused
            // part with a lasting hole already sits in it, and any other unused part is hidden
            // together with its hole.
            if (part->Group() != DragManagerBase::NOT_USED_GROUP) {
                EXPECT_TRUE(hole->gameObject()->activeSelf());
                EXPECT_FALSE(part->IsAlreadyUsed());
            } else if (hole->KeepActive()) {
                // Shown mended, never offered.
                EXPECT_TRUE(part->InsideDropZone());
                EXPECT_EQ(hole->ContainsItem(), part);
                EXPECT_EQ(part->transform()->parent(), hole->transform());
                EXPECT_TRUE(hole->gameObject()->activeSelf());
            } else {
                // The activity check above already demands that this part is inactive, as it has
                // no stage and is in no hole.
                EXPECT_FALSE(part->InsideDropZone());
                EXPECT_FALSE(hole->gameObject()->activeSelf());
            }
        }
        // Ten parts split 4, 3, 3: the fourth part of one list is not played.
        EXPECT_EQ(perGroup, (std::map<int, int>{{-1, 1}, {0, 3}, {1, 3}, {2, 3}}));
        firstStages.insert(firstStage);
        // The second stage is called up directly. Parts already sitting in their holes are left
        // out of the check below, since they do not wait for a stage.
        h.manager->ShowOnlyItemsOfGroup(1);
        for (FixHouseDragDropItem* part : h.parts) {
            if (!part->InsideDropZone()) EXPECT_EQ(part->gameObject()->activeSelf(), part->Group() == 1);
        }
    }
    // Eight seeds must give at least five different first stages: a few may repeat, but a deal
    // that ignores the seed gives one and fails.
    EXPECT_GT(firstStages.size(), 4u);
}

TEST(FixHouseDragDropManager, AFittedPartDropsIntoItsHoleUnderAHammerThatGoesAgain) {
    House h(3);
    FixHouseDragDropItem* part = nullptr;
    FixHouseDropZone* hole = nullptr;
    // Looks for a first-stage part whose hole does not keep active, because the hole is expected
    // to vanish later on. The last match wins, and the assertion after the loop stops the test if
    // this seed deals none.
    for (size_t i = 0; i < h.parts.size(); ++i) {
        if (h.parts[i]->Group() != 0 || h.holes[i]->KeepActive()) continue;
        part = h.parts[i];
        hole = h.holes[i];
    }
    ASSERT_NE(part, nullptr);
    // No stage has the number -1, so this value shows that the action has not been called.
    int completed = -1;
    h.manager->OnGroupCompletedAction.Add([&](int group) { completed = group; });
    h.d.DragAndRelease(part, hole->transform()->position().xy());
    EXPECT_EQ(h.d.SoundEvents(FixHouseDragDropItem::FIT_EVENT), 1u);

    // The glide ends 50 units above the hole; the drop into it takes 0.1 s more.
    h.d.w.Advance(DragItemBase::RETURN_DURATION);
    ASSERT_TRUE(part->InsideDropZone());
    // The part is already a child of the hole here, so its local position is measured from the
    // hole. The hole itself must stay visible until the drop has ended.
    EXPECT_TRUE(Near(part->transform()->localPosition(), {0, FixHouseDragDropItem::DROP_HEIGHT, 0}, 1));
    EXPECT_TRUE(hole->gameObject()->activeSelf());
    // Two frames on top of the drop time let the last step of the movement and the hiding of the
    // hole take place.
    h.d.w.Advance(FixHouseDragDropItem::FIT_DURATION + 2.0 / 60);
    EXPECT_TRUE(Near(part->transform()->localPosition(), {0, 0, 0}));
    EXPECT_FALSE(hole->gameObject()->activeSelf());
    ASSERT_EQ(h.effects->transform()->childCount(), 1);
    EXPECT_TRUE(Near(h.effects->transform()->GetChild(0)->position(), hole->transform()->position()));
    EXPECT_EQ(completed, -1);  // two more parts to go in this stage

    h.d.w.Step();
    const auto sounds = h.d.w.trace().Filter("sound");
    ASSERT_FALSE(sounds.empty());
    // The last clip started has to be the hammer's, which puts it after the pick-up and fit
    // sounds.
    EXPECT_EQ(sounds.back()["clip"], Json(FixHouseFixEffect::SOUND));
    EXPECT_NEAR(sounds.back()["pitch"].AsDouble(), FixHouseFixEffect::SOUND_PITCH, 1e-6);
    // The hammer's sound is stopped once its time is up, while the effect object stays for
    // LINGER_DURATION before it is removed.
    h.d.w.Advance(FixHouseFixEffect::HAMMER_DURATION);
    EXPECT_EQ(h.d.w.trace().Filter("sound_stop").size(), 1u);
    h.d.w.Advance(FixHouseFixEffect::LINGER_DURATION + 0.1);
    EXPECT_EQ(h.effects->transform()->childCount(), 0);
    EXPECT_EQ(h.d.w.logs().Count(LogLevel::Error), 0u);
}

}  // namespace
