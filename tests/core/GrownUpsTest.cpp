// The parental gate, the parents' section and the rate-us prompt, through taps and the back key.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "WindowFixture.h"
#include "core/AndroidDialog.h"
#include "core/Constants.h"
#include "core/ForParents.h"
#include "core/LegalTextWindow.h"
#include "core/ParentSettings.h"
#include "core/ParentalControl.h"
#include "core/RateUs.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"
#include "engine/ui/Text.h"

using RiloCore::ParentalControl;
using RiloCore::WindowManager;

namespace {

// Adds to the window fixture a preference store of its own and a pointer to the gate, which
// belongs to the window manager. Tests answer the gate by tapping its buttons, as a player would.
class GrownUps : public windowtest::WindowFixture {
  protected:
    GrownUps() {
        engine::PlayerPrefs::Use(&prefs);
        // In a dry run the launcher opens no browser; a requested page is only noted in the trace,
        // where the tests look for it.
        engine::DesktopLauncher::Install(w.world()).SetDryRun(true);
        gate = manager->parentalControl.get();
    }
    // The store is a member and dies after this body, so the global pointer to it is cleared
    // first.
    ~GrownUps() override { engine::PlayerPrefs::Use(nullptr); }

    int Product() const {
        int a = 0, b = 0;
        std::sscanf(gate->drill->text.c_str(), "%dx%d=", &a, &b);
        return a * b;
    }
    // The tap goes to the text's parent, which is the button. The step after it lets the answer
    // take effect before the test looks.
    void Answer(int index) {
        Tap(gate->answersTexts[index]->gameObject()->parent());
        w.Step();
    }
    // The next answer, wrapping round at the end: with three answers and the right one at 2, this
    // gives 0.
    int WrongIndex() const { return (gate->correctAnswerIndex() + 1) % ParentalControl::ANSWER_COUNT; }
    // Looks a window up by name and opens nothing. The tests take null to mean that the window is
    // gone.
    engine::GameObject* Open(const char* name) { return Child(name); }

    engine::PrefsStore prefs;
    ParentalControl* gate = nullptr;
};

// Questions are random, so the rules are checked over 300 of them: both factors lie between 2 and
// 5, and the right product appears exactly once, at the index the gate reports.
TEST_F(GrownUps, EveryQuestionHasOneRightAnswerAndTwoDistinctWrongOnes) {
    ASSERT_NE(gate, nullptr);
    std::set<int> products;
    for (int question = 0; question < 300; ++question) {
        gate->Init({});
        int a = 0, b = 0;
        ASSERT_EQ(std::sscanf(gate->drill->text.c_str(), "%dx%d=", &a, &b), 2) << gate->drill->text;
        EXPECT_TRUE(a >= 2 && a <= 5 && b >= 2 && b <= 5) << gate->drill->text;
        products.insert(a * b);
        std::set<std::string> shown;
        int right = 0;
        for (int i = 0; i < ParentalControl::ANSWER_COUNT; ++i) {
            const std::string& text = gate->answersTexts[i]->text;
            shown.insert(text);
            if (text == std::to_string(a * b)) {
                ++right;
                EXPECT_EQ(i, gate->correctAnswerIndex());
            }
        }
        EXPECT_EQ(right, 1);
        // Three different texts, one of them right, means that the wrong answers differ from each
        // other as well.
        EXPECT_EQ(shown.size(), 3u);
        // Closes the gate as a right answer would, so that the next Init starts from a closed one.
        gate->Hide(gate->correctAnswerIndex());
    }
    // The extremes 2x2 and 5x5 must both turn up, which shows that the range is used to its ends.
    // If the sixteen pairs are equally likely, one given pair stays away from 300 questions about
    // once in 250 million runs.
    EXPECT_EQ(*products.begin(), 4);
    EXPECT_EQ(*products.rbegin(), 25);
}

// The two counters tell which action ran and how often. They run on through both rounds, so {1, 1}
// at the end means one wrong and one right answer, each counted once.
TEST_F(GrownUps, ARightAnswerRunsTheActionAndAWrongOneOnlyCloses) {
    int right = 0, wrong = 0;
    manager->OpenPerentalControlWithAction([&] { ++right; }, [&] { ++wrong; });
    w.Step();
    EXPECT_TRUE(gate->IsShowing());
    EXPECT_EQ(manager->GetActiveWindow(), gate);
    Answer(WrongIndex());
    EXPECT_FALSE(gate->IsShowing());
    EXPECT_EQ((std::pair{right, wrong}), (std::pair{0, 1}));
    // One pair of sounds for one round, so the gate neither opens nor closes twice.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"PopUp Show", "PopUp Hide"}));

    manager->OpenPerentalControlWithAction([&] { ++right; }, [&] { ++wrong; });
    w.Step();
    Answer(gate->correctAnswerIndex());
    EXPECT_EQ((std::pair{right, wrong}), (std::pair{1, 1}));
    // Once answered, the gate no longer counts as the active window.
    EXPECT_EQ(manager->GetActiveWindow(), nullptr);
}

// The back key goes to the topmost thing only. The first press closes the gate and runs the
// wrong-answer action; the window beneath needs a press of its own.
TEST_F(GrownUps, TheBackKeyIsAWrongAnswerAndClosesTheGateBeforeAnyWindow) {
    manager->OpenWindow(RiloCore::Constants::WindowsNames::PrivacyPolicy);
    int right = 0, wrong = 0;
    manager->OpenPerentalControlWithAction([&] { ++right; }, [&] { ++wrong; });
    w.Step();
    PressBack();
    EXPECT_FALSE(gate->IsShowing());
    EXPECT_EQ((std::pair{right, wrong}), (std::pair{0, 1}));
    EXPECT_NE(Open(RiloCore::Constants::WindowsNames::PrivacyPolicy), nullptr) << "the window stays for now";
    PressBack();
    w.Step();
    EXPECT_EQ(Open(RiloCore::Constants::WindowsNames::PrivacyPolicy), nullptr);
}

// One window is opened before the gate and one by answering it, since a newly opened window could
// end up in front. Later siblings are drawn over earlier ones, so the gate must have the highest
// index of the three.
TEST_F(GrownUps, TheGateIsDrawnAboveEveryWindowOpenedBeforeOrAfterIt) {
    manager->OpenWindow(RiloCore::Constants::WindowsNames::TermsOfUse);
    manager->OpenWindowWithPerentalControl(RiloCore::Constants::WindowsNames::ForParents);
    w.Step();
    Answer(gate->correctAnswerIndex());
    w.Step();
    engine::GameObject* parents = Open(RiloCore::Constants::WindowsNames::ForParents);
    engine::GameObject* terms = Open(RiloCore::Constants::WindowsNames::TermsOfUse);
    ASSERT_NE(parents, nullptr);
    ASSERT_NE(terms, nullptr);
    const int gateAt = gate->transform()->GetSiblingIndex();
    EXPECT_LT(parents->transform()->GetSiblingIndex(), gateAt);
    EXPECT_LT(terms->transform()->GetSiblingIndex(), gateAt);
}

// Walks through the section by calling what its buttons call. Each legal text is recognised by a
// phrase from its body, which shows that the right text was loaded into the right window.
TEST_F(GrownUps, TheParentsSectionLeadsToTheLegalTextsAndTheStorePage) {
    manager->OpenWindow(RiloCore::Constants::WindowsNames::ForParents);
    w.Step(2);
    auto* parents = Open(RiloCore::Constants::WindowsNames::ForParents)->GetComponent<RiloCore::ForParents>();
    parents->PrivacyPolicy();
    w.Step(2);
    auto* privacy =
        Open(RiloCore::Constants::WindowsNames::PrivacyPolicy)->GetComponent<RiloCore::PrivacyPolicy>();
    ASSERT_NE(privacy, nullptr);
    EXPECT_NE(privacy->text->text.find("keeps as little as it can"), std::string::npos);
    privacy->CloseWindow();
    parents->TermsOfUse();
    w.Step(2);
    auto* terms = Open(RiloCore::Constants::WindowsNames::TermsOfUse)->GetComponent<RiloCore::TermsOfUse>();
    EXPECT_NE(terms->text->text.find("personal use"), std::string::npos);
    parents->RateApp();
    w.Step();
    // Exactly one page may be asked for in the whole walk, so showing the legal texts must not
    // open a browser.
    const auto opened = w.trace().Filter("open_url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0]["url"].AsString().find("https://"), std::string::npos);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 0u);
}

TEST(ForParentsLayout, TheAboutHeightAndPaddingFollowTheScreen) {
    EXPECT_EQ(RiloCore::ForParents::AboutHeight(9.f / 16), 536);
    EXPECT_EQ(RiloCore::ForParents::AboutHeight(3.f / 4), 500);
    const struct {
        float aspect;
        int left, top;
    } cases[] = {{2.2f, 137, -24}, {2.0f, 137, -24}, {1.99f, 77, -14},
                 {1.6f, 77, -14},  {1.59f, 10, 0},   {4.f / 3, 10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aspect);
        const auto padding = RiloCore::ForParents::LandscapePadding(c.aspect);
        EXPECT_EQ(padding.left, c.left);
        EXPECT_EQ(padding.right, c.left);
        EXPECT_EQ(padding.top, c.top);
        EXPECT_EQ(padding.bottom, 0);
    }
}

// Two buttons are set up to show what goes with them: the first is the only child of its frame,
// the second shares its row with another object. The frame must vanish with its button, while the
// row must stay.
TEST_F(GrownUps, NeverAskingAgainHidesEveryRateUsButtonNowAndLater) {
    engine::GameObject* frame = engine::GameObject::CreateUI("Frame");
    engine::GameObject::CreateUI("RateUsButton", frame->transform())->AddComponent<RiloCore::RateUsButton>();
    engine::GameObject* row = engine::GameObject::CreateUI("Row");
    engine::GameObject::CreateUI("Other", row->transform());
    engine::GameObject::CreateUI("RateUsButton2", row->transform())->AddComponent<RiloCore::RateUsButton>();
    w.Step();
    manager->OpenWindow(RiloCore::Constants::WindowsNames::RateUs);
    w.Step(2);
    Open(RiloCore::Constants::WindowsNames::RateUs)->GetComponent<RiloCore::RateUs>()->HideRateUsForever();
    w.Step();
    EXPECT_EQ(engine::GameObject::Find("Frame"), nullptr) << "a button alone takes its frame with it";
    EXPECT_NE(engine::GameObject::Find("Row"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("RateUsButton2"), nullptr);
    // The choice is stored, which is how a button made later can know of it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RiloCore::Constants::PlayerPrefsKeys::HIDE_RATE_US_FOREVER), 1);

    // A later scene's button goes at once, without a listener.
    engine::GameObject::CreateUI("Later")->AddComponent<RiloCore::RateUsButton>();
    // The choice was made before this button existed, so it cannot have heard the announcement and
    // has to read the stored value itself.
    w.Step();
    EXPECT_EQ(engine::GameObject::Find("Later"), nullptr);
    // Closing is animated, so the window is looked for only after a second of game time.
    w.Advance(1.0);
    EXPECT_EQ(Open(RiloCore::Constants::WindowsNames::RateUs), nullptr) << "closed with its animation";
}

// The key starts the closing animation and does not remove the window at once: it is still there
// right after the press and gone 0.6 seconds later. The close is traced once, under the window's
// name.
TEST_F(GrownUps, TheRateUsWindowShrinksAwayOnTheBackKey) {
    manager->OpenWindow(RiloCore::Constants::WindowsNames::RateUs);
    w.Step(40);
    engine::GameObject* window = Open(RiloCore::Constants::WindowsNames::RateUs);
    ASSERT_NE(window, nullptr);
    PressBack();
    EXPECT_NE(Open(RiloCore::Constants::WindowsNames::RateUs), nullptr) << "still shrinking";
    w.Advance(0.6);
    EXPECT_EQ(Open(RiloCore::Constants::WindowsNames::RateUs), nullptr);
    EXPECT_EQ(Named("window_close"), std::vector<std::string>{"RateUs"});
}

}  // namespace

namespace {

// A parent reads the legal texts in the language the game shows.
TEST(LegalTexts, EveryTranslatedLanguageHasItsPrivacyPolicyAndTerms) {
    // FARM_SOURCE_DIR must be set to the root of the source tree; the test reads the shipped
    // assets there and needs no game world.
    const std::filesystem::path source = std::getenv("FARM_SOURCE_DIR");
    std::ifstream file(source / "assets/RiloCore/Localization/supported_countries.json");
    const auto countries = engine::Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(countries.has_value());
    // Several countries can share a language, and the set keeps each one once. The key's prefix is
    // cut off by its length, so "localizedText_en" gives "en".
    std::set<std::string> languages;
    for (const engine::Json& entry : (*countries)["entries"].items())
        for (const engine::Json& language : entry["languages"]["supportedLanguages"].items())
            if (language["isLocalaized"].AsBool(false))
                languages.insert(
                    language["languageKey"].AsString().substr(std::string("localizedText_").size()));
    // Guards the loop below, which would pass without checking anything if the country list
    // yielded no languages.
    ASSERT_GE(languages.size(), 14u);
    languages.erase("en");  // the default texts are English
    for (const std::string& language : languages) {
        for (const char* text : {"privacy", "tou"}) {
            const auto path = source / "assets/RiloCore/Text" / (std::string(text) + "_" + language + ".txt");
            SCOPED_TRACE(path.string());
            ASSERT_TRUE(std::filesystem::exists(path));
            // The lower limit on size catches a file that exists but holds little or no text.
            EXPECT_GT(std::filesystem::file_size(path), 300u);
        }
    }
}

}  // namespace

namespace {

// Every way of asking to leave, with kiosk mode off and on.
class Leaving : public GrownUps {
  protected:
    // The setting for this run is global, so it is withdrawn here; otherwise the next test would
    // start in kiosk mode.
    ~Leaving() override { RiloCore::ParentSettings::SetKioskForThisRun(std::nullopt); }
    // The dialog pointer may be null, which counts as not showing.
    bool DialogShows() const { return manager->androidDialog && manager->androidDialog->IsShowing(); }
    // Gives the newest request as "source:result", for example "window_close:quit", or an empty
    // text when there was none. Only the last entry counts, so requests from earlier passes do no
    // harm.
    std::string LastResult() {
        const auto requests = w.trace().Filter("quit_request");
        return requests.empty()
                   ? ""
                   : requests.back()["source"].AsString() + ":" + requests.back()["result"].AsString();
    }
    // Asks as the desktop or the back key would; true when the program may go at once.
    bool Ask(engine::LeaveRequest request) {
        // The window's own requests go straight to the application, whose answer says whether the
        // program may go.
        if (request != engine::LeaveRequest::BackKey) return engine::Application::AskToLeave(request);
        // The back key needs the Home scene, where it asks to leave. It never ends the program at
        // once, hence the fixed false.
        w.LoadScene("Home");
        PressBack();
        return false;
    }
};

// Without kiosk mode the gate stays out of it. The three window requests are granted immediately,
// while the back key brings up the leave dialog and so returns false.
TEST_F(Leaving, OutsideKioskModeEveryRequestIsCarriedOutAsBefore) {
    const struct {
        engine::LeaveRequest request;
        bool leavesAtOnce;
        bool dialog;
        const char* traced;
    } cases[] = {
        {engine::LeaveRequest::WindowClose, true, false, "window_close:quit"},
        {engine::LeaveRequest::DesktopQuit, true, false, "desktop_quit:quit"},
        {engine::LeaveRequest::LeaveFullScreen, true, false, "full_screen:left_full_screen"},
        {engine::LeaveRequest::BackKey, false, true, "back_key:dialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.traced);
        EXPECT_EQ(Ask(c.request), c.leavesAtOnce);
        EXPECT_FALSE(gate->IsShowing());
        EXPECT_EQ(DialogShows(), c.dialog);
        EXPECT_EQ(LastResult(), c.traced);
        // An open dialog is dismissed so that the next pass starts without one.
        if (DialogShows()) manager->androidDialog->Dismiss();
        w.Step();
    }
}

// Runs all twelve pairs of four requests and three answers. A wrong answer and the back key must
// leave everything as it was; only the right answer leads on, and then to what the request would
// normally bring.
TEST_F(Leaving, InKioskModeOnlyARightAnswerLeadsOn) {
    RiloCore::ParentSettings::SetKioskForThisRun(true);
    for (const auto request : {engine::LeaveRequest::WindowClose, engine::LeaveRequest::DesktopQuit,
                               engine::LeaveRequest::LeaveFullScreen, engine::LeaveRequest::BackKey}) {
        for (const int answer : {0, 1, 2}) {  // wrong, the back key, right
            // Packs both loop values into one number for the failure message: request 2 with
            // answer 1 reads 21.
            SCOPED_TRACE(static_cast<int>(request) * 10 + answer);
            // Set again on every pass, because a right answer to the full-screen request switches
            // it off.
            engine::Screen::SetFullScreen(true);
            EXPECT_FALSE(Ask(request)) << "the gate takes the request over";
            w.Step();
            ASSERT_TRUE(gate->IsShowing());
            EXPECT_NE(LastResult().find(":gate"), std::string::npos);
            if (answer == 0) Answer(WrongIndex());
            if (answer == 1) PressBack();
            if (answer == 2) Answer(gate->correctAnswerIndex());
            w.Step();
            EXPECT_FALSE(gate->IsShowing());
            // Even the right answer does not quit by itself; it leads to the dialog, which asks
            // once more.
            EXPECT_FALSE(w.world().quitRequested());
            const bool fullScreenRequest = request == engine::LeaveRequest::LeaveFullScreen;
            // Leaving full screen needs no dialog: the right answer carries it out directly, and
            // in the eleven other passes the screen stays full.
            EXPECT_EQ(DialogShows(), answer == 2 && !fullScreenRequest);
            EXPECT_EQ(engine::Screen::fullScreen(), !(answer == 2 && fullScreenRequest));
            if (DialogShows()) manager->androidDialog->Dismiss();
            w.Step();
        }
    }
    const auto gates = w.trace().Filter("gate");
    ASSERT_FALSE(gates.empty());
    EXPECT_EQ(gates.front()["shown"], engine::Json(true));
}

// Closing a window can send a close and then a quit. The second request finds the gate already up,
// so it is refused and traced but does not open the gate again or change the question that the
// parent is reading.
TEST_F(Leaving, AQuitThatComesWithACloseAsksOnce) {
    RiloCore::ParentSettings::SetKioskForThisRun(true);
    EXPECT_FALSE(engine::Application::AskToLeave(engine::LeaveRequest::WindowClose));
    const std::string question = gate->drill->text;
    EXPECT_FALSE(engine::Application::AskToLeave(engine::LeaveRequest::DesktopQuit));
    EXPECT_EQ(w.trace().Filter("gate").size(), 1u);
    EXPECT_EQ(w.trace().Filter("quit_request").size(), 2u);
    EXPECT_EQ(gate->drill->text, question);
}

// Two values decide the mode: the stored switch and a setting for this run only. The second wins
// while it is set and never alters the first, so kiosk mode reads false here although the stored
// value is still 1.
TEST_F(Leaving, TheParentsSwitchIsRememberedAndTheCommandLineWinsForItsRun) {
    EXPECT_FALSE(RiloCore::ParentSettings::KioskMode());
    RiloCore::ParentSettings::SetKioskMode(true);
    EXPECT_TRUE(RiloCore::ParentSettings::KioskMode());
    EXPECT_TRUE(engine::Screen::fullScreen()) << "switching it on goes full screen";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RiloCore::ParentSettings::KIOSK_KEY), 1);
    RiloCore::ParentSettings::SetKioskForThisRun(false);
    EXPECT_FALSE(RiloCore::ParentSettings::KioskMode());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RiloCore::ParentSettings::KIOSK_KEY), 1) << "still remembered";
    // The switch still writes its own value while the setting for this run is in force.
    RiloCore::ParentSettings::SetKioskMode(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RiloCore::ParentSettings::KIOSK_KEY), 0);
}

}  // namespace
