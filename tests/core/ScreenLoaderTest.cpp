/*
 * Drives ScreenLoader through slides and swaps between small test scenes and checks direction,
 * timing, ownership and failures. A move loads the target scene while the old canvas is kept, then
 * slides or swaps the screens, and finally destroys the old canvas and reports the end. RecordMove
 * runs a request and gathers what the start and end callbacks saw; other tests step the world by
 * hand to look at single frames. By build index the scenes are Splash 0, Home 1, Select 2 and
 * Puzzle 3, and a LoaderWorld without an argument starts in Home. Only one move runs at a time, so
 * a test has to let a move finish before asking for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LoaderScenes.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

using namespace RiloCore;
using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using loadertest::Listening;
using loadertest::LoaderWorld;
using loadertest::MoveRecord;
using loadertest::RecordMove;
using loadertest::ScreenUnder;
using loadertest::ScreenWidthOf;

namespace {

// Moves by index ignore the direction passed and compare the target's index with the current one:
// higher comes in from the right, lower from the left. Moves by name do the opposite and obey the
// caller, whatever the indices are.
TEST(ScreenLoader, SlideDirectionFollowsBuildIndicesAndOtherwiseTheCaller) {
    struct Case {
        const char* what;
        std::function<void(ScreenLoader&)> move;
        std::string target;
        float fromTheRight;  // +1: the new screen comes in from the right, the old leaves left
    };
    const std::vector<Case> cases{
        {"lower index, Right passed",
         [](ScreenLoader& l) { l.MoveToSceneInternal(1, 0.5, ScreenTransition::Slide, nullptr); }, "Home",
         -1},
        {"higher index, Left passed",
         [](ScreenLoader& l) {
             l.MoveToSceneInternal(3, 0.5, ScreenTransition::Slide, nullptr, ScreenTransitionDirection::Left);
         },
         "Puzzle", 1},
        {"lower index", [](ScreenLoader& l) { l.MoveToScene(0, 0.5, ScreenTransition::Slide); }, "Splash",
         -1},
        {"higher index", [](ScreenLoader& l) { l.MoveToScene(3, 0.5, ScreenTransition::Slide); }, "Puzzle",
         1},
        {"by name to a higher index, Left passed",
         [](ScreenLoader& l) {
             l.MoveToScene("Puzzle", ScreenTransitionDirection::Left, 0.5, ScreenTransition::Slide);
         },
         "Puzzle", -1},
        {"by name to a lower index, Right passed",
         [](ScreenLoader& l) {
             l.MoveToScene("Home", ScreenTransitionDirection::Right, 0.5, ScreenTransition::Slide);
         },
         "Home", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Select has index 2, so there are scenes on both sides of it to move to.
        LoaderWorld w("Select");
        const MoveRecord move = RecordMove(w, [&] { c.move(*w.loader); });
        // Stops here if a callback was missed, since the recorded positions below would then mean
        // nothing.
        ASSERT_TRUE(move.started && move.ended);
        EXPECT_EQ(w.activeScene(), c.target);
        // Each screen travels its own width. Going to Home from Select, the factor is -1: the new
        // screen starts one Home width to the left, and the old one ends one Select width to the
        // right.
        EXPECT_FLOAT_EQ(move.newStartX, c.fromTheRight * ScreenWidthOf(c.target));
        EXPECT_FLOAT_EQ(move.oldEndX, -c.fromTheRight * ScreenWidthOf("Select"));
    }
}

TEST(ScreenLoader, AMoveRequestedDuringAMoveIsDropped) {
    LoaderWorld w;
    w.loader->MoveToScene(2, 0.5, ScreenTransition::Slide);
    w.loader->MoveToScene(3, 0.5, ScreenTransition::Slide);  // the second tap of the same frame
    w.loader->MoveToScene("Splash", ScreenTransitionDirection::Left);
    EXPECT_TRUE(w.loader->IsLoadingScreen());
    w.Advance(0.2);  // mid-slide
    ASSERT_TRUE(w.loader->IsLoadingScreen());
    // A request in the middle of the slide must be dropped just like those made before the load
    // had finished.
    w.loader->MoveToScene(3, 0.5, ScreenTransition::Slide);
    w.StepUntilIdle();
    // Extra frames give a move that was wrongly queued the time to show itself in loadedScenes.
    w.Step(5);
    EXPECT_EQ(w.loadedScenes(), std::vector<std::string>{"Select"});
    EXPECT_EQ(w.activeScene(), "Select");
    // Dropping a request is normal behaviour, for instance on a double tap, so nothing is logged.
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST(ScreenLoader, SlideEasesOutBothScreensOverItsDuration) {
    LoaderWorld w;
    // These handles turn false once their object is destroyed, which the last check of the test
    // relies on.
    Ref<engine::RectTransform> oldScreen, newScreen;
    // -1 means that the slide has not started. The wait below also stops at frame 100, so a start
    // that never comes ends in the assertion and not in an endless loop.
    int64_t startFrame = -1;
    // The lambda writes to the locals above by reference. The listener is declared after them and
    // is therefore destroyed before them.
    Listening onStart(ScreenLoader::OnStartLoadingScreenCallback, [&](GameObject*) {
        oldScreen = ScreenUnder(w.loader->currentCanvas.get());
        newScreen = ScreenUnder(w.loader->nextCanvas.get());
        startFrame = engine::Time::frameCount();
    });
    w.loader->MoveToScene(2, 0.5, ScreenTransition::Slide);
    while (startFrame < 0 && engine::Time::frameCount() < 100) w.Step();
    ASSERT_TRUE(oldScreen && newScreen);
    EXPECT_EQ(oldScreen->name(), "HomeScreen");
    EXPECT_EQ(newScreen->name(), "SelectScreen");
    // The new screen waits one width of its own to the right, 1400, while the old one has not
    // moved yet.
    EXPECT_FLOAT_EQ(newScreen->localPosition().x, 1400);
    EXPECT_FLOAT_EQ(oldScreen->localPosition().x, 0);

    // The slide of 0.5 s takes 30 frames, so 15 of them are the halfway point.
    w.Step(15);  // half of the 0.5 s
    const float eased = engine::EaseValue(engine::Ease::OutExpo, 0.5f);
    // Both screens share one eased progress but cover different distances in the same time, 1400
    // for the new and 1000 for the old.
    EXPECT_NEAR(newScreen->localPosition().x, 1400 * (1 - eased), 0.5);
    EXPECT_NEAR(oldScreen->localPosition().x, -1000 * eased, 0.5);
    EXPECT_FLOAT_EQ(newScreen->localPosition().y, 0);

    // 15 + 14 = 29 frames: the slide must still be running, so that the next Step proves it ends
    // on exactly the 30th.
    w.Step(14);
    EXPECT_TRUE(w.loader->IsLoadingScreen()) << "one frame before the end";
    EXPECT_GT(newScreen->localPosition().x, 0);
    w.Step();
    EXPECT_FALSE(w.loader->IsLoadingScreen());
    EXPECT_EQ(engine::Time::frameCount() - startFrame, 30);
    EXPECT_FLOAT_EQ(newScreen->localPosition().x, 0);
    EXPECT_FALSE(oldScreen) << "gone with the old canvas at the end of the last frame";
}

TEST(ScreenLoader, EndStepDestroysTheOldCanvasAndHandsOverTheObjectToMove) {
    LoaderWorld w;
    GameObject* carried = GameObject::Create("Carried");
    // Without this the object would be destroyed together with the scene that is being left.
    engine::DontDestroyOnLoad(carried);
    const Ref<GameObject> oldCanvas = w.sceneCanvas();

    const MoveRecord move =
        RecordMove(w, [&] { w.loader->MoveToScene(2, 0.5, ScreenTransition::Slide, carried); });

    ASSERT_TRUE(move.started && move.ended);
    EXPECT_EQ(move.startObject, carried);
    EXPECT_EQ(move.endObject, carried);
    EXPECT_EQ(move.endFrame - move.startFrame, 30);
    EXPECT_FLOAT_EQ(move.newEndX, 0);
    // The order is raised only while both canvases are visible; the check further down finds it at
    // 0 again after the move.
    EXPECT_EQ(move.newSortingOrderDuringSlide, move.oldSortingOrder + 1) << "the new screen slides in on top";
    EXPECT_FALSE(oldCanvas);
    ASSERT_TRUE(w.loader->currentCanvas);
    // After the move the loader must hold the new scene's own canvas, as the next move starts from
    // it.
    EXPECT_EQ(w.loader->currentCanvas->gameObject(), w.sceneCanvas());
    EXPECT_EQ(w.loader->currentCanvas->sortingOrder, 0);
    EXPECT_FALSE(w.loader->objectToMove) << "taken by the listener";
    EXPECT_TRUE(carried) << "the loader only hands the object over";
}

TEST(ScreenLoader, WithoutAnEndListenerTheObjectToMoveStaysUntilTheNextMove) {
    LoaderWorld w;
    GameObject* carried = GameObject::Create("Carried");
    engine::DontDestroyOnLoad(carried);
    w.loader->MoveToScene(2, 0.5, ScreenTransition::Slide, carried);
    w.StepUntilIdle();
    // Nobody took the object when the move ended, so the loader still refers to it.
    EXPECT_EQ(w.loader->objectToMove.get(), carried);
    // No object is passed here, so the stored reference is cleared at the request itself, before
    // any loading.
    w.loader->MoveToScene(3);
    EXPECT_FALSE(w.loader->objectToMove) << "replaced by the next move's";
    w.StepUntilIdle();
    EXPECT_EQ(w.activeScene(), "Puzzle");
}

TEST(ScreenLoader, SwapShowsTheNewSceneOnceItIsLoaded) {
    LoaderWorld w;
    GameObject* carried = GameObject::Create("Carried");
    engine::DontDestroyOnLoad(carried);
    const Ref<GameObject> oldCanvas = w.sceneCanvas();
    EXPECT_EQ(w.loader->Progress(), 0.f) << "no load yet";

    const MoveRecord move = RecordMove(w, [&] {
        // A swap has no slide, so its duration is 0. The two checks after it run inside the
        // request, before a frame has passed.
        w.loader->MoveToScene("Select", ScreenTransitionDirection::Right, 0, ScreenTransition::None, carried);
        EXPECT_TRUE(w.loader->IsLoadingScreen());
        // Moving the canvas to the persistent scene is what lets it survive the load of the next
        // one.
        EXPECT_EQ(oldCanvas->scene()->name(), "DontDestroyOnLoad") << "the old screen stays up meanwhile";
    });

    EXPECT_FALSE(move.started) << "only a slide has a start";
    ASSERT_TRUE(move.ended);
    EXPECT_EQ(move.endObject, carried);
    EXPECT_EQ(w.activeScene(), "Select");
    EXPECT_FALSE(oldCanvas);
    EXPECT_EQ(w.loader->currentCanvas->gameObject(), w.sceneCanvas());
    EXPECT_EQ(w.loader->currentCanvas->sortingOrder, 0) << "a swap leaves the canvas at its own order";
    // Progress keeps its final value after the move and does not fall back to 0.
    EXPECT_EQ(w.loader->Progress(), 1.f);
}

TEST(ScreenLoader, AMoveToAMissingSceneIsLoggedAndLeavesTheScreenWorking) {
    struct Case {
        const char* what;
        std::function<void(ScreenLoader&)> move;
        std::string logged;
    };
    // Names and indices fail in the same way, for a slide as for a swap: one error naming the
    // target, no load and no change on screen. Index 9 lies outside the build list, while index 4
    // is in it but has no scene behind it.
    const std::vector<Case> cases{
        {"unknown name, slide",
         [](ScreenLoader& l) {
             l.MoveToScene("Nowhere", ScreenTransitionDirection::Right, 0.5, ScreenTransition::Slide);
         },
         "[Nowhere]"},
        {"unknown name, swap",
         [](ScreenLoader& l) { l.MoveToScene("Nowhere", ScreenTransitionDirection::Left); }, "[Nowhere]"},
        {"index past the build list", [](ScreenLoader& l) { l.MoveToScene(9, 0.5, ScreenTransition::Slide); },
         "[build index 9]"},
        {"listed but never registered", [](ScreenLoader& l) { l.MoveToScene(4); }, "[build index 4]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case keeps the error count and the list of loaded scenes to that
        // case alone.
        LoaderWorld w;
        GameObject* canvas = w.sceneCanvas();
        c.move(*w.loader);
        // The refusal comes within the call itself. A loader left in the loading state would drop
        // every later move.
        EXPECT_FALSE(w.loader->IsLoadingScreen());
        w.Step(10);
        EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
        EXPECT_TRUE(w.logs().Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(w.loadedScenes().empty());
        EXPECT_EQ(w.sceneCanvas(), canvas) << "still the home scene's own screen";
        EXPECT_EQ(w.loader->Progress(), 0.f);

        w.loader->MoveToScene(2, 0.5, ScreenTransition::Slide);
        EXPECT_TRUE(w.loader->IsLoadingScreen());
        w.StepUntilIdle();
        EXPECT_EQ(w.activeScene(), "Select") << "a later move works";
    }
}

TEST(ScreenLoader, ASceneWithoutARootCanvasCannotBeLeftThroughTheLoader) {
    // Bare has no root canvas and so no old screen to move away. The request is dropped before the
    // load, although its target exists.
    LoaderWorld w("Bare");
    w.loader->MoveToScene(2, 0.5, ScreenTransition::Slide);
    EXPECT_FALSE(w.loader->IsLoadingScreen());
    w.Step(5);
    EXPECT_TRUE(w.loadedScenes().empty());
    EXPECT_EQ(w.logs().Count(), 0u) << "dropped without a message";
}

TEST(ScreenLoader, AfterASceneLoadedWithoutTheLoaderItFindsTheNewCanvas) {
    LoaderWorld w;
    w.loader->MoveToScene(2, 0.5, ScreenTransition::Slide);
    w.StepUntilIdle();
    // The loader takes no part in this load, so its handle to the Select canvas goes empty and the
    // next move has to look for the canvas in the scene.
    w.LoadScene("Puzzle");  // a direct load takes the stored canvas away
    ASSERT_FALSE(w.loader->currentCanvas);

    const MoveRecord move = RecordMove(w, [&] {
        w.loader->MoveToScene("Home", ScreenTransitionDirection::Left, 0.5, ScreenTransition::Slide);
    });
    EXPECT_EQ(move.oldScreen, "PuzzleScreen");
    EXPECT_EQ(move.newScreen, "HomeScreen");
    // Left was passed, so the old screen leaves to the right, by the positive width of Puzzle.
    EXPECT_FLOAT_EQ(move.oldEndX, ScreenWidthOf("Puzzle"));
    EXPECT_EQ(w.activeScene(), "Home");
}

// Here the target scene exists and is loaded, but it holds nothing to slide in. The move still has
// to finish: the old canvas goes, the end is reported and the loader is free again, with one error
// and no start callback.
TEST(ScreenLoader, ASlideIntoASceneWithoutAScreenEndsAtOnce) {
    LoaderWorld w;
    const Ref<GameObject> oldCanvas = w.sceneCanvas();
    const MoveRecord move = RecordMove(w, [&] {
        w.loader->MoveToScene("Bare", ScreenTransitionDirection::Right, 0.5, ScreenTransition::Slide);
    });
    EXPECT_FALSE(move.started);
    EXPECT_TRUE(move.ended);
    EXPECT_FALSE(w.loader->IsLoadingScreen());
    EXPECT_EQ(w.activeScene(), "Bare");
    EXPECT_FALSE(oldCanvas);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "[Bare]"));
}

}  // namespace
