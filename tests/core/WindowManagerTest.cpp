/*
 * Drives the window manager through opening, closing and the back key in a headless app. Most
 * tests start in the "Puzzle" scene with an empty log and trace, so that what they find there
 * comes from their own steps. They act by direct calls, taps or key presses, then read the
 * manager, the active scene, the log and the trace events. The back key tests together fix an
 * order: a disabled key or a sliding screen blocks it, otherwise an open popup is closed, then
 * OnBackButtonAction is asked, and last the back scene table decides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/AndroidDialog.h"
#include "core/Message.h"
#include "core/ScreenLoader.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"

using namespace RiloCore;
using engine::GameObject;
using engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The smallest window: it closes at once.
class PlainWindow : public Window {
  public:
    // The base call begins the closing and CloseWindowEnd finishes it. Both run in one call here
    // because this window has no closing animation to wait for.
    void CloseWindow() override {
        Window::CloseWindow();
        CloseWindowEnd();
    }
};

// Registers a template under the path that OpenWindow builds from a name. Without withWindow the
// object is made but carries no Window component, which is what the error path needs. The flag is
// captured by value because the builder runs later, when the template is instantiated and this
// function has returned.
void AddWindowTemplate(const std::string& name, bool withWindow) {
    engine::Resources::Add<engine::ObjectTemplate>(
        WindowManager::WINDOWS_PATH + name, std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{
                                                name, true, [withWindow](GameObject& root) {
                                                    if (withWindow) root.AddComponent<PlainWindow>();
                                                }}));
}

// A listener that goes with the test, since the window events are static.
class Listening {
  public:
    explicit Listening(engine::Event<Window*>& event)
        : event_(event), token_(event.Add([this](Window* window) { windows.push_back(window); })) {}
    // The event outlives this object and its listener holds a pointer to it, so the listener has
    // to be taken off here.
    ~Listening() { event_.Remove(token_); }
    // Declared before token_, so the vector exists before the listener that fills it is added.
    std::vector<Window*> windows;

  private:
    engine::Event<Window*>& event_;
    engine::Event<Window*>::Token token_;
};

class WindowManagerTest : public windowtest::WindowFixture {
  protected:
    // The base fixture has already created the manager and run its first frame. The clearing comes
    // last, so that whatever loading the scene records does not count in the tests.
    WindowManagerTest() {
        AddWindowTemplate("Other", true);
        AddWindowTemplate("NotAWindow", false);
        w.LoadScene("Puzzle");
        w.logs().Clear();
        w.trace().Clear();
    }
};

TEST_F(WindowManagerTest, KeepsOneCopyWhoseWindowsOutliveSceneChanges) {
    engine::Ref<GameObject> copy = engine::Instantiate(*WindowTemplates::Manager());
    w.Step();
    // Ref reads as empty once its object is destroyed, where a plain pointer would dangle. The
    // second manager is gone after one frame, and the first one remains the instance.
    EXPECT_FALSE(copy);
    EXPECT_EQ(WindowManager::instance(), manager);
    EXPECT_EQ(w.logs().Count(), 0u);

    Window* message = manager->OpenWindow("Message");
    w.LoadScene("Home");
    ASSERT_EQ(ActiveScene(), "Home");
    EXPECT_EQ(WindowManager::instance(), manager);
    // AsPopup converts the window to a Component pointer, so that both sides are compared as the
    // same base type.
    EXPECT_EQ(manager->GetActiveWindow(), AsPopup(message));
}

TEST_F(WindowManagerTest, TheSettingsHandTheBackSceneTableOverOnTheFirstFrame) {
    // The fixture has already stepped the first frame, so the table must have reached the manager
    // without another step here.
    ASSERT_EQ(manager->nameBackScene.size(), BackTable().size());
    EXPECT_EQ(manager->nameBackScene.at("Home").backScene, "AndroidDialog");
    EXPECT_EQ(manager->nameBackScene.at("GameSelection").backScene, "Home");
    EXPECT_TRUE(manager->nameBackScene.at("GameSelection").withAnimation);
}

TEST(WindowManagerCanvas, TheReferenceResolutionFollowsTheOrientationAtCreation) {
    struct Case {
        int width, height;
        engine::Vector2 reference;
        float match;
    };
    const Case cases[] = {
        {1920, 1080, {2048, 945}, 0.95f},
        {1080, 1920, {945, 2048}, 0.05f},
        {1000, 1000, {945, 2048}, 0.05f},  // not wider than tall
    };
    for (const Case& c : cases) {
        // The layout is chosen once, when the manager is created, so each row needs its own world
        // that has the screen size from the start. That is why this test does not use the fixture,
        // whose manager already exists.
        farmtest::TestWorld w(engine::WorldOptions{true, 0, c.width, c.height});
        GameObject* root = engine::Instantiate(*WindowTemplates::Manager());
        w.Step();
        auto* scaler = root->GetComponent<engine::ui::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->uiScaleMode, engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        EXPECT_EQ(scaler->referenceResolution, c.reference) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;

        // Turning the device later keeps the layout it started with.
        engine::Screen::SetSize(c.height, c.width);
        w.Step();
        EXPECT_EQ(scaler->referenceResolution, c.reference);
    }
}

TEST_F(WindowManagerTest, AMissingTemplateIsLoggedAndOpensNothing) {
    // Taken before the failed calls, to show that they leave no stray object under the manager.
    const int children = manager->transform()->childCount();
    EXPECT_EQ(manager->OpenWindow("Nope"), nullptr);
    // OpenWindow puts "RiloCore/Windows/" before the name, while OpenWindowFromPath uses its
    // argument as it stands; the two log lines below show the difference.
    EXPECT_EQ(manager->OpenWindowFromPath("Elsewhere/Message"), nullptr);
    const auto lines = w.logs().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "Window is null for path[RiloCore/Windows/Nope]");
    EXPECT_EQ(lines[1].text, "Window is null for path[Elsewhere/Message]");
    EXPECT_EQ(manager->transform()->childCount(), children);
    EXPECT_THAT(Named("window_open"), IsEmpty());
}

TEST_F(WindowManagerTest, ATemplateWithoutAWindowIsLoggedAndRemoved) {
    EXPECT_EQ(manager->OpenWindow("NotAWindow"), nullptr);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "[RiloCore/Windows/NotAWindow]"));
    // By then the template has been instantiated, so there is an object to remove. It is looked
    // for only after a frame has passed.
    w.Step();
    EXPECT_EQ(Child("NotAWindow"), nullptr);
    EXPECT_EQ(manager->GetActiveWindow(), nullptr);
}

TEST_F(WindowManagerTest, OpensAWindowOnceAndClosesItWithItsButton) {
    Listening opened(Window::OnWindowOpenEvent), closed(Window::OnWindowCloseEvent);
    auto* message = dynamic_cast<Message*>(manager->OpenWindow("Message"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->gameObject()->name(), "Message");
    EXPECT_EQ(message->gameObject()->parent(), manager->gameObject());
    // Drawn below the notification and the exit dialog.
    EXPECT_LT(message->transform()->GetSiblingIndex(), Child("Notification")->transform()->GetSiblingIndex());
    EXPECT_LT(message->transform()->GetSiblingIndex(),
              Child("AndroidDialog")->transform()->GetSiblingIndex());
    EXPECT_THAT(opened.windows, ElementsAre(message));
    EXPECT_THAT(Named("window_open"), ElementsAre("Message"));
    EXPECT_THAT(Sounds(), ElementsAre("Window Open"));
    EXPECT_EQ(w.trace().Filter("sound")[0]["channel"], engine::Json(0));

    // A window that is still open is not opened a second time: the call returns null, fires no
    // event and leaves the first one active. The last check of this test shows that the name can
    // be used again after closing.
    EXPECT_EQ(manager->OpenWindow("Message"), nullptr);
    EXPECT_EQ(opened.windows.size(), 1u);
    EXPECT_EQ(manager->GetActiveWindow(), AsPopup(message));

    message->SetMessage("Well done", "You found every piece.", "OK");
    EXPECT_EQ(message->title->text, "Well done");
    EXPECT_EQ(message->text->text, "You found every piece.");
    EXPECT_EQ(message->buttonText->text, "OK");

    w.Advance(0.5);
    Tap(Child("Message/Panel/Button"));
    EXPECT_THAT(closed.windows, ElementsAre(message));
    EXPECT_THAT(Named("window_close"), ElementsAre("Message"));
    EXPECT_THAT(Sounds(), ElementsAre("Window Open", "Window Close"));
    EXPECT_EQ(Child("Message"), nullptr);
    EXPECT_EQ(manager->GetActiveWindow(), nullptr);
    EXPECT_EQ(w.logs().Count(), 0u);

    EXPECT_NE(manager->OpenWindow("Message"), nullptr);
}

TEST_F(WindowManagerTest, TheCloseButtonClosesAndTheDefaultCloseSoundIsKept) {
    auto* message = dynamic_cast<Message*>(manager->OpenWindow("Message"));
    ASSERT_NE(message, nullptr);
    // Empty until the window closes; CloseWindow then fills in the default sound that the
    // fixture's settings name.
    EXPECT_TRUE(message->closeWindowSoundName.empty());
    w.Advance(0.5);
    engine::Ref<Message> alive = message;
    message->CloseWindow();
    // The window object still exists right after CloseWindow, so the plain pointer can be read
    // here. After the next step only the Ref may be asked.
    EXPECT_EQ(message->closeWindowSoundName, "Window Close");
    w.Step();
    EXPECT_FALSE(alive);
}

TEST_F(WindowManagerTest, TheBackdropTakesTheTouchesMeantForTheSceneBelow) {
    manager->OpenWindow("Message");
    w.Advance(0.5);
    // This point lies off the panel but over the scene's full-screen button. The same tap counts
    // once the window is closed, so here it was stopped by the backdrop and did not simply miss.
    pointer.Tap(60, 60);
    EXPECT_EQ(sceneClicks, 0);
    EXPECT_NE(manager->GetActiveWindow(), nullptr);

    Tap(Child("Message/Panel/Close"));
    EXPECT_EQ(manager->GetActiveWindow(), nullptr);
    pointer.Tap(60, 60);
    EXPECT_EQ(sceneClicks, 1);
}

// "Other" was opened last and goes first. Each press takes away one window, and the scene stays
// the same even after the second press, because that press was used up by "Message".
TEST_F(WindowManagerTest, TheBackKeyClosesTheLastOpenedWindowFirst) {
    manager->OpenWindow("Message");
    manager->OpenWindow("Other");
    PressBack();
    EXPECT_THAT(Named("window_close"), ElementsAre("Other"));
    PressBack();
    EXPECT_THAT(Named("window_close"), ElementsAre("Other", "Message"));
    EXPECT_EQ(ActiveScene(), "Puzzle");
    EXPECT_EQ(manager->GetActiveWindow(), nullptr);
}

// Without a popup the back key goes where the table says: "Puzzle" loads "GameSelection" at once.
TEST_F(WindowManagerTest, WithoutAnimationTheBackSceneIsLoadedAtOnce) {
    // A loader is present, yet the "Puzzle" entry has its animation flag off, so the scene changes
    // without it.
    auto* loader = GameObject::Create("ScreenLoader")->AddComponent<ScreenLoader>();
    w.Step();
    PressBack();
    EXPECT_EQ(ActiveScene(), "GameSelection");
    EXPECT_FALSE(loader->IsLoadingScreen());
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(WindowManagerTest, WithAnimationTheLoaderSlidesBackToTheLeft) {
    auto* loader = GameObject::Create("ScreenLoader")->AddComponent<ScreenLoader>();
    w.LoadScene("GameSelection");
    // The "GameSelection" entry has its animation flag on, so the press only starts the change.
    // The loop below steps until "Home" is active and gives up once engine time reaches two
    // seconds, so a load that never ends fails the test instead of hanging it.
    PressBack();
    EXPECT_TRUE(loader->IsLoadingScreen());
    while (ActiveScene() != "Home" && engine::Time::time() < 2) w.Step();
    ASSERT_EQ(ActiveScene(), "Home");
    w.Step(2);
    // The screen coming back enters from the left.
    engine::Transform* canvas = engine::SceneManager::GetActiveScene()->GetRootGameObjects()[0]->transform();
    // The first child of the canvas is the scene's screen, as RegisterScenes builds it. A negative
    // x means that it is still on its way in from the left.
    EXPECT_LT(canvas->GetChild(0)->localPosition().x, 0);
    w.Advance(0.6);
    EXPECT_FALSE(loader->IsLoadingScreen());
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(WindowManagerTest, TheBackKeyDoesNothingWhileTheScreenSlides) {
    auto* loader = GameObject::Create("ScreenLoader")->AddComponent<ScreenLoader>();
    w.LoadScene("GameSelection");
    PressBack();
    ASSERT_TRUE(loader->IsLoadingScreen());
    // Opened in the middle of the slide, so there is a window that a back press would otherwise
    // close. It has to stay, with no close event in the trace.
    Window* message = manager->OpenWindow("Message");
    PressBack();
    EXPECT_EQ(manager->GetActiveWindow(), AsPopup(message));
    EXPECT_THAT(Named("window_close"), IsEmpty());
}

TEST_F(WindowManagerTest, TheExitDialogAnswersTheBackKeyOfTheFirstScreen) {
    w.LoadScene("Home");
    // The table names "AndroidDialog" as the back target of "Home", so the press opens the dialog
    // instead of loading a scene.
    PressBack();
    EXPECT_TRUE(manager->androidDialog->IsShowing());
    EXPECT_THAT(Named("window_open"), ElementsAre("AndroidDialog"));
    EXPECT_EQ(manager->GetActiveWindow(), AsPopup(manager->androidDialog.get()));
    // Cancelable: the back key again takes it away, and the app goes on.
    PressBack();
    EXPECT_FALSE(manager->androidDialog->IsShowing());
    EXPECT_THAT(Named("window_close"), ElementsAre("AndroidDialog"));
    EXPECT_FALSE(w.world().quitRequested());
    EXPECT_EQ(ActiveScene(), "Home");
}

TEST_F(WindowManagerTest, ASceneWithoutABackEntryIgnoresTheBackKey) {
    w.LoadScene("Lonely");
    PressBack();
    EXPECT_EQ(ActiveScene(), "Lonely");
    EXPECT_FALSE(manager->androidDialog->IsShowing());
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(WindowManagerTest, ADisabledBackKeyIsIgnored) {
    manager->IsBackButtonEnable = false;
    Window* message = manager->OpenWindow("Message");
    PressBack();
    EXPECT_EQ(manager->GetActiveWindow(), AsPopup(message));
    // The flag stops only the key: closing from code still works. With no window left, the next
    // press shows that going back to another scene is blocked as well.
    message->CloseWindow();
    w.Step();
    PressBack();
    EXPECT_EQ(ActiveScene(), "Puzzle");

    manager->IsBackButtonEnable = true;
    PressBack();
    EXPECT_EQ(ActiveScene(), "GameSelection");
}

TEST_F(WindowManagerTest, TheBackButtonActionIsAskedOnlyWhenNoPopupIsOpen) {
    int asked = 0;
    bool handled = true;
    // The action is static and the lambda refers to locals of this test. The fixture's destructor
    // clears it, so it does not reach the next test.
    WindowManager::OnBackButtonAction = [&] {
        ++asked;
        return handled;
    };
    manager->OpenWindow("Message");
    PressBack();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(manager->GetActiveWindow(), nullptr);

    // A result of true means that the press is dealt with, so "Puzzle" stays. With false, further
    // down, the table is followed and "GameSelection" is loaded.
    PressBack();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ActiveScene(), "Puzzle");

    handled = false;
    PressBack();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(ActiveScene(), "GameSelection");
}

}  // namespace
