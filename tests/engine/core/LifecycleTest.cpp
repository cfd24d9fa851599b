/*
 * Fixes the order in which components are woken, enabled, started, updated, disabled and
 * destroyed. Recorder components write each step they receive to a journal, and the tests compare
 * that journal with the expected sequence, often clearing it first to drop the setup steps. Awake
 * and OnEnable run at once on an active object, unless a template or scene is still being built;
 * Start waits for the next frame's step. Destruction happens at the end of a frame. The journal
 * must be declared before the world, because closing the world still runs steps that write to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "Recorder.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using namespace engine;
using farmtest::Recorder;
using farmtest::TestWorld;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Keeps the matching lines in journal order. The dot in front makes the match start at the step's
// name, so Update does not also pick up A.LateUpdate, while a frame suffix as in A.Start@3 still
// matches.
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& step) {
    std::vector<std::string> out;
    for (const auto& line : journal) {
        if (line.find("." + step) != std::string::npos) out.push_back(line);
    }
    return out;
}

TEST(Lifecycle, SceneObjectsAllAwakeBeforeAnyStartsAndStartIsTheFrameAfter) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    SceneManager::Register("Meadow", [&](Scene&) {
        GameObject* a = GameObject::Create("A");
        // With true as the last argument the recorder adds the frame number to each line, which is
        // how the test can tell the load frame from the start frame.
        a->AddComponent<Recorder>(journal, true);
        GameObject* b = GameObject::Create("B", a->transform());
        // B is a child of A, so the expected order follows the hierarchy: A, its child B, then the
        // next root C.
        b->AddComponent<Recorder>(journal, true);
        GameObject::Create("C")->AddComponent<Recorder>(journal, true);
    });
    w.Step();  // frame 1
    // This only requests the scene; the journal shows its objects waking in frame 2, during the
    // next step.
    SceneManager::LoadScene("Meadow");
    w.Step();  // frame 2: the load completes at the end of this frame
    EXPECT_THAT(journal, ElementsAre("A.Awake@2", "A.OnEnable@2", "B.Awake@2", "B.OnEnable@2", "C.Awake@2",
                                     "C.OnEnable@2"));
    journal.clear();
    w.Step();  // frame 3
    EXPECT_THAT(journal, ElementsAre("A.Start@3", "B.Start@3", "C.Start@3", "A.Update@3", "B.Update@3",
                                     "C.Update@3", "A.LateUpdate@3", "B.LateUpdate@3", "C.LateUpdate@3"));
}

TEST(Lifecycle, FieldsSetByARecipeAreVisibleInAwake) {
    TestWorld w;
    struct Seen : Component {
        int value = 0;
        // Starting at -1 tells an Awake that never ran apart from one that saw the default 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    // The value is assigned after AddComponent has returned, so the test passes only if Awake is
    // held back until the recipe has finished.
    const ObjectTemplate recipe{"Thing", false,
                                [](GameObject& root) { root.AddComponent<Seen>()->value = 7; }};
    GameObject* made = Instantiate(recipe);
    EXPECT_EQ(made->GetComponent<Seen>()->seenInAwake, 7);
}

TEST(Lifecycle, NestedTemplatesAwakeOnceWhenTheOuterBuildEnds) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    const ObjectTemplate inner{"Inner", false,
                               [&](GameObject& root) { root.AddComponent<Recorder>(journal); }};
    const ObjectTemplate outer{"Outer", false, [&](GameObject& root) {
                                   root.AddComponent<Recorder>(journal);
                                   Instantiate(inner, root.transform());
                                   // The inner Instantiate has returned by now, yet nothing may
                                   // have woken, because the outer build is still open.
                                   EXPECT_THAT(journal, IsEmpty());
                               }};
    Instantiate(outer);
    // Once the outer build ends, each object gets Awake and OnEnable together before its child
    // does.
    EXPECT_THAT(journal, ElementsAre("Outer.Awake", "Outer.OnEnable", "Inner.Awake", "Inner.OnEnable"));
}

TEST(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    GameObject* sleeper = GameObject::Create("S");
    // Switched off before the recorder is added, so that the recorder is never on an active object
    // until later.
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>(journal);
    w.Step();
    EXPECT_THAT(journal, IsEmpty());
    sleeper->SetActive(true);
    sleeper->SetActive(false);
    sleeper->SetActive(true);
    // Two activations give two OnEnable calls but a single Awake.
    EXPECT_THAT(journal, ElementsAre("S.Awake", "S.OnEnable", "S.OnDisable", "S.OnEnable"));
    journal.clear();
    w.Step();
    // Start is still owed after the switching on and off, and it runs once, in the next frame.
    EXPECT_THAT(Only(journal, "Start"), ElementsAre("S.Start"));
}

TEST(Lifecycle, DisabledComponentSkipsUpdateAndStartsWhenFirstEnabled) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    auto* recorder = GameObject::Create("R")->AddComponent<Recorder>(journal);
    recorder->SetEnabled(false);
    w.Step(2);
    // The recorder was enabled when added, so Awake and OnEnable came before the switch-off. Two
    // frames then pass without a Start or Update.
    EXPECT_THAT(journal, ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable"));
    journal.clear();
    recorder->SetEnabled(true);
    w.Step();
    // Start comes late, in the first frame after enabling, and Update follows in that same frame.
    EXPECT_THAT(journal, ElementsAre("R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"));
}

TEST(Lifecycle, DeactivatingAParentDisablesTheWholeSubtreeInHierarchyOrder) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>(journal);
    GameObject* child = GameObject::Create("K", parent->transform());
    child->AddComponent<Recorder>(journal);
    GameObject* off = GameObject::Create("Off", parent->transform());
    // This child was already off when its recorder was added, so the recorder was never enabled
    // and must not report an OnDisable.
    off->SetActive(false);
    off->AddComponent<Recorder>(journal);
    journal.clear();
    parent->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "K.OnDisable"));
    EXPECT_FALSE(child->activeInHierarchy());
    // Only the parent was switched off: the child keeps its own flag, while activeInHierarchy also
    // takes the parents into account.
    EXPECT_TRUE(child->activeSelf());
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenTestFalse) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    GameObject* parent = GameObject::Create("P");
    parent->AddComponent<Recorder>(journal);
    GameObject* child = GameObject::Create("K", parent->transform());
    auto* childRecorder = child->AddComponent<Recorder>(journal);
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> childRef = childRecorder;
    w.Step();
    journal.clear();

    struct Killer : Component {
        Ref<GameObject> victim;
        void Update() override {
            // A Ref tests false once its object is gone, so the check keeps a later frame from
            // destroying it again.
            if (victim) Destroy(victim.get());
        }
    };
    GameObject::Create("Killer")->AddComponent<Killer>()->victim = parent;
    w.Step();  // the killer starts and destroys in this frame
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Both victims still get their Update in the frame that destroys them, since removal waits for
    // the end of the frame.
    EXPECT_THAT(Only(journal, "Update"), ElementsAre("P.Update", "K.Update"));
    EXPECT_THAT(Only(journal, "OnDisable"), ElementsAre("P.OnDisable", "K.OnDisable"));
    // Destroying the parent takes the child along, and the parent's step comes first.
    EXPECT_THAT(Only(journal, "OnDestroy"), ElementsAre("P.OnDestroy", "K.OnDestroy"));
}

TEST(Lifecycle, DelayedDestroyWaitsItsTime) {
    TestWorld w;
    Ref<GameObject> doomed = GameObject::Create("Doomed");
    Destroy(doomed.get(), 0.5);
    // 0.5 s is 30 steps of a sixtieth of a second, so after 29 the object must still be there.
    w.Step(29);
    EXPECT_TRUE(doomed);
    w.Step();
    EXPECT_FALSE(doomed);
}

TEST(Lifecycle, DestroyingAComponentLeavesTheObject) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    GameObject* object = GameObject::Create("O");
    Ref<Recorder> recorder = object->AddComponent<Recorder>(journal);
    Destroy(recorder.get());
    Destroy(object->transform());  // refused: an object keeps its transform
    w.Step();
    EXPECT_FALSE(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(object->transform(), nullptr);
    // The refusal is reported as an error in the log; the call itself goes on without failing.
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Can't destroy the Transform"));
}

TEST(Lifecycle, PauseNoticeReachesActiveComponentsOnly) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld w;
    GameObject::Create("On")->AddComponent<Recorder>(journal);
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>(journal);
    off->SetActive(false);
    // Clearing drops the OnDisable that switching the object off has just written.
    journal.clear();
    w.world().SendApplicationPause(true);
    w.world().SendApplicationPause(false);
    EXPECT_THAT(journal, ElementsAre("On.Pause", "On.Resume"));
}

TEST(Lifecycle, QuitRunsDestroyStepsOfEverything) {
    std::vector<std::string> journal;
    {
        // The inner scope ends the world while the journal is still alive to be read.
        TestWorld w;
        GameObject::Create("Last")->AddComponent<Recorder>(journal);
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("Last.OnDisable", "Last.OnDestroy"));
}

}  // namespace

namespace {

// Three started objects A, B, C in a row; after some still frames one change, then two frames.
struct Change {
    const char* what;
    std::function<void(GameObject& a, GameObject& b, GameObject& c, std::vector<std::string>& journal)> make;
    // Kept apart from the later list because a destroyed object still updates in the frame that
    // removes it.
    std::vector<std::string> updatesNext;   // the frame after the change
    std::vector<std::string> updatesLater;  // and the one after it, when the destroyed are gone
};

TEST(Lifecycle, TheFrameAfterAStillStretchSeesEveryChangeOfWhoUpdates) {
    const std::vector<std::string> all = {"A.Update", "B.Update", "C.Update"};
    const std::vector<std::string> notB = {"A.Update", "C.Update"};
    // Parents come before children, so moving B under C gives A, C, B. An added component starts
    // and updates in the very next frame, hence A twice. A destroyed object updates once more
    // before it is gone, while a destroyed component is missing from the next frame on.
    const std::vector<Change> changes = {
        {"component switched off",
         [](GameObject&, GameObject& b, GameObject&, auto&) {
             b.GetComponent<Recorder>()->SetEnabled(false);
         },
         notB, notB},
        {"object switched off", [](GameObject&, GameObject& b, GameObject&, auto&) { b.SetActive(false); },
         notB, notB},
        {"object switched off and on",
         [](GameObject&, GameObject& b, GameObject&, auto&) {
             b.SetActive(false);
             b.SetActive(true);
         },
         all, all},
        {"sibling order",
         [](GameObject&, GameObject&, GameObject& c, auto&) { c.transform()->SetSiblingIndex(0); },
         {"C.Update", "A.Update", "B.Update"},
         {"C.Update", "A.Update", "B.Update"}},
        {"new parent",
         [](GameObject&, GameObject& b, GameObject& c, auto&) { b.transform()->SetParent(c.transform()); },
         {"A.Update", "C.Update", "B.Update"},
         {"A.Update", "C.Update", "B.Update"}},
        {"component added",
         [](GameObject& a, GameObject&, GameObject&, auto& journal) { a.AddComponent<Recorder>(journal); },
         {"A.Update", "A.Update", "B.Update", "C.Update"},
         {"A.Update", "A.Update", "B.Update", "C.Update"}},
        {"object destroyed", [](GameObject&, GameObject& b, GameObject&, auto&) { Destroy(&b); }, all, notB},
        {"component destroyed",
         [](GameObject& a, GameObject&, GameObject&, auto&) { Destroy(a.GetComponent<Recorder>()); },
         {"B.Update", "C.Update"},
         {"B.Update", "C.Update"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
        // A new world for each change keeps one change from affecting the next.
        TestWorld w;
        GameObject* a = GameObject::Create("A");
        GameObject* b = GameObject::Create("B");
        GameObject* c = GameObject::Create("C");
        for (GameObject* o : {a, b, c}) o->AddComponent<Recorder>(journal);
        // Gets Start out of the way and lets frames pass with no change in who updates, so that a
        // list kept from those frames would show up as a wrong order below.
        w.Step(3);
        journal.clear();
        change.make(*a, *b, *c, journal);
        w.Step();
        EXPECT_THAT(Only(journal, "Update"), ::testing::ElementsAreArray(change.updatesNext));
        journal.clear();
        // The second frame shows that the change lasts and that destroyed objects have dropped
        // out.
        w.Step();
        EXPECT_THAT(Only(journal, "Update"), ::testing::ElementsAreArray(change.updatesLater));
    }
}

}  // namespace
