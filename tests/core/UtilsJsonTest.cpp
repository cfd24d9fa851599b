/*
 * Checks how a value is looked up in nested JSON by a path of keys and converted to the requested
 * type. One document holds a value for each case, and the tests read from it through a helper that
 * compares both the result and the log. A failed lookup or conversion gives the default of the
 * type and logs one error.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "core/Utils.h"

using engine::Json;
using RiloCore::Utils;

namespace {

// Reads the value at the path and checks the one error logged on the way (or none).
class UtilsJson : public ::testing::Test {
  protected:
    // Without an expected error the log must stay empty; with one, it must hold exactly that line.
    // The logs are cleared first, so reads in the same test do not mix.
    template <class T>
    T Read(const std::vector<std::string>& path, const std::string& expectedError = {}) {
        w.logs().Clear();
        T value = Utils::GetValueFromJsonDictionary<T>(document.members(), path);
        const auto lines = w.logs().lines();
        if (expectedError.empty()) {
            // The first line is only read when the check fails, and then there is one.
            EXPECT_TRUE(lines.empty()) << lines.front().text;
        } else {
            EXPECT_EQ(lines.size(), 1u);
            if (!lines.empty()) {
                EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
                EXPECT_EQ(lines[0].text, expectedError);
            }
        }
        return value;
    }

    farmtest::TestWorld w;
    Json document = *Json::Parse(R"({
        "top": 7,
        "common": {"games": {
            "n": 2, "f": 2.5, "s": "two", "digits": "42", "decimal": "2.25", "big": 5000000000,
            "list": [1, "a"], "obj": {"x": 1}, "nothing": null}}})");
};

// Text made of digits counts as a number, but 2.5 is refused, not cut to 2. 5000000000 is beyond
// the largest 32-bit int, 2147483647, and gives 0 instead of a wrapped value.
TEST_F(UtilsJson, Integers) {
    EXPECT_EQ(Read<int>({"top"}), 7);
    EXPECT_EQ(Read<int>({"common", "games", "n"}), 2);
    EXPECT_EQ(Read<int>({"common", "games", "digits"}), 42);
    EXPECT_EQ(Read<int>({"common", "games", "s"}, "Cant parse to int stringValue[two]"), 0);
    EXPECT_EQ(Read<int>({"common", "games", "f"}, "Cant parse to int stringValue[2.5]"), 0);
    EXPECT_EQ(Read<int>({"common", "games", "big"}, "Cant parse to int stringValue[5000000000]"), 0);
}

TEST_F(UtilsJson, Floats) {
    EXPECT_FLOAT_EQ(Read<float>({"common", "games", "n"}), 2.0f) << "an integer in the document";
    EXPECT_FLOAT_EQ(Read<float>({"common", "games", "f"}), 2.5f);
    EXPECT_FLOAT_EQ(Read<float>({"common", "games", "decimal"}), 2.25f);
    EXPECT_FLOAT_EQ(Read<float>({"common", "games", "s"}, "Cant parse to float stringValue[two]"), 0.0f);
}

// Text is the lenient target: the number 2 is read as "2" without an error.
TEST_F(UtilsJson, StringsTakeAnyValuesTextForm) {
    EXPECT_EQ(Read<std::string>({"common", "games", "s"}), "two");
    EXPECT_EQ(Read<std::string>({"common", "games", "n"}), "2");
}

// Lists and objects are not converted into each other; the wrong kind gives an empty container,
// and the error names both the wanted and the found type.
TEST_F(UtilsJson, ListsAndObjectsMustBeOfThatKind) {
    const Json::Items list = Read<Json::Items>({"common", "games", "list"});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], Json("a"));
    const Json::Members object = Read<Json::Members>({"common", "games", "obj"});
    ASSERT_EQ(object.size(), 1u);
    EXPECT_EQ(object[0].first, "x");

    EXPECT_TRUE(
        Read<Json::Items>({"common", "games", "obj"}, "Wrong type! T[List<object>] and got type object")
            .empty());
    EXPECT_TRUE(Read<Json::Members>({"common", "games", "list"},
                                    "Wrong type! T[Dictionary<string, object>] and got type array")
                    .empty());
}

// The message tells where the path broke: a key missing on the way, a value on the way that is no
// object, such as the 7 under "top", or a missing last key. A null at the end counts as missing.
TEST_F(UtilsJson, BrokenPathsAreLoggedAndGiveTheDefault) {
    EXPECT_EQ(Read<int>({}), 0) << "an empty path is no failure";
    EXPECT_EQ(Read<int>({"common", "nope", "n"}, "No key found! key[nope]"), 0);
    EXPECT_EQ(Read<std::string>({"top", "n"}, "object is not Dictionary<string, object>! key[top]"), "");
    EXPECT_EQ(Read<float>({"common", "games", "nope"}, "No value found for key[nope]"), 0.0f);
    EXPECT_EQ(Read<std::string>({"common", "games", "nothing"}, "No value found for key[nothing]"), "");
}

}  // namespace
