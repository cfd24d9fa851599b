/*
 * Checks the mapping between C++ records and JSON objects. A record lists its members once, in a
 * Fields template that hands each name and member to a visitor, and that one list serves both
 * writing and reading. Sample fills a record with values that differ from the defaults, which the
 * round-trip test compares as a whole. The remaining tests read faulty or partial input and check
 * what the record then holds and what is logged, with LogCapture counting the messages.
 */
#include <gtest/gtest.h>

#include "engine/services/JsonRecord.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

struct Item {
    std::string name;
    // The default is 1 and not 0, so tests can tell a member that was left alone from one set to
    // the neutral value after an error.
    int count = 1;
    std::vector<std::string> tags;
    // A template so that one list works for any visitor. It takes the members by reference, which
    // lets a reader assign them, and the order of the calls is the order of keys in the output.
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("count", count);
        v("tags", tags);
    }
    // Compares member by member, so a member added to the struct takes part in the round-trip
    // check without further work.
    bool operator==(const Item&) const = default;
};

// Stored in JSON as its number: Blue is written as 2.
enum class Color { Red = 0, Green = 1, Blue = 2 };

// Has one member for each kind of value the mapping is tested with: scalars, an enum, lists, maps,
// a nested record, an optional and free JSON. Several defaults are not zero, so that keeping a
// default and falling back to zero look different.
struct Inventory {
    std::string owner = "nobody";
    bool open = false;
    int level = 3;
    int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    Color color = Color::Red;
    std::vector<Item> items;
    std::vector<int> numbers;
    // The elements of this vector are packed bits and not real bool objects, so code that takes a
    // reference to an element does not work here.
    std::vector<bool> flags;
    std::map<std::string, int> scores;
    std::map<std::string, Item> named;
    Item best;
    std::optional<int> maybe;
    Json extra;
    template <class V>
    void Fields(V& v) {
        v("owner", owner);
        v("open", open);
        v("level", level);
        v("big", big);
        v("ratio", ratio);
        v("precise", precise);
        v("color", color);
        v("items", items);
        v("numbers", numbers);
        v("flags", flags);
        v("scores", scores);
        v("named", named);
        v("best", best);
        v("maybe", maybe);
        v("extra", extra);
    }
    bool operator==(const Inventory&) const = default;
};

Inventory Sample() {
    Inventory inv;
    inv.owner = "Farmer \xC3\x89mile";
    inv.open = true;
    inv.level = -12;
    // This is 2^53 + 1, the first positive integer a double cannot hold. Passing through a double
    // would turn it into 9007199254740992.
    inv.big = 9007199254740993LL;
    // Has no exact binary form, so its text shows whether it was written as a float or as a wider
    // double.
    inv.ratio = 0.1f;
    inv.precise = 1.0 / 3.0;
    inv.color = Color::Blue;
    inv.items = {{"carrot", 3, {"orange", "crunchy"}}, {"egg", 12, {}}};
    inv.numbers = {1, 2, 3};
    inv.flags = {true, false, true};
    // Given out of order on purpose: the map sorts its keys, so amy is written before zed.
    inv.scores = {{"zed", 1}, {"amy", 2}};
    inv.named = {{"tool", {"rake", 1, {"wood"}}}};
    inv.best = {"pumpkin", 1, {"big"}};
    inv.maybe = 7;
    inv.extra = Json::Object().Set("free", Json::Array({1, "x"}));
    return inv;
}

TEST(JsonRecord, WritesFieldsInOrderWithTheirKinds) {
    const Json j = ToJson(Sample());
    std::vector<std::string> keys;
    for (const auto& member : j.members()) keys.push_back(member.first);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"owner", "open", "level", "big", "ratio", "precise", "color", "items",
                                        "numbers", "flags", "scores", "named", "best", "maybe", "extra"}));
    EXPECT_TRUE(j["level"].IsInt());
    EXPECT_TRUE(j["big"].IsInt());
    EXPECT_EQ(j["big"].AsInt(), 9007199254740993LL);
    EXPECT_TRUE(j["ratio"].IsDouble());
    EXPECT_EQ(j["ratio"].Dump(), "0.1");  // a float in its shortest form
    EXPECT_EQ(j["color"].AsInt(), 2);
    EXPECT_EQ(j["items"][0].Dump(), R"({"name":"carrot","count":3,"tags":["orange","crunchy"]})");
    EXPECT_EQ(j["flags"].Dump(), "[true,false,true]");
    EXPECT_EQ(j["scores"].Dump(), R"({"amy":2,"zed":1})");  // map order
    EXPECT_EQ(j["maybe"].AsInt(), 7);
    // An empty optional is still written, as null, so the key does not disappear.
    EXPECT_EQ(ToJson(Inventory{})["maybe"].Dump(), "null");
}

TEST(JsonRecord, RoundTrip) {
    const Inventory original = Sample();
    Inventory back;
    LogCapture capture;
    // First through the Json value alone, then through compact text and through indented text, so
    // a failure shows which step loses something.
    EXPECT_TRUE(FromJson(ToJson(original), back));
    EXPECT_EQ(back, original);
    Inventory fromText;
    EXPECT_TRUE(FromJsonText(ToJsonText(original), fromText));
    EXPECT_EQ(fromText, original);
    // Reads into a record that is already full. Its lists must be replaced, since appending would
    // double them and break the comparison.
    EXPECT_TRUE(FromJsonText(ToJsonText(original, 2), fromText));
    EXPECT_EQ(fromText, original);
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(JsonRecord, MissingMembersKeepDefaults) {
    Inventory inv;
    LogCapture capture;
    // A null counts as a missing member, so owner keeps "nobody". Unknown keys are skipped, and
    // none of this is logged.
    ASSERT_TRUE(FromJsonText(R"({"level": 9, "unknown": [1,2], "maybe": null, "owner": null})", inv));
    EXPECT_EQ(inv.level, 9);
    EXPECT_EQ(inv.owner, "nobody");
    EXPECT_EQ(inv.best.count, 1);
    EXPECT_FALSE(inv.maybe.has_value());
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(JsonRecord, WrongKindIsLoggedOnceWithTheFieldName) {
    Inventory inv;
    LogCapture capture;
    // Holds three faults at different depths: a scalar, a member inside a list element and a whole
    // nested record.
    const Json j = *Json::Parse(
        R"({"owner":"ann","level":"high","items":[{"name":"a","count":2},{"name":"b","count":"many"}],"best":5})");
    EXPECT_FALSE(FromJson(j, inv));
    EXPECT_EQ(inv.owner, "ann");  // the other fields are read
    // The default of level is 3, so 0 shows that a wrong kind overwrites the member, unlike a
    // missing one.
    EXPECT_EQ(inv.level, 0);      // the neutral value
    ASSERT_EQ(inv.items.size(), 2u);
    EXPECT_EQ(inv.items[0].count, 2);
    EXPECT_EQ(inv.items[1].name, "b");
    EXPECT_EQ(inv.items[1].count, 0);
    // A nested record of the wrong kind goes back to its own defaults, so its count is 1 and not
    // 0.
    EXPECT_EQ(inv.best, Item{});
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'level' expects an integer but is a string"));
    // The path names the list, the index and the member, so the faulty element can be found in a
    // long list.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'items[1].count'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'best' expects an object but is an integer"));
}

TEST(JsonRecord, ErrorOutParameterReplacesTheLog) {
    Inventory inv;
    LogCapture capture;
    std::string error;
    // With an error string given, the message goes there and the log stays empty, for wrong kinds
    // and for broken text alike.
    EXPECT_FALSE(FromJsonText(R"({"open": 1})", inv, &error));
    EXPECT_NE(error.find("'open' expects a bool"), std::string::npos) << error;
    EXPECT_FALSE(FromJsonText(R"({"open": tru})", inv, &error));
    EXPECT_NE(error.find("JSON parse error"), std::string::npos) << error;
    EXPECT_TRUE(FromJsonText(R"({"open": true})", inv, &error));
    // A success clears the message of the call before it, so the same string can be used again.
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(JsonRecord, MalformedTextLeavesTheRecordAndLogs) {
    Inventory inv;
    inv.level = 42;
    LogCapture capture;
    // The text breaks off after level has been given, yet 42 stays: the whole text must parse
    // before any member is set.
    EXPECT_FALSE(FromJsonText("{\"level\": 1,", inv));
    EXPECT_EQ(inv.level, 42);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(JsonRecord, NumbersConvertWhereNothingIsLost) {
    Inventory inv;
    LogCapture capture;
    // 3.0 may go into an int because it has no fraction, and whole numbers may go into float and
    // double.
    EXPECT_TRUE(FromJsonText(R"({"level": 3.0, "ratio": 2, "precise": 5})", inv));
    EXPECT_EQ(inv.level, 3);
    EXPECT_EQ(inv.ratio, 2.0f);
    EXPECT_EQ(inv.precise, 5.0);
    // 3.5 would lose its half, so it is refused, and level becomes 0 instead of 3.
    EXPECT_FALSE(FromJsonText(R"({"level": 3.5})", inv));
    EXPECT_EQ(inv.level, 0);
    // A valid 64-bit integer, but above 2147483647, the largest value of a 32-bit int.
    EXPECT_FALSE(FromJsonText(R"({"level": 3000000000})", inv));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'level' value 3000000000 is out of range"));
    EXPECT_TRUE(FromJsonText(R"({"big": -9223372036854775808})", inv));
    EXPECT_EQ(inv.big, std::numeric_limits<int64_t>::min());
    // 1e30 is a whole number, but far above the 64-bit limit of about 9.2e18.
    EXPECT_FALSE(FromJsonText(R"({"big": 1e30})", inv));
}

TEST(JsonRecord, TopLevelMustBeAnObject) {
    Inventory inv;
    inv.level = 8;
    LogCapture capture;
    EXPECT_FALSE(FromJsonText("[1,2]", inv));
    // Level was 8 and is 3 again: valid JSON of the wrong kind resets the record, while text that
    // does not parse leaves it alone.
    EXPECT_EQ(inv, Inventory{});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "expects an object but is an array"));
}

TEST(JsonRecord, ContainersOfWrongKinds) {
    Inventory inv;
    LogCapture capture;
    // Inventory has no member called tags, so the 4 is skipped as unknown and only two errors are
    // counted.
    EXPECT_FALSE(FromJsonText(R"({"numbers": [1, "two", 3], "scores": {"a": 1, "b": []}, "tags": 4})", inv));
    // The wrong element becomes 0 in its place, so the elements after it keep their index.
    EXPECT_EQ(inv.numbers, (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(inv.scores.at("a"), 1);
    EXPECT_EQ(inv.scores.at("b"), 0);
    EXPECT_TRUE(capture.Contains("'numbers[1]'"));
    EXPECT_TRUE(capture.Contains("'scores.b'"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

}  // namespace
}  // namespace engine
