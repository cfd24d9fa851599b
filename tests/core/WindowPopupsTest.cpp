/*
 * Follows the notification, the Android exit dialog and the right-to-left layout of the windows.
 * The notification tests move the clock on by chosen amounts and read the panel's scale, which
 * runs from zero to its recorded starting size and back. The dialog tests answer by tap and check
 * whether quitting was requested. The language tests change the device's static language and
 * region before the texts are loaded, and put them back when they end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/AndroidDialog.h"
#include "core/Constants.h"
#include "core/LegalTextWindow.h"
#include "core/LocalizationManager.h"
#include "core/RTLUtils.h"
#include "core/RiloNotification.h"
#include "core/Window.h"
#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "engine/core/TextAssetLoader.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"
#include "engine/ui/Text.h"

using namespace RiloCore;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Works on the notification object that already sits under the manager and is switched on and off
// rather than created for each message.
class NotificationTest : public windowtest::WindowFixture {
  protected:
    NotificationTest() {
        w.LoadScene("Puzzle");
        popup = Child("Notification")->GetComponent<RiloNotification>();
        // Read before the first showing, because opening sets the scale to zero. The tests take
        // this value to mean fully open.
        startScale = popup->window->transform()->localScale();
        w.trace().Clear();
    }

    bool Shown() { return popup->gameObject()->activeSelf(); }
    float PanelScale() { return popup->window->transform()->localScale().x; }

    RiloNotification* popup = nullptr;
    engine::Vector3 startScale;
};

TEST_F(NotificationTest, PopsUpWithItsTextAndGoesByItself) {
    ASSERT_FALSE(Shown());
    manager->OpenNotification("No internet connection");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->massage->text, "No internet connection");
    EXPECT_THAT(Sounds(), ElementsAre("PopUp Show"));
    EXPECT_THAT(Named("window_open"), ElementsAre("Notification"));
    EXPECT_EQ(manager->GetActiveWindow(), AsPopup(popup));
    // The panel starts from nothing within the opening call itself, before a frame has run.
    EXPECT_FLOAT_EQ(PanelScale(), 0);

    // The checks fall at 0.5, 2.9, 3.4 and 3.6 seconds after opening: full size, still full just
    // before the three-second mark, shrinking, and gone after 3.5.
    w.Advance(0.5);
    EXPECT_FLOAT_EQ(PanelScale(), startScale.x);
    // Three seconds after it opened it begins to shrink away, which takes half a second.
    w.Advance(2.4);
    EXPECT_FLOAT_EQ(PanelScale(), startScale.x);
    w.Advance(0.5);
    EXPECT_TRUE(Shown());
    EXPECT_LT(PanelScale(), startScale.x);
    w.Advance(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_THAT(Named("window_close"), ElementsAre("Notification"));
    EXPECT_EQ(manager->GetActiveWindow(), nullptr);
    EXPECT_EQ(w.logs().Count(), 0u);

    // Shown again, it opens with its animation again.
    manager->OpenNotification("Again");
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    w.Advance(0.5);
    EXPECT_FLOAT_EQ(PanelScale(), startScale.x);
}

TEST_F(NotificationTest, ASecondNotificationRestartsTheFirst) {
    manager->OpenNotification("First");
    // The second message comes at 2.0 seconds. After another 2.5 the first one's hide, due to end
    // at 3.5, is long past, yet the panel is whole because its own time has only reached 2.5. A
    // further 1.1 makes 3.6, and it is gone.
    w.Advance(2.0);
    manager->OpenNotification("Second");
    EXPECT_EQ(popup->massage->text, "Second");
    EXPECT_FLOAT_EQ(PanelScale(), 0);
    EXPECT_THAT(Sounds(), ElementsAre("PopUp Show", "PopUp Show"));

    // The first one's timer would have closed it by now.
    w.Advance(2.5);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(PanelScale(), startScale.x);
    w.Advance(1.1);
    EXPECT_FALSE(Shown());
}

TEST_F(NotificationTest, ARestartDuringTheHideShowsItWhole) {
    manager->OpenNotification("First");
    // At 3.4 seconds the hide is under way. The new message has to cancel it: 0.6 later the old
    // hide would have ended and switched the object off.
    w.Advance(3.4);
    ASSERT_LT(PanelScale(), startScale.x);
    manager->OpenNotification("Second");
    w.Advance(0.6);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(PanelScale(), startScale.x);
}

TEST_F(NotificationTest, TheBackKeyClosesTheNotificationBeforeAWindow) {
    Window* message = manager->OpenWindow("Message");
    manager->OpenNotification("Hello");
    PressBack();
    // The notification shrinks for half a second before it is switched off, so the result is read
    // only after that time.
    w.Advance(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(manager->GetActiveWindow(), AsPopup(message));
    EXPECT_THAT(Named("window_close"), ElementsAre("Notification"));
}

TEST_F(NotificationTest, ATapOnTheBannerSendsItAway) {
    manager->OpenNotification("Hello");
    w.Advance(0.6);
    Tap(popup->window.get());
    // Only about 1.2 seconds have passed since opening, well short of the three-second timer, so
    // it must be the tap that closed the banner. The click count shows that the tap did not reach
    // the scene below.
    w.Advance(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(sceneClicks, 0);
}

// Opens the dialog by calling ShowAndroidDialog in the "Home" scene, without the back key, so
// these tests are about its answers alone.
class ExitDialogTest : public windowtest::WindowFixture {
  protected:
    ExitDialogTest() {
        w.LoadScene("Home");
        dialog = manager->androidDialog.get();
    }

    // Shown, with its opening animation over.
    void Show() {
        manager->ShowAndroidDialog();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(dialog->IsShowing());
        w.Advance(0.5);
    }

    AndroidDialog* dialog = nullptr;
};

TEST_F(ExitDialogTest, YesQuitsTheApp) {
    Show();
    Tap(Child("AndroidDialog/Dialog/Panel/Yes"));
    // The world records the request, so it can be read here while the test process keeps running.
    EXPECT_TRUE(w.world().quitRequested());
}

TEST_F(ExitDialogTest, NoAndATapBesideThePanelCloseItAndTheAppGoesOn) {
    // The word "corner" is no object path but stands for a tap at (30, 30), beside the panel. The
    // dialog is shown anew for each way of closing it, hence the two open and two close events at
    // the end.
    for (const char* where : {"AndroidDialog/Dialog/Panel/No", "corner"}) {
        Show();
        if (std::string(where) == "corner") {
            pointer.Tap(30, 30);
        } else {
            Tap(Child(where));
        }
        EXPECT_FALSE(dialog->IsShowing()) << where;
        EXPECT_FALSE(w.world().quitRequested()) << where;
        EXPECT_EQ(sceneClicks, 0) << where;
    }
    EXPECT_THAT(Named("window_open"), ElementsAre("AndroidDialog", "AndroidDialog"));
    EXPECT_THAT(Named("window_close"), ElementsAre("AndroidDialog", "AndroidDialog"));
}

TEST_F(ExitDialogTest, ATapOnThePanelItselfAnswersNothing) {
    Show();
    const auto corners = Child("AndroidDialog/Dialog/Panel")->rectTransform()->GetWorldCorners();
    // Goes 40 units inward from corner 1 on both axes, so that the tap lands on the panel's own
    // surface near its edge.
    pointer.Tap(corners[1].x + 40, corners[1].y - 40);
    EXPECT_TRUE(dialog->IsShowing());
}

TEST_F(ExitDialogTest, OnlyAndroidAsks) {
    ASSERT_EQ(engine::Application::platform(), engine::RuntimePlatform::Android);
    for (auto platform : {engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::LinuxEditor}) {
        engine::Application::SetPlatform(platform);
        manager->ShowAndroidDialog();
        EXPECT_FALSE(dialog->IsShowing());
    }
    // Needed for the last check, and also because the platform is static and would stay on
    // LinuxEditor for later tests.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    manager->ShowAndroidDialog();
    EXPECT_TRUE(dialog->IsShowing());
}

// The app's own texts, in the device's language, name the app in the message.
class ExitDialogTexts : public windowtest::WindowFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    // The device's own language and region are saved before the test changes them.
    ExitDialogTexts() : language_(engine::Device::language()), region_(engine::Device::region()) {
        engine::PlayerPrefs::Use(&prefs);
    }
    // PlayerPrefs is detached first because prefs belongs to this class and is destroyed before
    // the base fixture and its world.
    ~ExitDialogTexts() override {
        engine::PlayerPrefs::Use(nullptr);
        engine::Device::SetLanguage(language_);
        engine::Device::SetRegion(region_);
    }

    engine::PrefsStore prefs;

  private:
    std::string language_, region_;
};

TEST_P(ExitDialogTexts, ComeFromTheLocalizationTablesWithTheProductName) {
    const std::string device = GetParam();
    // Set before the LocalizationManager is created, so that the language it starts with follows
    // the device. The check on languageKey confirms this before the texts are compared.
    engine::Device::SetLanguage(device);
    engine::Device::SetRegion(device == "he" ? "IL" : "US");
    engine::RegisterTextAssetLoader();
    auto* texts = GameObject::Create("LocalizationManager")
                      ->AddComponent<LocalizationManager>(Country_SupportedLanguages::LoadFromResources());
    w.Step();
    ASSERT_NE(texts->currentLanguage().languageKey.find(device), std::string::npos);

    manager->ShowAndroidDialog();
    AndroidDialog* dialog = manager->androidDialog.get();
    const auto sentence = [&](const char* key) { return texts->GetLocalizedSentence(key).sentence; };
    // In drawing order: Hebrew reversed (the short texts need no wrapping), English as it is.
    const auto shown = [&](const char* key) { return RTLUtils::GetRTLText(sentence(key)); };
    EXPECT_EQ(dialog->titleText->text, shown("android_dialog_title"));
    EXPECT_EQ(dialog->yesText->text, shown("yes"));
    EXPECT_EQ(dialog->noText->text, shown("no"));
    EXPECT_EQ(dialog->yesText->visualOrder, device == "he");
    // The panel is mirrored for right-to-left readers, who then read "no" before "yes" as others do.
    const float yesX = dialog->yesButton->rectTransform()->anchoredPosition.x;
    const float noX = dialog->noButton->rectTransform()->anchoredPosition.x;
    EXPECT_EQ(yesX < noX, device == "he");
    // The reversed Hebrew text must differ from the sentence in the table, while the English text
    // must equal it.
    EXPECT_EQ(dialog->yesText->text == sentence("yes"), device != "he");
    // If the lookup gave back the key itself, the comparison with the shown text could still pass,
    // so a real title is asked for separately.
    EXPECT_NE(dialog->titleText->text, "android_dialog_title");
    // "Farm" is the product name from the fixture's settings. Finding it, with no "{0}" left over,
    // shows that the placeholder was filled in, and that the name still reads from left to right
    // inside the Hebrew message.
    const std::string& message = dialog->messageText->text;
    EXPECT_NE(message.find("Farm"), std::string::npos) << message;
    EXPECT_EQ(message.find("{0}"), std::string::npos) << message;
    EXPECT_EQ(w.logs().Count(), 0u);
}

// Runs the test once for each language, with the code as its parameter.
INSTANTIATE_TEST_SUITE_P(Languages, ExitDialogTexts, ::testing::Values("en", "he"));

}  // namespace

namespace {

// The windows of the parents' area read from the right in Hebrew: the close button in the panel's
// top left corner, the gate's padlock at the title's right, a legal text aligned to the right.
class RightToLeftWindows : public windowtest::WindowFixture {
  protected:
    RightToLeftWindows() : language_(engine::Device::language()), region_(engine::Device::region()) {
        engine::PlayerPrefs::Use(&prefs);
        // Language and region come before the LocalizationManager, and the frame after it lets it
        // start before a test opens a window.
        engine::Device::SetLanguage("he");
        engine::Device::SetRegion("IL");
        engine::RegisterTextAssetLoader();
        GameObject::Create("LocalizationManager")
            ->AddComponent<LocalizationManager>(Country_SupportedLanguages::LoadFromResources());
        w.Step();
    }

    ~RightToLeftWindows() override {
        engine::PlayerPrefs::Use(nullptr);
        engine::Device::SetLanguage(language_);
        engine::Device::SetRegion(region_);
    }

    // Corners 0 and 2 lie opposite each other, so the mean of their x values is the middle of the
    // object.
    static float CentreX(const GameObject* object) {
        const auto corners = object->rectTransform()->GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    }
    // The part's middle against its panel's: negative on the left.
    static float FromPanelMiddle(const GameObject* part) { return CentreX(part) - CentreX(part->parent()); }

    engine::PrefsStore prefs;

  private:
    std::string language_, region_;
};

TEST_F(RightToLeftWindows, TheGateIsMirrored) {
    // Both actions are empty because only the layout of the gate is looked at.
    manager->OpenPerentalControlWithAction([] {}, [] {});
    w.Step(2);
    EXPECT_LT(FromPanelMiddle(Child("ParentalControl/Panel/Close")), 0);
    EXPECT_GT(FromPanelMiddle(Child("ParentalControl/Panel/Padlock")), 0);
}

TEST_F(RightToLeftWindows, EachWindowHasItsCloseButtonOnTheLeft) {
    for (const char* name :
         {RiloCore::Constants::WindowsNames::ForParents, RiloCore::Constants::WindowsNames::PrivacyPolicy,
          RiloCore::Constants::WindowsNames::TermsOfUse, RiloCore::Constants::WindowsNames::RateUs}) {
        manager->OpenWindow(name);
        w.Step(2);
        const GameObject* close = Child(std::string(name) + "/Panel/Close");
        ASSERT_NE(close, nullptr) << name;
        EXPECT_LT(FromPanelMiddle(close), 0) << name;
        // Closes each window before the next one opens; the thirty frames leave time for the
        // closing to finish.
        PressBack();
        w.Step(30);
    }
}

TEST_F(RightToLeftWindows, ALegalTextIsAlignedToTheRight) {
    manager->OpenWindow(RiloCore::Constants::WindowsNames::PrivacyPolicy);
    w.Step(2);
    const GameObject* window = Child(RiloCore::Constants::WindowsNames::PrivacyPolicy);
    ASSERT_NE(window, nullptr);
    const auto* text = window->GetComponent<RiloCore::PrivacyPolicy>()->text.get();
    // Reads the alignment set on the text component itself, not where the text lies in the window.
    EXPECT_EQ(text->alignment, engine::ui::Alignment::UpperRight);
}

}  // namespace
