/*
 * Checks the Json value type with its parser, writer and accessors. Most tests parse text through
 * MustParse or build a value in code, then compare the Dump output or what the accessors return.
 * Integers and doubles stay separate kinds, and objects keep the order in which keys were added;
 * writing, reading and equality all respect both. Reading through const access never changes a
 * value, while non-const indexing can turn a null into a container and grow it. The parser's
 * output is also checked against nlohmann's.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/services/Json.h"

namespace engine {
namespace {

// For text that should be valid. A failure is recorded with the parser's message and a null value
// is returned, so the calling test goes on. It uses EXPECT because GoogleTest's ASSERT macros only
// work in functions that return void.
Json MustParse(std::string_view text) {
    std::string error;
    auto json = Json::Parse(text, &error);
    EXPECT_TRUE(json.has_value()) << text << ": " << error;
    return json ? *json : Json();
}

TEST(Json, DefaultIsNull) {
    Json j;
    EXPECT_TRUE(j.IsNull());
    EXPECT_EQ(j.Dump(), "null");
    EXPECT_EQ(Json(nullptr).kind(), Json::Kind::Null);
}

TEST(Json, ParsesScalars) {
    EXPECT_TRUE(MustParse("null").IsNull());
    EXPECT_EQ(MustParse("true").AsBool(), true);
    // The fallback is the opposite of the expected value, so the check shows that false was really
    // read.
    EXPECT_EQ(MustParse("false").AsBool(true), false);
    EXPECT_EQ(MustParse("42").AsInt(), 42);
    EXPECT_EQ(MustParse("-7").AsInt(), -7);
    EXPECT_DOUBLE_EQ(MustParse("2.5").AsDouble(), 2.5);
    EXPECT_EQ(MustParse("\"hi\"").AsString(), "hi");
    EXPECT_EQ(MustParse("  \n\t 1 \r\n").AsInt(), 1);
}

// The way a number is written decides its kind: a fraction or an exponent makes it a double, even
// if its value is whole. The writer keeps the difference by adding .0, so 3.0 does not come back
// as an integer.
TEST(Json, IntegersAndDoublesAreDistinctKinds) {
    const Json three = MustParse("3");
    const Json threePointZero = MustParse("3.0");
    EXPECT_TRUE(three.IsInt());
    EXPECT_FALSE(three.IsDouble());
    EXPECT_TRUE(threePointZero.IsDouble());
    EXPECT_FALSE(threePointZero.IsInt());
    EXPECT_TRUE(three.IsNumber());
    EXPECT_TRUE(threePointZero.IsNumber());
    EXPECT_NE(three, threePointZero);
    EXPECT_EQ(three.Dump(), "3");
    EXPECT_EQ(threePointZero.Dump(), "3.0");
    EXPECT_EQ(Json(3).Dump(), "3");
    EXPECT_EQ(Json(3.0).Dump(), "3.0");
    // The sign of zero is kept for a double. The integer -0 below stays an integer.
    EXPECT_EQ(Json(-0.0).Dump(), "-0.0");
    EXPECT_TRUE(MustParse("1e2").IsDouble());
    EXPECT_EQ(MustParse("1e2").Dump(), "100.0");
    EXPECT_TRUE(MustParse("-0").IsInt());
}

TEST(Json, DoublesRoundTripExactly) {
    // Includes the smallest and the largest positive double. The last literal is already rounded
    // to 9007199254740992 by the compiler, and that value is the one that must come back.
    for (double d : {0.1, 1.0 / 3.0, 123456.789, 1e-300, 1e300, -2.5e-7, 5e-324,
                     std::numeric_limits<double>::max(), 9007199254740993.0}) {
        const std::string text = Json(d).Dump();
        const Json back = MustParse(text);
        ASSERT_TRUE(back.IsDouble()) << text;
        // Exact equality on purpose: the shortest text that names a double must read back as the
        // same double, with no tolerance.
        EXPECT_EQ(back.AsDouble(), d) << text;
    }
    EXPECT_EQ(Json(0.1).Dump(), "0.1");
    EXPECT_EQ(Json(1.5f).Dump(), "1.5");
}

// JSON has no way to write NaN or infinity, so such a value reads back as null and not as a
// double.
TEST(Json, NonFiniteDoublesAreWrittenAsNull) {
    EXPECT_EQ(Json(std::nan("")).Dump(), "null");
    EXPECT_EQ(Json(std::numeric_limits<double>::infinity()).Dump(), "null");
}

TEST(Json, Int64RangeAndBeyond) {
    EXPECT_TRUE(MustParse("9223372036854775807").IsInt());
    EXPECT_EQ(MustParse("9223372036854775807").AsInt(), std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(MustParse("-9223372036854775808").IsInt());
    EXPECT_EQ(MustParse("-9223372036854775808").AsInt(), std::numeric_limits<int64_t>::min());
    // One above the largest int64. It becomes a double instead of failing or wrapping round, so a
    // caller that needs an integer has to check IsInt.
    const Json over = MustParse("9223372036854775808");
    EXPECT_TRUE(over.IsDouble());
    EXPECT_DOUBLE_EQ(over.AsDouble(), 9223372036854775808.0);
    EXPECT_TRUE(MustParse("-9223372036854775809").IsDouble());
    EXPECT_TRUE(MustParse("123456789012345678901234567890").IsDouble());
    EXPECT_EQ(Json(std::numeric_limits<int64_t>::min()).Dump(), "-9223372036854775808");
    // An unsigned value stays an integer only while it fits into int64: 5 does, the largest uint64
    // does not.
    EXPECT_TRUE(Json(std::numeric_limits<uint64_t>::max()).IsDouble());
    EXPECT_TRUE(Json(uint64_t{5}).IsInt());
    // Huge exponents: an infinity written as null; tiny ones: zero.
    EXPECT_TRUE(MustParse("1e400").IsDouble());
    EXPECT_EQ(MustParse("1e-400").AsDouble(), 0.0);
}

TEST(Json, Utf8Survives) {
    const std::string text =
        "h\xC3\xA9llo \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A";
    const Json value(text);
    const std::string dumped = value.Dump();
    EXPECT_EQ(dumped, "\"" + text + "\"");  // written raw, not escaped
    EXPECT_EQ(MustParse(dumped).AsString(), text);
}

TEST(Json, UnicodeEscapesDecodeToUtf8) {
    EXPECT_EQ(MustParse(R"("\u00e9")").AsString(), "\xC3\xA9");
    EXPECT_EQ(MustParse(R"("\u65E5")").AsString(), "\xE6\x97\xA5");
    // A surrogate pair joins into one codepoint: 10000 + 3D * 400 + 200 = 1F600 in hex, which
    // takes four UTF-8 bytes.
    EXPECT_EQ(MustParse(R"("\ud83d\ude00")").AsString(), "\xF0\x9F\x98\x80");
    // The length is given because the string begins with a zero byte, which must not end it.
    EXPECT_EQ(MustParse(R"("\u0000x")").AsString(), std::string("\0x", 2));
    // Half a surrogate pair is an error, whether it is the high half, the low half or a high half
    // followed by an ordinary escape.
    EXPECT_FALSE(Json::Parse(R"("\ud83d")"));
    EXPECT_FALSE(Json::Parse(R"("\ude00")"));
    EXPECT_FALSE(Json::Parse(R"("\ud83d\u0041")"));
    EXPECT_FALSE(Json::Parse(R"("\u12g4")"));
}

// The parser is strict and the writer is lenient: a bad byte in the input fails the parse, while
// one in a value is written as U+FFFD, so that the output is valid UTF-8.
TEST(Json, InvalidUtf8IsRejectedOnReadAndReplacedOnWrite) {
    EXPECT_FALSE(Json::Parse("\"\xFF\""));
    EXPECT_FALSE(Json::Parse("\"\xC3\""));
    EXPECT_FALSE(Json::Parse("\"\xC0\xAF\""));      // overlong
    EXPECT_FALSE(Json::Parse("\"\xED\xA0\x80\""));  // encoded surrogate
    // The literal is split so that the b is not read as part of the hex escape.
    EXPECT_EQ(Json(std::string("a\xFF"
                               "b"))
                  .Dump(),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

TEST(Json, EscapesRoundTrip) {
    const std::string text = std::string("quote\" back\\ slash/ \b\f\n\r\t \x01 \x1f \x7f end");
    const std::string dumped = Json(text).Dump();
    EXPECT_EQ(dumped, "\"quote\\\" back\\\\ slash/ \\b\\f\\n\\r\\t \\u0001 \\u001f \\u007f end\"");
    EXPECT_EQ(MustParse(dumped).AsString(), text);
    EXPECT_EQ(MustParse(R"("\/")").AsString(), "/");
}

TEST(Json, ObjectsKeepInsertionOrder) {
    const Json j = MustParse(R"({"zebra":1,"apple":2,"mango":{"b":true,"a":null}})");
    EXPECT_EQ(j.Dump(), R"({"zebra":1,"apple":2,"mango":{"b":true,"a":null}})");
    Json built = Json::Object();
    built.Set("z", 1).Set("a", 2).Set("m", 3);
    // Setting a key again changes its value but not its position, so a stays between z and m.
    built.Set("a", 20);  // replaced in place
    EXPECT_EQ(built.Dump(), R"({"z":1,"a":20,"m":3})");
    std::vector<std::string> keys;
    for (const auto& [key, value] : built.members()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"z", "a", "m"}));
}

TEST(Json, RepeatedKeysLastWinsInFirstPlace) {
    EXPECT_EQ(MustParse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
    // Past the size where the parser indexes the keys.
    std::string text = "{";
    // Writes k0 to k39, each followed by a comma, so that the two repeated keys can be added at
    // the end.
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k5\":500,\"k39\":3900}";
    const Json big = MustParse(text);
    // 42 pairs were read but only 40 keys differ: a repeated key replaces the value and adds no
    // member.
    EXPECT_EQ(big.size(), 40u);
    EXPECT_EQ(big["k5"].AsInt(), 500);
    EXPECT_EQ(big["k39"].AsInt(), 3900);
    EXPECT_EQ(big.members()[5].first, "k5");
}

TEST(Json, ArraysAndIteration) {
    const Json j = MustParse(R"([1, 2.5, "x", [], {}, null, true])");
    ASSERT_TRUE(j.IsArray());
    EXPECT_EQ(j.size(), 7u);
    EXPECT_TRUE(j[0].IsInt());
    EXPECT_TRUE(j[1].IsDouble());
    EXPECT_EQ(j[2].AsString(), "x");
    EXPECT_TRUE(j[3].IsArray());
    EXPECT_TRUE(j[4].IsObject());
    EXPECT_TRUE(j[5].IsNull());
    EXPECT_TRUE(j[6].AsBool());
    // Reading past the end of a const array gives null, so a lookup needs no bounds check first.
    EXPECT_TRUE(j[99].IsNull());
    int count = 0;
    for (const Json& item : j.items()) {
        (void)item;
        ++count;
    }
    EXPECT_EQ(count, 7);
    EXPECT_EQ(j.Dump(), R"([1,2.5,"x",[],{},null,true])");

    Json list = Json::Array();
    list.Push(1).Push("two").Push(Json::Object().Set("three", 3.0));
    EXPECT_EQ(list.Dump(), R"([1,"two",{"three":3.0}])");
    // At returns a pointer into the array, so the element can be replaced in place, and null when
    // the index is out of range.
    ASSERT_NE(list.At(1), nullptr);
    *list.At(1) = false;
    EXPECT_EQ(list.Dump(), R"([1,false,{"three":3.0}])");
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(Json::Array({1, "a", nullptr}).Dump(), R"([1,"a",null])");
    EXPECT_EQ(Json::Object({{"a", 1}, {"b", "x"}}).Dump(), R"({"a":1,"b":"x"})");
}

// An accessor returns the caller's fallback when the kind does not match. Integers read as doubles
// are the one conversion shown: strings are not parsed, doubles are not cut to integers and 1 is
// not true.
TEST(Json, AccessorsReturnDefaultsOnOtherKinds) {
    const Json s("text");
    EXPECT_EQ(s.AsInt(5), 5);
    EXPECT_EQ(s.AsDouble(1.5), 1.5);
    EXPECT_EQ(s.AsBool(true), true);
    EXPECT_EQ(Json(7).AsString("none"), "none");
    EXPECT_EQ(Json(7).AsDouble(), 7.0);  // integers convert
    EXPECT_EQ(Json(7.9).AsInt(-1), -1);  // doubles do not
    EXPECT_EQ(Json(1).AsBool(false), false);
    EXPECT_EQ(Json().StringRef(), "");
    EXPECT_EQ(s.size(), 0u);
    EXPECT_TRUE(s.items().empty());
    EXPECT_TRUE(s.members().empty());
}

TEST(Json, ObjectAccess) {
    Json j;  // null becomes an object on first use
    j["a"] = 1;
    // The inner lookup first creates b as null, and the second index turns that null into an
    // object.
    j["b"]["c"] = "deep";
    EXPECT_EQ(j.Dump(), R"({"a":1,"b":{"c":"deep"}})");
    // The const reference picks the const index operator, which returns null for a missing key,
    // where the non-const one would add it.
    const Json& cj = j;
    EXPECT_TRUE(cj["missing"].IsNull());
    EXPECT_EQ(cj.size(), 2u);  // the const lookup did not insert
    ASSERT_NE(j.Find("a"), nullptr);
    EXPECT_EQ(j.Find("a")->AsInt(), 1);
    EXPECT_EQ(j.Find("zzz"), nullptr);
    EXPECT_EQ(Json(3).Find("a"), nullptr);
    EXPECT_TRUE(j.Contains("b"));
    // Returns whether the key was there, so erasing it a second time gives false.
    EXPECT_TRUE(j.Erase("a"));
    EXPECT_FALSE(j.Erase("a"));
    EXPECT_EQ(j.Dump(), R"({"b":{"c":"deep"}})");
    EXPECT_TRUE(Json::Object().IsObject());
    EXPECT_TRUE(Json::Object().empty());
    EXPECT_EQ(Json::Object().Dump(), "{}");
    EXPECT_EQ(Json::Array().Dump(), "[]");
}

TEST(Json, PrettyDump) {
    const Json j = MustParse(R"({"a":[1,{"b":null}],"c":{},"d":[]})");
    // The number is the count of spaces for each level. Empty arrays and objects stay on one line
    // at any indentation.
    EXPECT_EQ(j.Dump(2),
              "{\n  \"a\": [\n    1,\n    {\n      \"b\": null\n    }\n  ],\n  \"c\": {},\n  \"d\": []\n}");
    EXPECT_EQ(MustParse(j.Dump(4)), j);
}

TEST(Json, MalformedInputGivesNulloptAndError) {
    // Covers cut-off input, trailing commas, number forms JSON forbids such as 01 and .5, raw line
    // breaks in strings, and extra text after a complete value.
    for (const char* bad :
         {"",           "   ",   "{",        "}",   "[1,]",    "[1 2]", "{\"a\"}",  "{\"a\":}", "{a:1}",
          "{\"a\":1,}", "01",    "1.",       ".5",  "-",       "1e",    "+1",       "tru",      "nul",
          "\"abc",      "[1] x", "\"a\nb\"", "'a'", "\"\\x\"", "NaN",   "Infinity", "[",        "[[]"}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::string error;
    // The colon after b is missing, and the message must name the line where that happens, counted
    // from 1.
    EXPECT_FALSE(Json::Parse("{\n  \"a\": 1,\n  \"b\" 2\n}", &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
}

TEST(Json, DeepNestingIsRejectedWithoutCrashing) {
    // A parser that calls itself for each level would run out of stack on 200000 brackets, so
    // depth has a limit. 100 levels must stay below it.
    const std::string deep(200000, '[');
    EXPECT_FALSE(Json::Parse(deep));
    std::string ok(100, '[');
    ok += std::string(100, ']');
    EXPECT_TRUE(Json::Parse(ok));
}

TEST(Json, WriterOutputIsStandardJson) {
    Json j = Json::Object();
    j.Set("int", 42)
        .Set("neg", -1)
        .Set("double", 0.25)
        .Set("big", 1e300)
        .Set("text", "a\"b\\c\n\x01 \xC3\xA9");
    j.Set("list", Json::Array({1, 2.0, "three", nullptr, true, false}));
    j.Set("nested", Json::Object({{"x", Json::Array()}, {"y", Json::Object()}}));
    const std::string dumped = j.Dump();
    // The ordered variant is needed: plain nlohmann::json sorts its keys, and the comparison at
    // the end counts their order.
    const auto other = nlohmann::ordered_json::parse(dumped);
    EXPECT_EQ(other["int"].get<int64_t>(), 42);
    EXPECT_TRUE(other["double"].is_number_float());
    // 2.0 must reach another parser as a float too, which works only because the writer keeps the
    // .0.
    EXPECT_TRUE(other["list"][1].is_number_float());
    EXPECT_EQ(other["text"].get<std::string>(), "a\"b\\c\n\x01 \xC3\xA9");
    // And what nlohmann writes, we read the same way.
    EXPECT_EQ(MustParse(other.dump()), j);
}

TEST(Json, EqualityIsDeep) {
    EXPECT_EQ(MustParse(R"({"a":[1,2,{"b":"c"}]})"), MustParse(R"({ "a" : [ 1 , 2 , { "b" : "c" } ] })"));
    EXPECT_NE(MustParse(R"({"a":1,"b":2})"), MustParse(R"({"b":2,"a":1})"));  // order counts
    // Numbers of different kinds are unequal even when their values match.
    EXPECT_NE(MustParse("[1]"), MustParse("[1.0]"));
    EXPECT_NE(Json("1"), Json(1));
}

TEST(Json, ErrorIsClearedOnSuccess) {
    // Starts with old text, so the check shows that a successful parse empties the string and does
    // not just leave it alone.
    std::string error = "stale";
    EXPECT_TRUE(Json::Parse("1", &error));
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(Json::Parse("[]", nullptr));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Indexing a null with a number makes it an array and fills the gap with nulls, so setting index 2
// first gives three elements. Lower indexes can then be filled in later without changing the size.
TEST(Json, NonConstIndexGrowsArrays) {
    Json j;
    j[2] = "c";
    EXPECT_EQ(j.Dump(), R"([null,null,"c"])");
    j[0] = 1;
    EXPECT_EQ(j.Dump(), R"([1,null,"c"])");
    const Json& cj = j;
    // Const access past the end gives a null pointer and leaves the array at three elements.
    EXPECT_EQ(cj.At(5), nullptr);
    EXPECT_EQ(cj[0].AsInt(), 1);
}

}  // namespace
}  // namespace engine
