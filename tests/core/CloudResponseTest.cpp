/*
 * Feeds answer texts to the response classes and checks the fields they take and the error lines
 * they log. Parsing happens in the constructor, so a log capture has to exist before the response
 * it watches. Tables cover the shapes an answer can have, and separate tests cover garbage, signup
 * tokens and the analytics fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AnalyticsResponse.h"
#include "core/Response.h"
#include "engine/services/Log.h"

using engine::LogLevel;
using RiloCore::Analytics::AnalyticsResponse;
using RiloCore::RiloCloud::Response;
using RiloCore::RiloCloud::ResultType;
using RiloCore::RiloCloud::SignupAnonResponse;

namespace {

// One answer text with the outcome it must give. An entry in errors is the beginning of a log
// line, not the whole of it, and an empty list means that no error may be logged at all.
struct ParseCase {
    const char* name;
    std::string text;
    ResultType result;
    std::vector<std::string> errors;  // the error lines, in order
};

TEST(CloudResponse, ParsesTheEnvelopeWithEveryFallback) {
    // Shared start of the line logged for a missing field; a case adds the key and the response
    // type.
    const std::string missing = "Failed to get value from response! fromKey[";
    // The cases fix where the fields are read from. If data is absent or is no object, such as 5,
    // the top level is read instead and an error is logged. If data is null or empty there is no
    // such fallback: {"data":null,"result":"1"} is an Error in spite of the result beside it. A
    // number is accepted where text is expected, so result 1 counts like "1", but null is not.
    const ParseCase cases[] = {
        {"ok without error", R"({"data":{"result":"1","status":"ok","message":"hi"}})", ResultType::Ok, {}},
        {"a number where text is expected",
         R"({"data":{"result":1,"status":200,"message":"hi"}})",
         ResultType::Ok,
         {}},
        {"result 0 with the error only",
         R"({"data":{"result":"0","error":"BAD_VERSION"}})",
         ResultType::Error,
         {missing + "status] responseType[Response]", missing + "message] responseType[Response]"}},
        {"no data member: the top level is read",
         R"({"result":"1","status":"ok","message":"hi"})",
         ResultType::Ok,
         {"Failed to get response data! Exception: the answer has no member data"}},
        {"data that is a number: the top level is read",
         R"({"data":5,"result":"1","status":"ok","message":"hi"})",
         ResultType::Ok,
         {"Failed to get response data! Exception: the member data is integer, not an object"}},
        {"an array",
         R"([{"result":"1"}])",
         ResultType::Error,
         {"Failed to get response data! Exception: the answer is array, not an object", "data is empry!"}},
        {"the literal null", "null", ResultType::Error, {"data is empry!"}},
        {"data null", R"({"data":null,"result":"1"})", ResultType::Error, {"data is empry!"}},
        {"data empty", R"({"data":{}})", ResultType::Error, {"data is empry!"}},
        {"nothing", "", ResultType::Error, {"responseText is null or empry!"}},
        {"a null member has no text form",
         R"({"data":{"result":null,"status":"","message":"m"}})",
         ResultType::Error,
         {"valueObject is not string fromKey[result] responseType[Response]"}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, made before the response, holds the lines of that parse
        // alone.
        engine::LogCapture logs;
        const Response response(c.text);
        EXPECT_EQ(response.resultType, c.result);
        EXPECT_EQ(response.text, c.text);
        std::vector<std::string> errors;
        for (const auto& line : logs.lines()) {
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        }
        // Fatal on purpose: the loop below indexes both lists by the same number, so their sizes
        // must agree first.
        ASSERT_EQ(errors.size(), c.errors.size()) << (errors.empty() ? "" : errors.front());
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        // The rest of a line, such as a parser's own words, may vary.
        for (size_t i = 0; i < errors.size(); ++i)
            EXPECT_EQ(errors[i].rfind(c.errors[i], 0), 0u) << errors[i];
    }
}

TEST(CloudResponse, GarbageIsAFailedParseWithAnEmptyMap) {
    engine::LogCapture logs;
    // Text that is no JSON gives two errors: the failed parse, and then the empty map it leaves
    // behind. The parser's reason follows the colon and is not compared.
    const Response response("<html>oops");
    EXPECT_EQ(response.resultType, ResultType::Error);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Failed to get response data! Exception: "));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "data is empry!"));
}

TEST(CloudResponse, ReadsItsFieldsAndLogsItsLine) {
    engine::LogCapture logs;
    const Response response(
        R"({"data":{"result":"1","status":"","message":"saved","error":"none","n":2.5}})");
    EXPECT_EQ(response.status, "") << "an empty text is taken as it is";
    EXPECT_EQ(response.error, "none");
    // The number 2.5 comes back as text, without an error in the log.
    EXPECT_EQ(response.GetStringFromData("n", true), "2.5");
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
    response.Log();
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Response: message[saved] result[Ok]"));
    EXPECT_EQ(Response::GetFailureResponse().resultType, ResultType::Error);
}

TEST(CloudResponse, SignupTokensAreReadOnlyFromAnOkAnswer) {
    engine::LogCapture logs;
    // This answer and the next differ only in result, "1" against "0". Both carry the tokens, so
    // the empty fields of the second show that the result decides, not whether the members are
    // there.
    const SignupAnonResponse ok(
        R"({"data":{"result":"1","status":"s","message":"m","user_token":"u","jwt_passphrase":"p"}})");
    EXPECT_EQ(ok.userToken, "u");
    EXPECT_EQ(ok.jwtPassphrase, "p");
    const SignupAnonResponse refused(
        R"({"data":{"result":"0","status":"s","message":"m","user_token":"u","jwt_passphrase":"p"}})");
    EXPECT_EQ(refused.userToken, "");
    EXPECT_EQ(refused.jwtPassphrase, "");
}

TEST(CloudResponse, AnalyticsAnswersCarryTheVersionErrorAndTheInterval) {
    struct Case {
        const char* data;
        bool badVersion;
        double interval;
    };
    // A bad version needs both a result of 0 and the error BAD_VERSION; the second and third rows
    // each miss one of the two. The interval may be a number or text, and blanks around it are
    // ignored, so " 45.5 " gives 45.5. Text that is no number, empty text and a missing member all
    // give 0. Values are not limited here: -5 and 1e30 come through unchanged.
    const Case cases[] = {
        {R"("result":"0","error":"BAD_VERSION")", true, 0},
        {R"("result":"1","status":"s","message":"m","error":"BAD_VERSION")", false, 0},
        {R"("result":"0","status":"s","message":"m","error":"OTHER")", false, 0},
        {R"("result":"1","status":"s","message":"m","interval_override":"120")", false, 120},
        {R"("result":"1","status":"s","message":"m","interval_override":900)", false, 900},
        {R"("result":"1","status":"s","message":"m","interval_override":" 45.5 ")", false, 45.5},
        {R"("result":"1","status":"s","message":"m","interval_override":"soon")", false, 0},
        {R"("result":"1","status":"s","message":"m","interval_override":"")", false, 0},
        {R"("result":"1","status":"s","message":"m","interval_override":"-5")", false, -5},
        {R"("result":"1","status":"s","message":"m","interval_override":"1e30")", false, 1e30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        engine::LogCapture logs;
        // Each row holds only the members, and the envelope is put round them here. The first row
        // becomes {"data":{"result":"0","error":"BAD_VERSION"}}.
        const AnalyticsResponse response(std::string(R"({"data":{)") + c.data + "}}");
        EXPECT_EQ(response.isBadVersion, c.badVersion);
        EXPECT_EQ(response.intervalOverride, c.interval);
        EXPECT_FALSE(logs.Contains("interval_override")) << "its absence or form is never logged";
    }
    engine::LogCapture logs;
    // The text "inf" is read as a number and gives infinity, not the 0 that "soon" gives, so code
    // using the interval has to expect a value that is not finite.
    EXPECT_TRUE(std::isinf(
        AnalyticsResponse(R"({"data":{"result":"1","interval_override":"inf"}})").intervalOverride));
}

}  // namespace
