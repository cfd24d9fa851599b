/*
 * Drives the game selection screen as a child would, with taps, drags and waiting, and checks
 * which card is centred, focused, heard and started. A stored index decides the card a visit
 * presents: on entry the carousel glides to it and the index for the next visit is saved. Tests
 * therefore set the index before calling Enter, let the carousel come to rest, and clear the trace
 * just before the action whose sounds they compare. A second fixture adds a small video for one
 * card to follow its preview through focus, pause and fade.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/media/VideoWriter.h"
#include "engine/render/Image.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TestTempDir.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SnapCarousel.h"
#include "game/GameType.h"
#include "game/SelectGameSceneButton.h"
#include "game/SelectGameSceneManager.h"

namespace shelltest {
namespace {

using Farm::GameType;
using Farm::SelectGameSceneButton;
using Farm::SelectGameSceneManager;

constexpr const char* KEY = SelectGameSceneManager::FOCUS_INDEX_KEY;

class GameSelection : public ShellFixture {
  protected:
    // Loads the scene and runs its first frame, in which the entry glide starts.
    void Enter() {
        w.LoadScene(Farm::GAME_SELECTION_SCENE);
        w.Step();
        // Looked up anew on each call, because a test may load the scene several times and the
        // carousel of an earlier visit is gone with its scene.
        carousel = Find("Carousel")->GetComponent<engine::ui::SnapCarousel>();
    }

    SelectGameSceneButton* Card(GameType game) {
        engine::GameObject* card = Find("Card_" + std::string(Farm::GameTypeName(game)));
        return card ? card->GetComponent<SelectGameSceneButton>() : nullptr;
    }
    // The position of a card in the carousel is the numeric value of its GameType, which is why
    // tests can store a cast GameType as the index to present.
    SelectGameSceneButton* CardAt(int index) { return Card(static_cast<GameType>(index)); }

    // Returns every focused index rather than the first one, so that a card which kept its focus
    // after another gained it shows up in the comparison. Needs the scene loaded with a card for
    // every game type, as the result of CardAt is used without a check.
    std::vector<int> FocusedCards() {
        std::vector<int> focused;
        for (int i = 0; i < Farm::GAME_TYPE_COUNT; ++i) {
            if (CardAt(i)->isFocused()) focused.push_back(i);
        }
        return focused;
    }

    // Frames until the carousel comes to rest.
    int StepUntilStill() {
        // The cap of 600 frames, ten seconds at 60 a second, keeps a carousel that does not settle
        // from hanging the test.
        int frames = 0;
        while (carousel->isMoving() && frames < 600) {
            w.Step();
            ++frames;
        }
        return frames;
    }

    // The height at which drags are made, so that press and release both lie on the carousel's
    // strip.
    float CarouselY() { return ScreenRect(carousel->gameObject()).center().y; }

    engine::ui::SnapCarousel* carousel = nullptr;
};

TEST_F(GameSelection, EachVisitPresentsTheNextCardAndTheIndexWrapsOverTheNineCards) {
    for (int visit = 0; visit < 10; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        const int expected = visit % Farm::GAME_TYPE_COUNT;
        Enter();
        EXPECT_EQ(carousel->currentIndex(), expected);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(KEY), (expected + 1) % Farm::GAME_TYPE_COUNT);
        // The glide shortens by a ninth of a second per card: card 0 takes 1 s or 60 frames, card
        // 3 takes 0.667 s or 40 frames, card 8 takes 0.111 s or about 7 frames. The tenth visit is
        // back at card 0 and 60 frames.
        const double glide = 1.0 - static_cast<double>(expected) / Farm::GAME_TYPE_COUNT;
        EXPECT_NEAR(StepUntilStill(), glide * 60, 1.0) << "later cards glide in quicker";
        EXPECT_NEAR(carousel->moveDuration, 0.5, 1e-9) << "the carousel's own length is back";
        w.Advance(0.2);
        EXPECT_EQ(FocusedCards(), std::vector<int>{expected});
        EXPECT_EQ(carousel->nearestIndex(), expected) << "it came to rest at the card";
    }
    EXPECT_EQ(w.logs().Count(), 0u) << "cards without a preview log nothing";
}

TEST_F(GameSelection, AStoredIndexOutOfRangeStillPicksACard) {
    // The index wraps by the number of cards: -4 + 9 = 5 is presented and 6 is stored for the next
    // visit. A plain % in C++ would leave -4 negative.
    engine::PlayerPrefs::SetInt(KEY, -4);
    Enter();
    EXPECT_EQ(carousel->currentIndex(), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(KEY), 6);
}

TEST_F(GameSelection, WhileTheScreenSlidesInTheCarouselWaitsAndTapsDoNothing) {
    // Stands in for a screen transition in progress; the entry glide is held back until the flag
    // is cleared.
    loader->SetIsLoadingScreen(true);
    engine::PlayerPrefs::SetInt(KEY, 3);
    Enter();
    w.Step(20);
    TapOn(Find("Card_MatchTools"));
    EXPECT_FALSE(carousel->isMoving());
    EXPECT_EQ(carousel->nearestIndex(), 0);
    EXPECT_TRUE(FocusedCards().empty());
    // The farmer's invitation may already have sounded in these 20 frames, so it is allowed; a
    // swish from the tap is not.
    EXPECT_TRUE(Clips().empty() || Clips() == std::vector<std::string>{"JohnnyLetsStart Opt 1"});

    loader->SetIsLoadingScreen(false);
    w.Step();
    EXPECT_TRUE(carousel->isMoving());
    EXPECT_EQ(carousel->currentIndex(), 3);
}

TEST_F(GameSelection, ATapOffTheMiddleOnlyBringsTheCardThereAndASecondTapStartsItsGame) {
    Enter();
    StepUntilStill();
    w.trace().Clear();

    TapOn(Find("Card_MatchTools"));
    EXPECT_EQ(Clips(), std::vector<std::string>{"Swipe Right"});
    EXPECT_EQ(carousel->currentIndex(), 1);
    // The focus has moved although the glide has not been waited for: it follows the target card,
    // not the card nearest the middle.
    EXPECT_EQ(FocusedCards(), std::vector<int>{1});
    StepUntilStill();
    EXPECT_EQ(ActiveScene(), Farm::GAME_SELECTION_SCENE);

    w.trace().Clear();
    // The same card is now centred, so the same tap starts its game instead of moving the
    // carousel.
    TapOn(Find("Card_MatchTools"));
    EXPECT_EQ(Clips(), std::vector<std::string>{"Select Scene"});
    EXPECT_TRUE(loader->IsLoadingScreen());
    StepUntilIdle();
    EXPECT_EQ(ActiveScene(), "MatchTools");
}

TEST_F(GameSelection, ATapOnACardLeftOfTheMiddleSwishesLeft) {
    engine::PlayerPrefs::SetInt(KEY, 2);
    Enter();
    StepUntilStill();
    w.trace().Clear();
    TapOn(Find("Card_MatchTools"));
    EXPECT_EQ(Clips(), std::vector<std::string>{"Swipe Left"});
    EXPECT_EQ(FocusedCards(), std::vector<int>{1});
}

TEST_F(GameSelection, TheCentredCardOfAGameNotBuiltYetShakesSoftlyAndStartsNothing) {
    engine::PlayerPrefs::SetInt(KEY, static_cast<int>(GameType::HideAndSeek));
    Enter();
    StepUntilStill();
    w.trace().Clear();
    engine::GameObject* card = Find("Card_HideAndSeek");
    TapOn(card);
    // One frame lets the shake turn the card, so that its rotation differs from zero below.
    w.Step();
    EXPECT_EQ(Clips(), std::vector<std::string>{"NegativeFeedback Opt 1"});
    EXPECT_NE(card->transform()->localRotation(), 0);
    EXPECT_FALSE(loader->IsLoadingScreen());
    // A second tap while it shakes does not start another shake on top.
    TapOn(card);
    EXPECT_EQ(Clips().size(), 1u);
    w.Advance(2);
    EXPECT_FLOAT_EQ(card->transform()->localRotation(), 0);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(w.logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(GameSelection, ASwipeMovesTheFocusWithASwishButASnapBackIsSilent) {
    Enter();
    StepUntilStill();
    w.Advance(0.2);
    w.trace().Clear();

    // A quick flick to the left brings in the next card.
    pointer.Press(960, CarouselY());
    pointer.DragTo(560, CarouselY(), 5);
    pointer.Release();
    EXPECT_EQ(Clips(), std::vector<std::string>{"Swipe Right"});
    EXPECT_EQ(FocusedCards(), std::vector<int>{1});
    StepUntilStill();
    EXPECT_EQ(carousel->nearestIndex(), 1);

    // Dragged a little and let go: back to the same card.
    w.trace().Clear();
    pointer.Press(960, CarouselY());
    pointer.DragTo(900, CarouselY(), 30);
    // Slow drag and rest before the release: 60 pixels with no speed left, against the 400 pixels
    // in a quick pull above.
    w.Advance(0.2);
    pointer.Release();
    StepUntilStill();
    EXPECT_EQ(carousel->nearestIndex(), 1);
    EXPECT_TRUE(Clips().empty());
    EXPECT_EQ(FocusedCards(), std::vector<int>{1});

    // And back to the first one.
    pointer.Press(960, CarouselY());
    pointer.DragTo(1360, CarouselY(), 5);
    pointer.Release();
    EXPECT_EQ(Clips(), std::vector<std::string>{"Swipe Left"});
    EXPECT_EQ(FocusedCards(), std::vector<int>{0});
}

TEST_F(GameSelection, TheFarmerKeepsInvitingTheChildToPlay) {
    Enter();
    const double start = engine::Time::time();
    auto* farmer = Find("SelectionScreen")->GetComponentInChildren<engine::SkeletonAnimation>();
    ASSERT_NE(farmer, nullptr);
    w.Advance(0.15);
    ASSERT_NE(farmer->GetCurrent(0), nullptr);
    EXPECT_EQ(farmer->GetCurrent(0)->name, "talk1");
    // Together 13.15 s have passed, enough for invitations at 0.1, 6.1 and 12.1 s but not for one
    // six seconds later. The times are rounded to hundredths so that they can be compared exactly.
    w.Advance(13);
    std::vector<double> invitations;
    for (const engine::Json& event : w.trace().Filter("sound_event"))
        invitations.push_back(std::round((event["t"].AsDouble() - start) * 100) / 100);
    EXPECT_EQ(invitations, (std::vector<double>{0.1, 6.1, 12.1}));
}

// A card with a preview clip: four flat frames at ten frames a second.
class GameSelectionWithPreview : public GameSelection {
  protected:
    GameSelectionWithPreview() {
        std::filesystem::create_directories(dir / "Videos");
        engine::VideoWriter writer(10);
        for (int k = 0; k < 4; ++k) {
            engine::Image frame(8, 6);
            // Each frame is one flat colour whose red is 40 * k, so 0, 40, 80 and 120 in turn.
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 8; ++x)
                    frame.Set(x, y, {static_cast<std::uint8_t>(40 * k), 200, 90, 255});
            writer.AddFrame(frame);
        }
        EXPECT_TRUE(writer.Save(dir / "Videos/Puzzle.fvid"));
        engine::Resources::Mount(dir.path());
    }

    engine::VideoPlayer* Preview() {
        return Find("Card_Puzzle")->GetComponentInChildren<engine::VideoPlayer>();
    }
    engine::ui::RawImage* Screen() {
        return Find("Card_Puzzle")->GetComponentInChildren<engine::ui::RawImage>();
    }

    engine::testing::TempDir dir;
};

TEST_F(GameSelectionWithPreview, ACardUnfocusedBeforeItsVideoIsPreparedNeverShowsIt) {
    Enter();
    StepUntilStill();
    SelectGameSceneButton* puzzle = Card(GameType::Puzzle);
    ASSERT_TRUE(puzzle->HasPreview());
    EXPECT_FALSE(Card(GameType::Crops)->HasPreview());

    // Focus and unfocus fall in the same frame, before the video can be prepared. Preparation
    // still finishes in the half second after, but must neither start playback nor put a texture
    // on the screen.
    puzzle->OnFocus();
    puzzle->OnUnFocus();
    w.Advance(0.5);
    EXPECT_TRUE(Preview()->isPrepared());
    EXPECT_FALSE(Preview()->isPlaying());
    EXPECT_EQ(Screen()->texture, nullptr);
    EXPECT_EQ(Screen()->color.a, 0.f) << "the still picture still shows";

    // Prepared already, the video starts at once on the next focus and fades in once.
    puzzle->OnFocus();
    EXPECT_TRUE(Preview()->isPlaying());
    EXPECT_EQ(Screen()->texture, Preview()->texture());
    w.Advance(0.15);
    // Halfway through a fade of 0.3 s. One frame is 1 / 60 / 0.3, about 0.056 of the fade, which
    // the tolerance of 0.06 covers.
    EXPECT_NEAR(Screen()->color.a, 0.5f, 0.06f);
    w.Advance(0.2);
    EXPECT_FLOAT_EQ(Screen()->color.a, 1.f);

    puzzle->OnUnFocus();
    EXPECT_FALSE(Preview()->isPlaying());
    const int pausedAt = Preview()->frame();
    w.Advance(0.3);
    EXPECT_EQ(Preview()->frame(), pausedAt);
    puzzle->OnFocus();
    // Two frames at ten a second, less than the 0.4 s the whole clip lasts, so playback cannot
    // have come round to the same frame.
    w.Advance(0.2);
    EXPECT_NE(Preview()->frame(), pausedAt);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(GameSelectionWithPreview, TheEntryGlidePlaysThePreviewOfTheCardItBringsIn) {
    engine::PlayerPrefs::SetInt(KEY, static_cast<int>(GameType::Puzzle));
    Enter();
    EXPECT_TRUE(Card(GameType::Puzzle)->isFocused());
    EXPECT_FALSE(Preview()->isPrepared()) << "prepared only once the glide is done";
    // Puzzle has index 8, so its glide takes 1 - 8 / 9 = 1 / 9 s; the extra 0.1 s leaves time to
    // prepare the video.
    w.Advance(1.0 / 9 + 0.1);
    EXPECT_TRUE(Preview()->isPlaying());
    w.Advance(0.5);
    EXPECT_FLOAT_EQ(Screen()->color.a, 1.f);
}

}  // namespace
}  // namespace shelltest
