/*
 * Tests how planks are dealt to the gaps of three bridges, first as plain data and then through
 * the manager. The PlankDeal tests call DealPlanks with shuffled or impossible part lists and
 * check each deal it returns with ExpectGoodDeal. The Deal fixture builds gaps, planks and bridges
 * as objects in a test world, lets RandomizeGroups place them, and reads the outcome back from the
 * object tree. Both rest on the same ids: a design name followed by "-a" or "-b".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "minigames/passbridge/PassBridgeDeal.h"
#include "minigames/passbridge/PassBridgeDragDropItem.h"
#include "minigames/passbridge/PassBridgeDragDropManager.h"
#include "minigames/passbridge/PassBridgeDropZone.h"

namespace trooptest {
namespace {

using PassBridge::BridgePartType;
using PassBridge::BridgeSide;
using PassBridge::DealPart;
using PassBridge::PlankDeal;

// None of these names is contained in another, so any four of them may share a bridge. Keep that
// true when adding one.
const std::vector<std::string> kDesigns{"red", "blue", "green", "yellow", "purple", "orange", "pink", "wood"};

// Two parts for each design, so {"red", "blue"} gives red-a, red-b, blue-a, blue-b. The tests use
// it for gaps and planks alike, which gives each gap a plank of the same id.
std::vector<DealPart> Parts(const std::vector<std::string>& designs) {
    std::vector<DealPart> parts;
    for (const std::string& design : designs) {
        parts.push_back({design + "-a", BridgePartType::A});
        parts.push_back({design + "-b", BridgePartType::B});
    }
    return parts;
}

// Cuts off the two-character suffix: "pink-a" becomes "pink". A longer suffix in Parts would break
// this.
std::string Design(const std::string& id) {
    return id.substr(0, id.size() - 2);
}

// Every bridge: A, B, B, A from left to right, four designs none inside another, each gap with the
// plank of its ID, no zone or plank twice.
void ExpectGoodDeal(const PlankDeal& deal, const std::vector<DealPart>& zones,
                    const std::vector<DealPart>& planks, int bridges) {
    // Fatal, because the loops below index up to 4 * bridges - 1.
    ASSERT_EQ(deal.gaps.size(), static_cast<size_t>(4 * bridges));
    std::set<int> zonesUsed, planksUsed;
    for (int bridge = 0; bridge < bridges; ++bridge) {
        std::vector<std::string> designs;
        for (int i = 0; i < 4; ++i) {
            // Gaps lie in one flat list, four to a bridge from left to right: bridge 1 has entries
            // 4 to 7, of which 4 and 5 are on its left side.
            const PlankDeal::Gap& gap = deal.gaps[4 * bridge + i];
            EXPECT_EQ(gap.bridge, bridge);
            EXPECT_EQ(gap.side, i < 2 ? BridgeSide::Left : BridgeSide::Right);
            EXPECT_EQ(zones[gap.zone].type, (i == 0 || i == 3) ? BridgePartType::A : BridgePartType::B);
            EXPECT_EQ(planks[gap.plank].id, zones[gap.zone].id);
            // insert reports false for an index that is already in the set, which exposes a zone
            // used twice, even on different bridges.
            EXPECT_TRUE(zonesUsed.insert(gap.zone).second);
            EXPECT_TRUE(planksUsed.insert(gap.plank).second);
            designs.push_back(Design(zones[gap.zone].id));
        }
        // Comparing addresses skips only an entry against itself, so the same design dealt twice
        // to a bridge still fails. Each pair is tried both ways round, since "redwood" contains
        // "red" but not the reverse.
        for (const std::string& a : designs)
            for (const std::string& b : designs)
                if (&a != &b)
                    EXPECT_EQ(a.find(b), std::string::npos) << a << " and " << b << " on one bridge";
    }
}

// Shuffles as the manager does and deals; the number of shuffles that found no deal.
int DealShuffled(const std::vector<std::string>& designs, unsigned shuffles) {
    const std::vector<DealPart> zones = Parts(designs), planks = Parts(designs);
    int failures = 0;
    for (unsigned seed = 1; seed <= shuffles; ++seed) {
        // One generator per seed shuffles first the zones and then the planks, so a seed from a
        // failure trace brings back the same order with the same standard library.
        std::mt19937 random(seed);
        std::vector<DealPart> shuffledZones = zones, shuffledPlanks = planks;
        std::shuffle(shuffledZones.begin(), shuffledZones.end(), random);
        std::shuffle(shuffledPlanks.begin(), shuffledPlanks.end(), random);
        const auto deal = PassBridge::DealPlanks(shuffledZones, shuffledPlanks, 3);
        // Finding no deal is counted, not failed, because one caller expects some of these and the
        // other expects none.
        if (!deal) {
            ++failures;
            continue;
        }
        SCOPED_TRACE(seed);
        ExpectGoodDeal(*deal, shuffledZones, shuffledPlanks, 3);
    }
    return failures;
}

// Six designs give twelve parts for twelve gaps, with nothing to spare. Suppose bridge 0 takes A
// of red and blue with B of green and yellow, and bridge 1 takes A of green and yellow with B of
// red and blue. Then only purple and orange are left, two designs where the last bridge needs
// four.
TEST(PlankDeal, EveryDealIsGoodAndTheSceneNeedsNoSecondShuffle) {
    // With the fewest designs three bridges can take, the deal in shuffled order sometimes leaves
    // the last bridge short, and the manager shuffles again; the scene's eight designs always deal.
    EXPECT_GT(DealShuffled({"red", "blue", "green", "yellow", "purple", "orange"}, 3000), 0);
    // Eight designs give sixteen parts. After two bridges four A and four B parts remain, twice
    // what the last one needs.
    EXPECT_EQ(DealShuffled(kDesigns, 3000), 0);
}

TEST(PlankDeal, RefusesWhatCannotBeDealt) {
    struct Case {
        const char* what;
        std::vector<DealPart> zones, planks;
        int bridges;
    };
    // Six parts would be enough for four gaps, but a bridge needs four different designs and here
    // are three.
    const std::vector<DealPart> three = Parts({"red", "blue", "green"});
    std::vector<DealPart> missingPlank = Parts({"red", "blue", "green", "pink"});
    // Takes away one plank while its gap stays. The case expects a refusal even though red-a,
    // blue-a, green-b and pink-b still have planks and would fill one bridge.
    std::erase_if(missingPlank, [](const DealPart& plank) { return plank.id == "pink-a"; });
    const Case cases[] = {
        {"too few designs for a bridge", three, three, 1},
        {"a gap without its plank", Parts({"red", "blue", "green", "pink"}), missingPlank, 1},
        {"a design inside another", Parts({"red", "redwood", "green"}), Parts({"red", "redwood", "green"}),
         1},
        {"three bridges from two bridges' planks", Parts({"red", "blue", "green", "pink"}),
         Parts({"red", "blue", "green", "pink"}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(PassBridge::DealPlanks(c.zones, c.planks, c.bridges).has_value());
    }
    // The counterpart to the refusals: four designs with all their planks do make one bridge, so
    // DealPlanks does not simply refuse everything.
    const auto deal = PassBridge::DealPlanks(Parts({"red", "blue", "green", "pink"}),
                                             Parts({"red", "blue", "green", "pink"}), 1);
    ASSERT_TRUE(deal.has_value());
}

// The manager with the scene's gaps and planks, as plain objects.
class Deal : public ::testing::Test {
  protected:
    void Build(uint64_t seed) {
        // Without the reset, make_unique would construct the new world before the assignment
        // destroys the old one.
        world.reset();  // one world at a time
        world = std::make_unique<farmtest::TestWorld>(engine::WorldOptions{true, seed, 1920, 1080});
        engine::GameObject* root = engine::GameObject::CreateUI("Root");
        std::vector<engine::Transform*> bridges;
        for (int g = 0; g < 3; ++g)
            bridges.push_back(engine::GameObject::CreateUI("Bridge", root->transform())->transform());
        std::vector<RiloCore::ZoneBase*> zones;
        std::vector<RiloCore::GroupedDragItemBase*> planks;
        // Sixteen gaps and sixteen planks for twelve places. All of them start under the root, so
        // whatever is later found under a bridge was put there by the manager.
        for (const DealPart& part : Parts(kDesigns)) {
            engine::GameObject* zoneObject =
                engine::GameObject::CreateUI("Gap " + part.id, root->transform());
            engine::GameObject* picture = engine::GameObject::CreateUI("Picture", zoneObject->transform());
            picture->AddComponent<engine::ui::Image>();
            auto* zone = zoneObject->AddComponent<PassBridge::PassBridgeDropZone>();
            zone->SetID(part.id);
            zone->SetType(part.type);
            zone->SetImage(picture);
            // A parts go to the outer places and B parts to the inner ones. The left and right
            // positions are then -360, -75, 75 and 360, which read from left to right as A, B, B,
            // A.
            const float x = part.type == BridgePartType::A ? 360 : 75;
            zone->SetPositions({-x, -55}, {x, -55});
            zones.push_back(zone);
            auto* plank = engine::GameObject::CreateUI("Plank " + part.id, root->transform())
                              ->AddComponent<PassBridge::PassBridgeDragDropItem>();
            plank->SetID(part.id);
            plank->SetType(part.type);
            planks.push_back(plank);
        }
        manager =
            engine::GameObject::Create("Manager")->AddComponent<PassBridge::PassBridgeDragDropManager>();
        manager->SetZones(zones);
        manager->SetItems(planks);
        manager->SetBridges(bridges);
        // The local vector hides the member of the same name, hence the this.
        this->bridges = bridges;
    }

    std::unique_ptr<farmtest::TestWorld> world;
    // Lives in the current world, like the bridges below; Build replaces them all.
    PassBridge::PassBridgeDragDropManager* manager = nullptr;
    std::vector<engine::Transform*> bridges;
};

TEST_F(Deal, EveryBridgeGetsItsFourPlanksForEverySeed) {
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Build(seed);
        ASSERT_TRUE(manager->RandomizeGroups());
        std::map<std::string, int> plankGroups;
        // Ids are unique among the planks, so the map holds one entry for each of the sixteen.
        for (const auto& item : manager->items()) plankGroups[item->ID()] = item->Group();
        for (int g = 0; g < 3; ++g) {
            std::vector<PassBridge::PassBridgeDropZone*> gaps;
            for (int c = 0; c < bridges[g]->childCount(); ++c)
                gaps.push_back(
                    bridges[g]->GetChild(c)->gameObject()->GetComponent<PassBridge::PassBridgeDropZone>());
            ASSERT_EQ(gaps.size(), 4u);
            // The order of the children need not be the order on screen, so the gaps are sorted by
            // x before their places are checked.
            std::sort(gaps.begin(), gaps.end(), [](auto* a, auto* b) {
                return a->rectTransform()->anchoredPosition.x < b->rectTransform()->anchoredPosition.x;
            });
            std::set<std::string> designs;
            for (int i = 0; i < 4; ++i) {
                const bool right = i >= 2;
                EXPECT_EQ(gaps[i]->MyType(), (i == 0 || i == 3) ? BridgePartType::A : BridgePartType::B);
                EXPECT_EQ(gaps[i]->Group(), g);
                EXPECT_EQ(plankGroups[gaps[i]->ID()], g) << "the plank of " << gaps[i]->ID();
                EXPECT_EQ(gaps[i]->image()->transform()->localScale().x < 0, right)
                    << "mirrored on the right";
                designs.insert(Design(gaps[i]->ID()));
            }
            // A design that came twice would collapse in the set and leave fewer than four.
            EXPECT_EQ(designs.size(), 4u);
        }
        // Sixteen planks less three bridges of four leaves four, which must carry the group for
        // unused ones.
        size_t unused = 0;
        for (const auto& [id, group] : plankGroups)
            unused += group == RiloCore::DragManagerBase::NOT_USED_GROUP;
        EXPECT_EQ(unused, 4u);
        EXPECT_EQ(world->logs().Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace
}  // namespace trooptest
