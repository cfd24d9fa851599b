/*
 * Checks the static PlayerPrefs facade, which passes reads and writes to the PrefsStore given to
 * Use, or to a scratch store in memory when given null. That choice is shared by the whole
 * process, so the fixture resets it around each test, which also empties the scratch store.
 */
#include <gtest/gtest.h>

#include "TestTempDir.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Trace.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Use(nullptr); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }
    LogCapture log_;
};

TEST_F(PlayerPrefsTest, WithoutAStoreWritesStayInMemory) {
    EXPECT_EQ(PlayerPrefs::Store(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("rilocore_finish_game"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("rilocore_country", "US"), "US");
    // The missing key reads as 0, so this first increment stores 1.
    PlayerPrefs::SetInt("rilocore_finish_game", PlayerPrefs::GetInt("rilocore_finish_game") + 1);
    PlayerPrefs::SetString("rilocore_country", "FR");
    EXPECT_EQ(PlayerPrefs::GetInt("rilocore_finish_game"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("rilocore_country"), "FR");
    EXPECT_TRUE(PlayerPrefs::HasKey("rilocore_country"));
    EXPECT_FALSE(PlayerPrefs::Save());  // nowhere to write
    EXPECT_EQ(log_.Count(), 0u);
    PlayerPrefs::Use(nullptr);  // the scratch store starts over
    EXPECT_FALSE(PlayerPrefs::HasKey("rilocore_country"));
}

TEST_F(PlayerPrefsTest, FacadeGoesToTheStoreInUse) {
    engine::testing::TempDir dir;
    PrefsStore store(dir.path());
    PlayerPrefs::Use(&store);
    EXPECT_EQ(PlayerPrefs::Store(), &store);
    EXPECT_EQ(&PlayerPrefs::Current(), &store);
    PlayerPrefs::SetInt("rilocore_app_launch", 1);
    PlayerPrefs::SetString("rilocore_language", "he");
    // Asks the store itself, which shows that the facade wrote through to it and not to the
    // scratch store.
    EXPECT_EQ(store.GetInt("rilocore_app_launch"), 1);
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::IsDirty());
    PlayerPrefs::DeleteKey("rilocore_language");
    EXPECT_FALSE(store.HasKey("rilocore_language"));
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    // The store is a local of this test, so the facade lets go of it before it is destroyed.
    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("rilocore_app_launch", -1), -1);
}

TEST_F(PlayerPrefsTest, SetsAreTracedWithOrWithoutAStore) {
    TraceCapture trace;
    // Goes to the scratch store, while "b" below goes to a real one. Both leave a "pref" event, in
    // the order of the calls.
    PlayerPrefs::SetInt("a", 1);
    engine::testing::TempDir dir;
    PrefsStore store(dir.path());
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetString("b", "two");
    const auto prefs = trace.Filter("pref");
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0]["key"].AsString(), "a");
    EXPECT_EQ(prefs[0]["value"].AsInt(), 1);
    EXPECT_EQ(prefs[1]["value"].AsString(), "two");
}

}  // namespace
}  // namespace engine
