/*
 * Covers the helpers that sit on engine services: counters and JSON records in the preferences,
 * loading of resources, Base64 and MD5 conversion, and sprites made from textures. The preference
 * tests share a fixture that lends the static PlayerPrefs an in-memory store and takes it back
 * afterwards. The log is checked along with the results: a failed load or conversion must give an
 * empty result together with an error of known wording.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "TestWorld.h"
#include "core/Constants.h"
#include "core/Utils.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/services/PlayerPrefs.h"

using engine::LogLevel;
using RiloCore::Utils;

namespace {

// The record that the TryLoad tests read. Fields hands the visitor each JSON key with the member
// it belongs to. The type's own name counts too, since the expected log lines contain
// TryLoadFromPlayerPrefs<SavedChoice>.
struct SavedChoice {
    std::string name;
    int count = 0;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("count", count);
    }
};

// An in-memory preference store for the test's lifetime.
class PrefsFixture : public ::testing::Test {
  protected:
    PrefsFixture() { engine::PlayerPrefs::Use(&store_); }
    // Runs before store_ is destroyed, so the static PlayerPrefs is not left pointing at a store
    // that is gone.
    ~PrefsFixture() override { engine::PlayerPrefs::Use(nullptr); }

    farmtest::TestWorld w;
    engine::PrefsStore store_;
};

using UtilsPrefs = PrefsFixture;

TEST_F(UtilsPrefs, IncrementStartsFromZero) {
    const char* key = RiloCore::Constants::PlayerPrefsKeys::APP_LAUNCH;
    Utils::IncrementPlayerPrefsInt(key);
    // The fallback of -1 tells a key that was never written from a stored count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), 1);
    Utils::IncrementPlayerPrefsInt(key);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key, -1), 2);
    // One "pref" event is expected for each increment, so index 1 is the second write, with the
    // value 2.
    ASSERT_EQ(w.trace().Filter("pref").size(), 2u);
    EXPECT_EQ(w.trace().Filter("pref")[1]["value"], engine::Json(2));
}

// What a counter holds before the increment, what it holds after, and whether that is logged.
TEST_F(UtilsPrefs, IncrementSaturatesAndKeepsACountWrittenAsText) {
    struct Case {
        engine::Json before;
        int after;
        bool logged;
    };
    // The count stops at the largest int: max - 1 goes to max, and max stays where it is instead
    // of overflowing. Text that is a whole number is counted on from, so "7" gives 8 and "-3"
    // gives -2. Text that is not, such as "seven" or "7 " with its trailing space, counts as zero:
    // the result is 1 and an error is logged.
    const Case cases[] = {
        {engine::Json(std::numeric_limits<int>::max()), std::numeric_limits<int>::max(), false},
        {engine::Json(std::numeric_limits<int>::max() - 1), std::numeric_limits<int>::max(), false},
        {engine::Json("7"), 8, false},
        {engine::Json("-3"), -2, false},
        {engine::Json("seven"), 1, true},
        {engine::Json("7 "), 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.Dump());
        // All rows use the same world and key, so an error left by an earlier row would otherwise
        // be found again by a later one.
        w.logs().Clear();
        // The JSON type of the row picks the setter, so that "7" is really stored as text and not
        // as a number.
        if (c.before.IsInt())
            engine::PlayerPrefs::SetInt("launches", static_cast<int>(c.before.AsInt()));
        else
            engine::PlayerPrefs::SetString("launches", c.before.StringRef());
        Utils::IncrementPlayerPrefsInt("launches");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("launches", -1), c.after);
        EXPECT_EQ(w.logs().Contains(LogLevel::Error, "'launches' holds " + c.before.Dump()), c.logged);
    }
}

TEST_F(UtilsPrefs, TryLoadReadsARecord) {
    engine::PlayerPrefs::SetString("choice", R"({"name":"barn","count":3})");
    std::optional<SavedChoice> loaded;
    EXPECT_TRUE(Utils::TryLoadFromPlayerPrefs("choice", loaded));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "barn");
    EXPECT_EQ(loaded->count, 3);
}

TEST_F(UtilsPrefs, TryLoadOfAnAbsentKeyIsQuiet) {
    // Starts out filled, to show that a failed load empties the result instead of leaving the old
    // record in it.
    std::optional<SavedChoice> loaded = SavedChoice{"old", 1};
    EXPECT_FALSE(Utils::TryLoadFromPlayerPrefs("never written", loaded));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST_F(UtilsPrefs, TryLoadOfMalformedJsonLogsBothErrors) {
    engine::PlayerPrefs::SetString("choice", "{not json");
    std::optional<SavedChoice> loaded = SavedChoice{"old", 1};
    EXPECT_FALSE(Utils::TryLoadFromPlayerPrefs("choice", loaded));
    EXPECT_FALSE(loaded);
    // The order is part of the check: first the parse error with the raw text, then the line about
    // the missing object. Only the start of the first line is compared, because the exception's
    // own wording follows it.
    const auto lines = w.logs().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_THAT(lines[0].text, ::testing::StartsWith(
                                   "TryLoadFromPlayerPrefs<SavedChoice> dataString[{not json] Exception["));
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_EQ(lines[1].text, "TryLoadFromPlayerPrefs<SavedChoice>: object is null!");
}

TEST(UtilsResources, LoadFromResourcesLogsAMiss) {
    farmtest::TestWorld w;
    engine::Resources::Add<engine::TextAsset>(
        "Text/Hello", std::make_shared<engine::TextAsset>(engine::TextAsset{"Hello", "hi"}));
    const auto found = Utils::LoadFromResources<engine::TextAsset>("Text/Hello");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text, "hi");
    EXPECT_EQ(w.logs().Count(), 0u);

    EXPECT_FALSE(Utils::LoadFromResources<engine::TextAsset>("Text/Missing"));
    EXPECT_TRUE(
        w.logs().Contains(LogLevel::Error, "Asset of type[TextAsset] is null for path[Text/Missing]"));
}

TEST(UtilsConversions, Base64BothWays) {
    farmtest::TestWorld w;
    // Thirteen bytes are four groups of three and one byte over, so the last group is padded with
    // "==" and the result has 20 characters.
    EXPECT_EQ(Utils::ConvertStringToBase64String("Hello, world!"), "SGVsbG8sIHdvcmxkIQ==");
    EXPECT_EQ(Utils::ConvertStringToBase64String(""), "");
    EXPECT_EQ(Utils::ConvertBase64StringToString("SGVsbG8sIHdvcmxkIQ=="), "Hello, world!");
    const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";  // UTF-8 text survives the round trip
    EXPECT_EQ(Utils::ConvertBase64StringToString(Utils::ConvertStringToBase64String(hebrew)), hebrew);
    EXPECT_EQ(w.logs().Count(), 0u);
}

TEST(UtilsConversions, InvalidBase64IsLoggedAndGivesEmpty) {
    farmtest::TestWorld w;
    // The space and the '!' are outside the Base64 alphabet, so decoding has to fail.
    EXPECT_EQ(Utils::ConvertBase64StringToString("not base64!"), "");
    ASSERT_EQ(w.logs().Count(LogLevel::Error), 1u);
    EXPECT_THAT(w.logs().lines()[0].text,
                ::testing::StartsWith(
                    "Failed to convert Base64String to string! base64String[not base64!] Exception: "));
}

TEST(UtilsConversions, Md5IsUpperCaseHexOfTheAsciiForm) {
    EXPECT_EQ(Utils::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Utils::CalculateMD5Hash("The quick brown fox jumps over the lazy dog"),
              "9E107D9D372BB6826BD81D3542A419D6");
    // Each character outside ASCII counts as one '?', however many bytes it takes in UTF-8.
    EXPECT_EQ(Utils::CalculateMD5Hash("h\xC3\xA9llo"), Utils::CalculateMD5Hash("h?llo"));
    // The literal is split because a hex escape takes in every hex digit after it: written in one
    // piece, the "b" would become part of \x94.
    EXPECT_EQ(Utils::CalculateMD5Hash("a\xF0\x9F\x90\x94"
                                      "b"),
              Utils::CalculateMD5Hash("a?b"));
}

TEST(UtilsSprites, CreateSpriteCoversTheWholeTexture) {
    farmtest::TestWorld w;
    auto image = std::make_shared<engine::Image>(4, 2);
    image->Set(3, 1, engine::Rgba8{255, 0, 0, 255});
    const engine::Texture texture{"icon", image};
    const auto sprite = Utils::CreateSprite(texture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "icon");
    // Compares the pointers, so the sprite must share the texture's image and not hold a copy of
    // it.
    EXPECT_EQ(sprite->image, image);
    EXPECT_FLOAT_EQ(sprite->size.x, 4.0f);
    EXPECT_FLOAT_EQ(sprite->size.y, 2.0f);
    EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pivot.y, 0.5f);
    EXPECT_FALSE(sprite->isVector());

    // A texture without an image gives no sprite. The count of exactly one error also shows that
    // the good texture before it logged none.
    EXPECT_FALSE(Utils::CreateSprite(engine::Texture{"empty", nullptr}));
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u);
}

}  // namespace
