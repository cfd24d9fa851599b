/*
 * Checks when box colliders start and stop touching, through the notices their objects receive.
 * Box builds an object with a collider and a recorder, and each recorder appends a line to one
 * shared list. Stepping a frame runs the contact check, and StepEvents returns only what the steps
 * it ran have added. The expected lists therefore fix the order of notices across objects as well
 * as their number. Where no notice can tell, the tests read the count of contacts held by the
 * physics system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

using Events = std::vector<std::string>;

// Writes "<own object> enter|exit <other object>" for every notice it gets.
class Recorder : public Component, public ITriggerHandler {
  public:
    explicit Recorder(Events* events) : events_(events) {}
    void OnTriggerEnter2D(Collider2D* other) override {
        events_->push_back(name() + " enter " + other->name());
    }
    void OnTriggerExit2D(Collider2D* other) override {
        events_->push_back(name() + " exit " + other->name());
    }

  private:
    // Not owned. All recorders of a test share it, so it must outlive them.
    Events* events_;
};

class TriggerContactTest : public ::testing::Test {
  protected:
    // Later calls of Install on the same world give back the system already in place, which is how
    // the tests read its contact count.
    TriggerContactTest() { PhysicsSystem::Install(w.world()); }

    // The position is relative to the parent and is the centre of the box, as long as the collider
    // has no offset. The collider is a trigger unless a test changes that.
    GameObject* Box(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->transform()->SetLocalPosition(position);
        object->AddComponent<BoxCollider2D>(size);
        object->AddComponent<Recorder>(&events);
        return object;
    }
    // The events of the next frame alone.
    Events StepEvents(int frames = 1) {
        // Also drops what was recorded before the call, such as notices from setting up. With
        // several frames, the events of all of them are gathered.
        events.clear();
        w.Step(frames);
        return events;
    }

    Events events;  // outlives the world, whose teardown may still report exits
    farmtest::TestWorld w;
};

TEST_F(TriggerContactTest, EnterOnceWhileOverlappingAndExitOnceWhenApart) {
    GameObject* tool = Box("tool", {0, 0}, {100, 100});
    GameObject* area = Box("area", {300, 0}, {100, 100});
    EXPECT_TRUE(StepEvents().empty());

    // The centres are now 80 apart, less than the 50 + 50 of the two half widths, so the boxes
    // overlap by 20. At 300 they were clear of each other.
    area->transform()->SetLocalPosition({80, 0});
    EXPECT_EQ(StepEvents(), (Events{"tool enter area", "area enter tool"}));
    EXPECT_TRUE(StepEvents(10).empty()) << "staying in contact raises nothing";

    area->transform()->SetLocalPosition({60, 10});
    EXPECT_TRUE(StepEvents().empty()) << "moving inside the contact raises nothing";

    // Leaves the centres 260 apart, this time by moving the other box of the pair.
    tool->transform()->SetLocalPosition({-200, 0});
    EXPECT_EQ(StepEvents(), (Events{"tool exit area", "area exit tool"}));
    EXPECT_TRUE(StepEvents(5).empty());
    EXPECT_EQ(PhysicsSystem::Install(w.world()).contactCount(), 0u);
}

TEST_F(TriggerContactTest, ContactIsCheckedAfterLateUpdateOfTheSameFrame) {
    // A component that moves its object in LateUpdate: the contact must be seen in that frame.
    class MoveLate : public Component {
      protected:
        void LateUpdate() override { transform()->SetLocalPosition({50, 0}); }
    };
    Box("tool", {0, 0}, {100, 100});
    GameObject* area = Box("area", {500, 0}, {100, 100});
    w.Step();
    area->AddComponent<MoveLate>();  // its first LateUpdate runs in the next frame
    // A check made before LateUpdate would still find the area at x 500 and report the contact a
    // frame late.
    EXPECT_EQ(StepEvents(), (Events{"tool enter area", "area enter tool"}));
}

TEST_F(TriggerContactTest, TouchingEdgesOrCornersIsNoContact) {
    struct Case {
        const char* what;
        Vector2 position;
        bool contact;
    };
    // The half sizes add up to 100 on each axis, and a contact needs a distance below that on
    // both. At {99, 99} the boxes share a 1 x 1 corner; at {100, 100} they share only a point.
    const Case cases[] = {
        {"edges touch on the right", {100, 0}, false}, {"edges touch above", {0, 100}, false},
        {"corners touch", {100, 100}, false},          {"one unit of overlap", {99, 0}, true},
        {"overlap at a corner", {99, 99}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* a = Box("a", {0, 0}, {100, 100});
        GameObject* b = Box("b", c.position, {100, 100});
        EXPECT_EQ(!StepEvents().empty(), c.contact);
        Destroy(a);
        Destroy(b);
        // Carries out the destruction, so the next case starts with no boxes of this one.
        w.Step();
    }
}

TEST_F(TriggerContactTest, BoxFollowsRotationScaleAndOffset) {
    struct Case {
        const char* what;
        float rotation;
        Vector3 parentScale;
        Vector2 offset;
        Vector2 probe;  // position of a 10 x 10 probe box
        bool contact;
        // Has a default so that rows with an unturned probe can leave it out.
        float probeRotation = 0;
    };
    // The bar is 100 x 20 at the origin; its parent carries the scale.
    const Case cases[] = {
        {"flat bar misses a probe on the diagonal", 0, {1, 1, 1}, {}, {30, 30}, false},
        {"bar turned 45 degrees reaches it", 45, {1, 1, 1}, {}, {30, 30}, true},
        {"turned bar misses the other diagonal, inside its bounds", 45, {1, 1, 1}, {}, {30, -30}, false},
        {"bar turned 90 degrees reaches straight up", 90, {1, 1, 1}, {}, {0, 45}, true},
        {"unscaled bar ends before x 70", 0, {1, 1, 1}, {}, {70, 0}, false},
        {"parent scale 2 makes it reach x 70", 0, {2, 2, 1}, {}, {70, 0}, true},
        {"parent scale 2 also doubles the height", 0, {2, 2, 1}, {}, {0, 22}, true},
        {"offset moves the bar", 0, {1, 1, 1}, {100, 0}, {140, 0}, true},
        {"offset is scaled with the object", 0, {2, 2, 1}, {50, 0}, {190, 0}, true},
        {"offset turns with the object", 90, {1, 1, 1}, {100, 0}, {0, 140}, true},
        {"turned probe off the bar's corner, inside its bounds", 0, {1, 1, 1}, {}, {55, 15}, false, 45},
        {"turned probe over the bar's corner", 0, {1, 1, 1}, {}, {52, 12}, true, 45},
    };
    // With scale 2 an offset of 50 puts the bar's centre at 100 and its end at 200, so it covers
    // the probe at 190; with the offset unscaled it would end at 150. A probe turned by 45 degrees
    // reaches 7.07 along each axis. From {55, 15} the bar's corner at {50, 10} is 5 + 5 = 10 away,
    // too far, though the upright bounds overlap. From {52, 12} it is 2 + 2 = 4 away, a contact.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = GameObject::Create("holder");
        // The scale sits on the parent and the rotation on the bar, so the collider has to follow
        // the whole chain of transforms and not just its own object.
        holder->transform()->SetLocalScale(c.parentScale);
        GameObject* bar = Box("bar", {0, 0}, {100, 20}, holder->transform());
        bar->transform()->SetLocalRotation(c.rotation);
        bar->GetComponent<BoxCollider2D>()->offset = c.offset;
        GameObject* probe = Box("probe", c.probe, {10, 10});
        probe->transform()->SetLocalRotation(c.probeRotation);
        EXPECT_EQ(!StepEvents().empty(), c.contact);
        // Takes the bar with it, as the bar is a child of the holder.
        Destroy(holder);
        Destroy(probe);
        w.Step();
    }
}

TEST_F(TriggerContactTest, DisablingOrDeactivatingInContactRaisesExitOnBothSides) {
    GameObject* tool = Box("tool", {0, 0}, {100, 100});
    Box("area", {50, 0}, {100, 100});
    w.Step();
    auto* collider = tool->GetComponent<BoxCollider2D>();

    // Only the collider is switched off. The object and its recorder stay active, so both sides
    // hear the exit.
    collider->SetEnabled(false);
    EXPECT_EQ(StepEvents(), (Events{"tool exit area", "area exit tool"}));
    collider->SetEnabled(true);
    EXPECT_EQ(StepEvents(), (Events{"tool enter area", "area enter tool"}))
        << "re-enabling starts a new contact";

    tool->SetActive(false);
    EXPECT_EQ(StepEvents(), (Events{"tool exit area", "area exit tool"}))
        << "an inactive object hears its exit too";
    tool->SetActive(true);
    EXPECT_EQ(StepEvents(), (Events{"tool enter area", "area enter tool"}));
}

TEST_F(TriggerContactTest, AColliderThatAppearsAfterStillFramesIsSeenTheNextFrame) {
    Box("area", {0, 0}, {100, 100});
    EXPECT_TRUE(StepEvents(3).empty());
    Box("tool", {50, 0}, {100, 100});
    // The area comes first because it stands first in the hierarchy, although the tool is the
    // newcomer.
    EXPECT_EQ(StepEvents(), (Events{"area enter tool", "tool enter area"}));

    // Has a recorder but no collider at first, so nothing happens until one is added. At x -50 it
    // spans -100 to 0 and only touches the tool, which spans 0 to 100, so the area is its one
    // contact.
    GameObject* late = GameObject::Create("late");
    late->transform()->SetLocalPosition({-50, 0});
    late->AddComponent<Recorder>(&events);
    EXPECT_TRUE(StepEvents(3).empty());
    late->AddComponent<BoxCollider2D>(Vector2{100, 100});
    EXPECT_EQ(StepEvents(), (Events{"area enter late", "late enter area"}));
}

TEST_F(TriggerContactTest, DeactivatingAParentEndsTheContactsOfItsChildren) {
    GameObject* holder = GameObject::Create("holder");
    Box("tool", {0, 0}, {100, 100}, holder->transform());
    Box("area", {50, 0}, {100, 100});
    w.Step();
    // The tool itself is not switched off, only its parent. It still exists, so it hears its exit
    // as well.
    holder->SetActive(false);
    EXPECT_EQ(StepEvents(), (Events{"tool exit area", "area exit tool"}));
}

TEST_F(TriggerContactTest, DestroyedObjectEndsItsContactsOnTheSurvivorOnly) {
    GameObject* holder = GameObject::Create("holder");
    Box("tool", {0, 0}, {100, 100}, holder->transform());
    Box("area", {50, 0}, {100, 100});
    w.Step();

    Destroy(holder);  // the collider is on a child of the destroyed object
    // The destroyed side gets no notice, and the survivor can still read the name of the object it
    // lost.
    EXPECT_EQ(StepEvents(), (Events{"area exit tool"}));
    EXPECT_EQ(PhysicsSystem::Install(w.world()).contactCount(), 0u);
    EXPECT_TRUE(StepEvents(3).empty());
}

TEST_F(TriggerContactTest, DestroyedColliderAloneEndsItsContactsOnBothSides) {
    GameObject* tool = Box("tool", {0, 0}, {100, 100});
    Box("area", {50, 0}, {100, 100});
    w.Step();
    // The object and its recorder live on without the collider, so unlike after the end of the
    // whole object both sides are told.
    Destroy(tool->GetComponent<BoxCollider2D>());
    EXPECT_EQ(StepEvents(), (Events{"tool exit area", "area exit tool"}));
    EXPECT_TRUE(StepEvents(3).empty());
}

TEST_F(TriggerContactTest, BothSidesDestroyedTogetherHearNothing) {
    GameObject* tool = Box("tool", {0, 0}, {100, 100});
    GameObject* area = Box("area", {50, 0}, {100, 100});
    w.Step();
    Destroy(tool);
    Destroy(area);
    // With both ends gone there is no survivor left to tell.
    EXPECT_TRUE(StepEvents().empty());
}

TEST_F(TriggerContactTest, UnloadingASceneEndsItsContactsSilently) {
    // Runs when the scene is loaded and uses the fixture's Box, so these boxes write to the same
    // list as the others.
    SceneManager::Register("Field", [this](Scene&) {
        Box("tool", {0, 0}, {100, 100});
        Box("area", {50, 0}, {100, 100});
    });
    SceneManager::Register("Other", [](Scene&) {});
    w.LoadScene("Field");
    EXPECT_EQ(StepEvents(), (Events{"tool enter area", "area enter tool"}));
    // StepEvents leaves its events in the list. Without this, the enters would be taken for
    // notices of the unloading.
    events.clear();
    w.LoadScene("Other");
    // The message is built only on a failure, when the list has a first entry to read.
    EXPECT_TRUE(events.empty()) << events.front();
    EXPECT_EQ(PhysicsSystem::Install(w.world()).contactCount(), 0u);
}

TEST_F(TriggerContactTest, NoContactWithoutATriggerOrOnTheSameObject) {
    GameObject* a = Box("a", {0, 0}, {100, 100});
    GameObject* b = Box("b", {50, 0}, {100, 100});
    // Two solid colliders make no contact; at least one of the pair has to be a trigger.
    a->GetComponent<BoxCollider2D>()->isTrigger = false;
    b->GetComponent<BoxCollider2D>()->isTrigger = false;
    a->AddComponent<BoxCollider2D>(
        Vector2{100, 100});  // a second, trigger, collider on the same object as the first
    // The two colliders of a overlap completely, yet belong to one object and raise nothing
    // between them.
    EXPECT_EQ(StepEvents(), (Events{"a enter b", "b enter a"})) << "only the trigger on a touches b";

    b->GetComponent<BoxCollider2D>()->isTrigger = true;
    a->GetComponents<BoxCollider2D>()[1]->SetEnabled(false);
    // Contacts are kept for each pair of colliders, not of objects. The pair of a's second
    // collider with b ends, the pair of its first with b begins, and exits are reported before
    // enters.
    EXPECT_EQ(StepEvents(), (Events{"a exit b", "b exit a", "a enter b", "b enter a"}))
        << "the solid collider of a now meets the trigger of b";
}

TEST_F(TriggerContactTest, EventsFollowHierarchyOrder) {
    // Three mutually overlapping boxes, created so that creation order and hierarchy order differ.
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    Box("c", {0, 0}, {100, 100}, second->transform());
    Box("b", {10, 0}, {100, 100}, first->transform());
    Box("a", {20, 0}, {100, 100}, second->transform());
    // The hierarchy gives b, c, a, as b is under the first parent, while the boxes were made as c,
    // b, a. The pairs therefore come as b-c, b-a, c-a, and in each the earlier box is told first.
    EXPECT_EQ(StepEvents(),
              (Events{"b enter c", "c enter b", "b enter a", "a enter b", "c enter a", "a enter c"}));

    // The hierarchy now reads c, a, b. The exits must not follow it.
    first->transform()->SetAsLastSibling();
    first->SetActive(false);
    second->SetActive(false);
    EXPECT_EQ(StepEvents(), (Events{"b exit c", "c exit b", "b exit a", "a exit b", "c exit a", "a exit c"}))
        << "exits come in the order the contacts began";
}

TEST_F(TriggerContactTest, EveryHandlerOnTheObjectHearsEvenWhenDisabled) {
    GameObject* tool = Box("tool", {0, 0}, {100, 100});
    tool->AddComponent<Recorder>(&events)->SetEnabled(false);
    GameObject* plain = GameObject::Create("plain");  // a collider without handlers
    plain->AddComponent<BoxCollider2D>(Vector2{100, 100});
    // Both recorders write their object's name, so the lines are equal, and the disabled one is
    // heard too. The plain object has no handler and adds none.
    EXPECT_EQ(StepEvents(), (Events{"tool enter plain", "tool enter plain"}));
}

TEST_F(TriggerContactTest, ManyCollidersFindEveryOverlappingPair) {
    // A row of 200 boxes, each overlapping only its neighbours, checks the sweep does not drop pairs.
    constexpr int kCount = 200;
    // Neighbours are 15 apart in x and 5 in y, both under the box size of 20. The next box but one
    // is 30 away in x and clear.
    for (int i = 0; i < kCount; ++i) {
        GameObject* o = GameObject::Create("box" + std::to_string(i));
        o->transform()->SetLocalPosition({i * 15.f, (i % 2) * 5.f});
        o->AddComponent<BoxCollider2D>(Vector2{20, 20});
    }
    w.Step();
    // A row of 200 boxes has 199 neighbouring pairs. These boxes have no recorders, so the count
    // is read from the system.
    EXPECT_EQ(PhysicsSystem::Install(w.world()).contactCount(), static_cast<size_t>(kCount - 1));
}

}  // namespace
