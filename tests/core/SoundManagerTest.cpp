/*
 * Plays clips and events through a SoundManager in a headless world and judges the outcome from
 * the trace, the logs and the mixed samples. The base fixture registers tone clips, starts the
 * manager and clears the records of its start, so a test counts what it caused itself. The
 * headless clock moves the mixer on with the frames, which makes playing time countable in steps.
 * Two derived fixtures put a preference store of their own in place, one for voice lines by
 * language and one for the music and effects switches.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "SoundFixture.h"
#include "TestWorld.h"
#include "core/LocalizationManager.h"
#include "core/ParentSettings.h"
#include "core/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"

using namespace RiloCore;
using engine::Json;
using engine::LogLevel;
using farmtest::MixNow;
using ::testing::ElementsAre;

namespace {

// Builds one event in which every outer list becomes a collection and every name in it a variant
// at volume 0.8 and pitch 1.0. The "Cheer" event of the fixture thus has two collections of three
// variants, and "Hollow" has one collection without variants.
AudioSimultaneousConfigCollection EventOf(std::vector<std::vector<std::string>> collections) {
    AudioSimultaneousConfigCollection event;
    for (const auto& clips : collections) {
        AudioStepConfigCollection collection;
        for (const auto& clip : clips) collection.stepConfigs.push_back({clip, 0.8f, 1.0f});
        event.simultaneousConfigs.push_back(collection);
    }
    return event;
}

// A sound manager on its first frame, with clips in both folders.
class SoundManagerTest : public ::testing::Test {
  protected:
    // The clips are registered before the manager is made, so that its first frame finds them. Moo
    // and Baa have the constant levels 1/64 and 1/32, powers of two that add up exactly in a
    // float, so one sample of the mix tells which voices sound.
    SoundManagerTest() {
        farmtest::HeadlessAudioClock::Install(w.world());
        farmtest::AddToneClip("RiloCore/Sound", "Window Open", 0.5, 0.01f);
        farmtest::AddToneClip("Sound", "Moo", 1.0, 1.0f / 64);
        farmtest::AddToneClip("Sound", "Baa", 2.0, 1.0f / 32);
        for (const char* name : {"A1", "A2", "A3", "B1", "B2", "B3"})
            farmtest::AddToneClip("Sound", name, 0.2);
        sounds = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        sounds->AddAudioEvents(
            {{"Cheer", EventOf({{"A1", "A2", "A3"}, {"B1", "B2", "B3"}})}, {"Hollow", EventOf({{}})}});
        w.Step();
        // Whatever the start logged or traced is dropped, because many tests expect exact counts.
        w.logs().Clear();
        w.trace().Clear();
    }

    // Clip names in the order they were traced, which the event test relies on to tell calls and
    // collections apart.
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const Json& event : w.trace().Filter("sound")) clips.push_back(event["clip"].AsString());
        return clips;
    }

    farmtest::TestWorld w;
    SoundManager* sounds;
};

// The first call leaves the defaults to be seen in the trace: channel 0, volume 1, pitch 1, no
// loop. The second sets every argument, so a mix-up in their order would show.
TEST_F(SoundManagerTest, PlaysClipsOfBothFoldersByName) {
    sounds->Play("Window Open");
    sounds->Play("Moo", 0.5f, 1.5f, 3, true);
    const auto played = w.trace().Filter("sound");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0]["clip"], Json("Window Open"));
    EXPECT_EQ(played[0]["channel"], Json(0));
    EXPECT_EQ(played[0]["volume"], Json(1.0));
    EXPECT_EQ(played[0]["pitch"], Json(1.0));
    EXPECT_EQ(played[0]["loop"], Json(false));
    EXPECT_EQ(played[1]["clip"], Json("Moo"));
    EXPECT_EQ(played[1]["channel"], Json(3));
    EXPECT_EQ(played[1]["volume"], Json(0.5));
    EXPECT_EQ(played[1]["pitch"], Json(1.5));
    EXPECT_EQ(played[1]["loop"], Json(true));
    EXPECT_TRUE(sounds->IsPlaying(0));
    EXPECT_TRUE(sounds->IsPlaying(3));
    EXPECT_FLOAT_EQ(sounds->GetSoundLength("Baa"), 2.0f);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(SoundManagerTest, AMissingClipIsLoggedAndPlaysNothing) {
    sounds->Play("Neigh", 1.0f, 1.0f, 7);
    // Checked before the length is asked for, so exactly one line belongs to the failed play.
    EXPECT_THAT(w.logs().lines(), ::testing::SizeIs(1));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "The clipName [Neigh] was not found!"));
    EXPECT_TRUE(w.trace().Filter("sound").empty());
    EXPECT_FALSE(sounds->IsPlaying(7));
    EXPECT_FLOAT_EQ(sounds->GetSoundLength("Neigh"), 0.0f);
    // Stop reports a channel that was never made, which serves here as a probe: a failed play must
    // not leave an empty channel behind.
    sounds->Stop(7);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "The channel [7] does not exist!"))
        << "no channel was made";
}

// At 60 frames a second the clip is still heard after 29 steps and over after the 30th, so an
// error of one frame in either direction fails.
TEST_F(SoundManagerTest, PlayingLastsExactlyAsLongAsTheClip) {
    sounds->Play("Window Open");  // 0.5 s: 30 frames
    w.Step(29);
    EXPECT_TRUE(sounds->IsPlaying());
    w.Step();
    EXPECT_FALSE(sounds->IsPlaying());
}

TEST_F(SoundManagerTest, LoopingReplacesWhileOneShotsOverlap) {
    sounds->Play("Moo", 1.0f, 1.0f, 5, true);
    sounds->Play("Baa", 1.0f, 1.0f, 5, true);
    // Both loops together would give 1/64 + 1/32 = 3/64.
    EXPECT_FLOAT_EQ(MixNow(), 1.0f / 32) << "only the second loop sounds";
    // Clears the loop from the mix, so that the next sample holds nothing but the one-shots.
    sounds->Stop(5);

    sounds->Play("Moo");
    sounds->Play("Moo");
    EXPECT_FLOAT_EQ(MixNow(), 1.0f / 32) << "two one-shots of 1/64 at once";
    // Moo lasts 1.0 s, so both one-shots have run out by then.
    w.Advance(1.1);
    EXPECT_FALSE(sounds->IsPlaying());

    sounds->Play("Baa", 1.0f, 1.0f, 5, true);
    // Baa lasts 2.0 s; after 10 s a clip that did not loop would long be over.
    w.Advance(10.0);
    EXPECT_TRUE(sounds->IsPlaying(5)) << "a loop goes on";
}

TEST_F(SoundManagerTest, OneShotLevelIsTheVolumeTwice) {
    sounds->Play("Baa", 0.5f);
    // A volume of 0.5 is applied on the source and again as the one-shot scale, so the level falls
    // to a quarter: 1/32 becomes 1/128.
    EXPECT_FLOAT_EQ(MixNow(), 1.0f / 32 * 0.5f * 0.5f) << "source volume times the one-shot scale";
}

// Asking about an unknown channel is quiet and answers false, unlike stopping one, which logs an
// error. The final count of zero logs covers both the real stop and the question about channel 42.
TEST_F(SoundManagerTest, StopSilencesAndIsTraced) {
    sounds->Play("Baa", 1.0f, 1.0f, 100, true);
    sounds->Stop(100);
    EXPECT_FALSE(sounds->IsPlaying(100));
    const auto stops = w.trace().Filter("sound_stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["channel"], Json(100));
    EXPECT_FALSE(sounds->IsPlaying(42)) << "a channel never used";
    EXPECT_EQ(w.logs().Count(), 0u);
}

// The starting variant is random, so the test does not expect a certain clip but compares every
// call with the one before it. Four calls on three variants also show the wrap back to the first.
TEST_F(SoundManagerTest, EventVariantsStepOnAfterARandomStart) {
    for (int call = 0; call < 4; ++call) sounds->PlayEvent("Cheer", 2);
    const auto events = w.trace().Filter("sound_event");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["name"], Json("Cheer"));
    EXPECT_EQ(events[0]["channel"], Json(2));

    const auto clips = PlayedClips();
    ASSERT_EQ(clips.size(), 8u) << "a variant of both collections each time";
    for (int collection = 0; collection < 2; ++collection) {
        const char letter = collection == 0 ? 'A' : 'B';
        std::vector<int> steps;
        for (int call = 0; call < 4; ++call) {
            // A call traces one clip of each collection, A before B, so call 3 of collection 1 is
            // found at index 3 * 2 + 1 = 7.
            const std::string& clip = clips[call * 2 + collection];
            ASSERT_EQ(clip[0], letter);
            // The digit in the name becomes a step from 0: "B3" gives 2.
            steps.push_back(clip[1] - '1');
        }
        // After step 2 comes (2 + 1) % 3 = 0, the first variant again.
        for (int call = 1; call < 4; ++call) EXPECT_EQ(steps[call], (steps[call - 1] + 1) % 3) << letter;
        EXPECT_EQ(steps[3], steps[0]) << "the fourth call is the first again";
    }
    for (const Json& sound : w.trace().Filter("sound")) {
        EXPECT_EQ(sound["channel"], Json(2));
        EXPECT_EQ(sound["volume"], Json(0.8));
        EXPECT_EQ(sound["loop"], Json(false));
    }
}

// An override of zero or less means that the variant keeps its own volume and pitch; the first two
// cases therefore expect 0.8 and 1.0 from EventOf. Only the third, with 0.3 and 1.2, changes what
// is played.
TEST_F(SoundManagerTest, OverridesAboveZeroReplaceTheVariantsValues) {
    struct Case {
        float overrideVolume, overridePitch;
        double volume, pitch;
    };
    for (const Case c :
         {Case{0.0f, 0.0f, 0.8, 1.0}, Case{-1.0f, -2.0f, 0.8, 1.0}, Case{0.3f, 1.2f, 0.3, 1.2}}) {
        w.trace().Clear();
        // The arguments after the name are the collection index, the channel, the volume and the
        // pitch. Unlike PlayEvent, this plays a single collection, so one sound is traced.
        sounds->PlayConfingEvent("Cheer", 1, 0, c.overrideVolume, c.overridePitch);
        const auto played = w.trace().Filter("sound");
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0]["clip"].AsString()[0], 'B') << "collection 1 only";
        EXPECT_EQ(played[0]["volume"], Json(c.volume));
        EXPECT_EQ(played[0]["pitch"], Json(c.pitch));
    }
}

// An unknown name, a collection without variants and an index past the end are three separate
// failures, and each must log one error and play nothing.
TEST_F(SoundManagerTest, BrokenEventsAreLogged) {
    sounds->PlayEvent("Nope");
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "The eventName [Nope] was not found!"));
    EXPECT_TRUE(w.trace().Filter("sound_event").empty());

    sounds->PlayEvent("Hollow");
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "configs list is empty for eventName [Hollow]"));

    // Cheer has collections 0 and 1, so 2 is the first index out of range.
    sounds->PlayConfingEvent("Cheer", 2, 0);
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Error, "The configIndex [2] is out of range for eventName [Cheer]"));
    // Three failures and three lines: none of them may log twice or add a warning.
    EXPECT_EQ(w.logs().Count(), 3u);
    EXPECT_TRUE(w.trace().Filter("sound").empty());
}

// A delay of 0.3 s is 18 frames at 60 a second: nothing may be traced after 17 steps, and the
// sound comes with the 18th.
TEST_F(SoundManagerTest, DelayedPlayCountsFromTheCall) {
    sounds->PlayDelayed("Moo", 0.3, 1.0f, 1.0f, 4);
    w.Step(17);
    EXPECT_TRUE(w.trace().Filter("sound").empty());
    w.Step();
    ASSERT_EQ(w.trace().Filter("sound").size(), 1u);
    EXPECT_TRUE(sounds->IsPlaying(4));
}

// Once the application quits, a channel that was looping reads as not playing, and stopping it
// leaves no trace. Channel 77 was never made, so stopping it would normally log an error; during
// quitting that is dropped too.
TEST_F(SoundManagerTest, QuittingSilencesQuestionsAndStops) {
    sounds->Play("Baa", 1.0f, 1.0f, 9, true);
    engine::Application::Quit();
    EXPECT_FALSE(sounds->IsPlaying(9));
    sounds->Stop(9);
    sounds->Stop(77);
    EXPECT_TRUE(w.trace().Filter("sound_stop").empty());
    EXPECT_EQ(w.logs().Count(), 0u);
}

// The clip lies one folder below the path that is added, so the search must reach into subfolders,
// while the clip is still played by its last name alone.
TEST_F(SoundManagerTest, AddsClipsOfAnotherFolder) {
    farmtest::AddToneClip("Extra/Animals", "Oink", 0.25);
    sounds->Play("Oink");
    EXPECT_TRUE(w.logs().Contains("The clipName [Oink] was not found!"));
    sounds->AddSoundsFromPath("Extra");
    // Drops the error of the first, failed play, so that the count below speaks for the second.
    w.logs().Clear();
    sounds->Play("Oink");
    EXPECT_EQ(w.logs().Count(), 0u);
    EXPECT_FLOAT_EQ(sounds->GetSoundLength("Oink"), 0.25f);
}

// The random start hangs on the seed of the world, so every seed gets a fresh world and manager
// and contributes the clip of its first call. A start fixed at one variant would leave a single
// name in the set.
TEST(SoundEventStart, TheFirstVariantIsChosenAtRandom) {
    std::set<std::string> firsts;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        farmtest::TestWorld w(engine::WorldOptions{.seed = seed});
        for (const char* name : {"A1", "A2", "A3"}) farmtest::AddToneClip("Sound", name, 0.1);
        auto* sounds = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        sounds->AddAudioEvents({{"Cheer", EventOf({{"A1", "A2", "A3"}})}});
        w.Step();
        sounds->PlayEvent("Cheer");
        ASSERT_EQ(w.trace().Filter("sound").size(), 1u);
        firsts.insert(w.trace().Filter("sound")[0]["clip"].AsString());
    }
    EXPECT_GT(firsts.size(), 1u);
}

}  // namespace

// The farmer speaks the chosen language where the library has his line in it.
class VoiceLanguageTest : public SoundManagerTest {
  protected:
    // The three clips named Hello differ in length, 0.5, 0.75 and 0.25 s, so the length as well as
    // the file path shows which one was picked. The start of the manager and the localization is
    // cleared from the records at the end.
    VoiceLanguageTest() {
        engine::PlayerPrefs::Use(&prefs);
        farmtest::AddToneClip("Sound", "Hello", 0.5);
        farmtest::AddToneClip("Sound/he", "Hello", 0.75);
        farmtest::AddToneClip("Sound/de", "Hello", 0.25);
        farmtest::AddToneClip("RiloCore/Sound/he", "Window Open", 0.25);
        // Registered after the manager's first frame, as a language folder is never loaded whole.
        sounds->AddSoundsFromPath("Sound");
        localization = engine::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
        w.Step();
        w.logs().Clear();
        w.trace().Clear();
    }
    // The preferences hold a pointer to a member of this fixture, so it must be withdrawn before
    // that member is destroyed. The world belongs to the base class and is torn down later still.
    ~VoiceLanguageTest() override { engine::PlayerPrefs::Use(nullptr); }

    // Only the text key matters to these tests; its ending names the voice folder, so
    // "localizedText_he" leads to "he". The country stays at its default.
    void Choose(const std::string& texts) {
        SupportedLanguage language;
        language.languageKey = texts;
        localization->SetLanguage(Country{}, language);
    }
    // Gives the resource path of the sound that was played, or an empty string unless exactly one
    // was traced, so silence and doubled playing both fail a comparison with a path.
    std::string PlayedFile(const std::string& clip) {
        w.trace().Clear();
        sounds->Play(clip);
        const auto played = w.trace().Filter("sound");
        return played.size() == 1 ? played[0]["file"].AsString() : "";
    }

    engine::PrefsStore prefs;
    LocalizationManager* localization;
};

// The rows run one after another on the same manager, so a line picked for one language must not
// stick: after German and Hebrew, the French row has to fall back to the shared clip. The reported
// length must follow the same choice as the file played.
TEST_F(VoiceLanguageTest, ALineInTheChosenLanguageStandsInForTheSharedClip) {
    const struct {
        const char* texts;
        const char* clip;
        const char* file;
        float seconds;
    } cases[] = {
        {"localizedText_he", "Hello", "Sound/he/Hello", 0.75f},
        {"localizedText_de", "Hello", "Sound/de/Hello", 0.25f},
        {"localizedText_he", "Window Open", "RiloCore/Sound/he/Window Open", 0.25f},
        {"localizedText_fr", "Hello", "Sound/Hello", 0.5f},  // no French line: the shared one
        {"localizedText_de", "Moo", "Sound/Moo", 1.0f},      // not a voice line
        {"", "Hello", "Sound/Hello", 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.texts) + " " + c.clip);
        Choose(c.texts);
        EXPECT_EQ(PlayedFile(c.clip), c.file);
        EXPECT_FLOAT_EQ(sounds->GetSoundLength(c.clip), c.seconds);
    }
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);
}

// English has no folder here, so the shared clip must be found although clips of the same name lie
// in the folders beneath it.
TEST_F(VoiceLanguageTest, ALanguageFolderNeverReplacesTheSharedClipsByName) {
    Choose("localizedText_en");
    EXPECT_EQ(PlayedFile("Hello"), "Sound/Hello") << "Sound/he and Sound/de were registered with Sound";
    EXPECT_EQ(PlayedFile("Window Open"), "RiloCore/Sound/Window Open");
}

TEST_F(VoiceLanguageTest, AChangeOfLanguageIsHeardAtTheNextLine) {
    Choose("localizedText_he");
    // Asked for in Hebrew, due after 0.5 s; the language changes before then. The file must be
    // chosen when the line starts, not when it was requested.
    sounds->PlayDelayed("Hello", 0.5);
    Choose("localizedText_de");
    w.trace().Clear();
    w.Advance(0.6);
    const auto played = w.trace().Filter("sound");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0]["file"], Json("Sound/de/Hello"));
}

// The parents' music and sounds switches, applied at once through the channels.
class SoundSwitchesTest : public SoundManagerTest {
  protected:
    // The base constructor has already run the manager's first frame by now; the switches set in
    // the tests go to this store.
    SoundSwitchesTest() { engine::PlayerPrefs::Use(&prefs); }
    ~SoundSwitchesTest() override { engine::PlayerPrefs::Use(nullptr); }
    engine::PrefsStore prefs;
};

TEST_F(SoundSwitchesTest, MusicOffSilencesTheBackgroundChannelsAndBringsTheirLoopsBack) {
    sounds->Play("Moo", 0.5f, 1.0f, RiloCore::ParentSettings::MUSIC_CHANNEL, true);
    sounds->Play("Baa", 0.5f, 1.0f, RiloCore::ParentSettings::AMBIENT_CHANNEL, true);
    RiloCore::ParentSettings::SetMusicOn(false);
    EXPECT_FALSE(sounds->IsPlaying(RiloCore::ParentSettings::MUSIC_CHANNEL));
    EXPECT_FALSE(sounds->IsPlaying(RiloCore::ParentSettings::AMBIENT_CHANNEL));
    w.trace().Clear();
    // Not heard, but remembered: this loop takes the place of Moo as the one to bring back. The
    // clip on the default channel still plays, as effects are a separate switch.
    sounds->Play("Baa", 1.0f, 1.0f, RiloCore::ParentSettings::MUSIC_CHANNEL, true);
    sounds->Play("A1");
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"A1"})
        << "music off: nothing on 100 is played or traced";
    // Stopping a silenced channel is no error, and it drops the remembered loop, so Baa on the
    // ambient channel does not return.
    sounds->Stop(RiloCore::ParentSettings::AMBIENT_CHANNEL);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);

    w.trace().Clear();
    RiloCore::ParentSettings::SetMusicOn(true);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Baa"})
        << "the last loop wanted on 100; 101 was stopped";
    EXPECT_TRUE(sounds->IsPlaying(RiloCore::ParentSettings::MUSIC_CHANNEL));
}

// With effects off, both an event and a plain clip stay out of the trace, while a loop on the
// music channel still plays.
TEST_F(SoundSwitchesTest, EffectsOffSilencesEveryOtherChannelAndIsRemembered) {
    sounds->Play("Moo", 1.0f, 1.0f, 3, true);
    RiloCore::ParentSettings::SetEffectsOn(false);
    EXPECT_FALSE(sounds->IsPlaying(3));
    w.trace().Clear();
    sounds->PlayEvent("Cheer");
    sounds->Play("Window Open");
    sounds->Play("Moo", 1.0f, 1.0f, RiloCore::ParentSettings::MUSIC_CHANNEL, true);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Moo"});
    // The fallback passed is the opposite of the expected value, here and after switching on
    // again, so a key that was never written fails the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RiloCore::ParentSettings::EFFECTS_KEY, 1), 0);
    RiloCore::ParentSettings::SetEffectsOn(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RiloCore::ParentSettings::EFFECTS_KEY, 0), 1);
}
