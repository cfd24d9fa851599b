/*
 * Checks the cloud client against a local test server: what it sends, what it hands back and what
 * it writes to the log. CloudWorld supplies the client, a server that records calls and gives a
 * chosen answer, and a loop that steps frames until a condition holds. A request is signed as a
 * token, posted, and ends in a callback with the raw body or an empty text. Further tests cover
 * the host override, address checking and the parsing of the development identity, which is shared
 * static state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CloudFixture.h"
#include "core/DevInfo.h"
#include "core/JWTService.h"
#include "core/ServerHost.h"
#include "engine/core/ObjectTemplate.h"

using cloudtest::CloudWorld;
using engine::LogLevel;
using farmtest::CloudTestServer;
using Answer = CloudTestServer::Answer;
using RiloCore::RiloCloud::DevInfo;

namespace {

// The caller's members come first in the payload and the app's own follow, so an identity member
// already present is overwritten where it stands.
TEST(RiloCloudManager, PostsASignedTokenWithTheCallersMembersAndTheAppsIdentity) {
    CloudWorld w;
    const auto answer =
        w.Send("analytics_event", engine::Json::Object({{"game_id", 999}, {"zeta", "last?"}}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, CloudTestServer::ReplyFor(Answer::Ok, engine::Json::Object()).body);

    const auto calls = w.server.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "analytics_event");
    EXPECT_TRUE(calls[0].headerValid);
    // The server did this check itself, so it proves the token was signed with the passphrase the
    // server expects.
    EXPECT_TRUE(calls[0].signatureValid);
    // No tokens were asked for; the caller's "game_id" is replaced in place by the settings' integer.
    EXPECT_EQ(
        RiloCore::RiloCloud::JWTService::Decode(calls[0].token),
        R"({"game_id":12,"zeta":"last?","bundle_id":"com.littleacorn.farm","gameVersion":"1.0.0","version":"1.0.0"})");
    const auto requests = w.server.http().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(w.logs().Contains(LogLevel::Info, "Sending Request: op[analytics_event]"));
}

TEST(RiloCloudManager, AddsTheTokensAskedForAndSignsWithAGivenPassphrase) {
    CloudWorld w;
    // Optional, to tell "not answered yet" from "answered with an empty text", which is the result
    // expected here.
    std::optional<std::string> answer;
    // After the callback come the passphrase that replaces the usual one, two flags that ask for
    // the tokens, and the switch for logging.
    w.cloud->SendOperation(
        "op", engine::Json::Object(), [&](const std::string& text) { answer = text; }, std::string("other"),
        true, true, false);
    ASSERT_TRUE(w.StepUntil([&] { return answer.has_value(); }));
    const auto calls = w.server.calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].signatureValid) << "signed with the other passphrase";
    EXPECT_EQ(*answer, "") << "the server refused it with 401";
    const engine::Json& payload = calls[0].payload;
    // Two tokens plus game_id, bundle_id, gameVersion and version make 6. This is an ASSERT
    // because the member indexes below rely on it.
    ASSERT_EQ(payload.size(), 6u) << payload.Dump();
    EXPECT_EQ(payload.members()[0].first, "device_token");
    EXPECT_EQ(payload["device_token"].AsString(), cloudtest::DEVICE_TOKEN);
    EXPECT_EQ(payload.members()[1].first, "user_token");
    EXPECT_EQ(payload["user_token"].AsString(), cloudtest::USER_TOKEN);
    EXPECT_FALSE(w.logs().Contains("Sending Request")) << "logging was off";
}

TEST(RiloCloudManager, HandsOnTheRawAnswerOrTheEmptyOneOnAnyFailure) {
    struct Case {
        Answer answer;
        bool empty;
        // Null leaves the log unchecked for that answer.
        const char* logged;
    };
    // The client does not judge the body: even garbage is handed on unchanged. An HTTP error
    // status or a timeout is what produces the empty text.
    const Case cases[] = {
        {Answer::Ok, false, nullptr},
        {Answer::BadVersion, false, nullptr},
        {Answer::NoData, false, nullptr},
        {Answer::Array, false, nullptr},
        {Answer::Null, false, nullptr},
        {Answer::Garbage, false, nullptr},
        {Answer::Http500, true, "error[HTTP status 500]"},
        {Answer::Hang, true, "error[Operation timed out"},
    };
    CloudWorld w;
    // Kept short so that the hanging answer ends by timeout without holding up the test.
    w.cloud->requestTimeout = 0.3;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // One world serves all rows, so the error count has to start from zero for each answer.
        w.logs().Clear();
        w.server.SetAnswer(c.answer);
        const auto answer = w.Send("op", engine::Json::Object());
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->empty(), c.empty);
        if (!c.empty) EXPECT_EQ(*answer, CloudTestServer::ReplyFor(c.answer, engine::Json::Object()).body);
        if (c.logged) {
            // The logged address holds the host and the operation; the token travels in the posted
            // body and does not belong in this line.
            EXPECT_TRUE(w.logs().Contains(
                LogLevel::Error, "SendRequest: url[" + w.server.url() + "/api.php?op=op] " + c.logged));
            EXPECT_EQ(w.logs().Count(LogLevel::Error), 1u) << "one line for one failure";
        }
    }
}

TEST(RiloCloudManager, NeverLogsOrTracesTheIdentityOrTheToken) {
    CloudWorld w;
    w.server.SetAnswer(Answer::Http500);
    // Puts a personal value into a request that fails, since the error path logs too.
    w.Send("op", engine::Json::Object({{"email", "someone@example.org"}}));
    w.server.SetAnswer(Answer::Garbage);
    // No callback is given, so the log line awaited below is the sign that the unreadable answer
    // was dealt with.
    w.cloud->SubscribeToNewsletter("someone@example.org", nullptr);
    ASSERT_TRUE(
        w.StepUntil([&] { return w.logs().Contains(LogLevel::Info, "Response: message[] result[Error]"); }));
    const auto calls = w.server.calls();
    // Makes sure both tokens were captured; with none recorded, the search below would prove less.
    ASSERT_EQ(calls.size(), 2u);
    std::vector<std::string> secrets = {cloudtest::PASSPHRASE, cloudtest::USER_TOKEN, cloudtest::DEVICE_TOKEN,
                                        "someone@example.org"};
    // The signed tokens are known only after sending, so they are taken from the server's record
    // and added to the fixed values.
    for (const auto& call : calls) secrets.push_back(call.token);
    for (const auto& line : w.trace().lines()) {
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST(RiloCloudManager, WithoutAnIdentityNothingIsSent) {
    CloudWorld w(engine::RuntimePlatform::Android);
    EXPECT_FALSE(w.cloud->CanUseCloud());
    // CanUseCloud is called just above; clearing here leaves the two expected lines to
    // SendOperation alone.
    w.logs().Clear();
    std::optional<std::string> answer;
    w.cloud->SendOperation("op", engine::Json::Object(), [&](const std::string& text) { answer = text; });
    // No frame has been stepped, so the callback must have run inside SendOperation.
    ASSERT_TRUE(answer) << "at once";
    EXPECT_EQ(*answer, "");
    const auto lines = w.logs().lines();
    ASSERT_EQ(lines.size(), 2u) << "the test stops at the first empty part";
    EXPECT_EQ(lines[0].text, "GetUserJwtPassPhrase is Not Implemented for this platform!");
    EXPECT_EQ(lines[1].text, "No user authentication data found!");

    // Without the reset, the empty answer of the first call would satisfy the next check.
    answer.reset();
    // A default Json is null, unlike the empty object above, and is reported as an error of its
    // own.
    w.cloud->SendOperation("op", engine::Json(), [&](const std::string& text) { answer = text; });
    EXPECT_EQ(answer, "");
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "data is null!"));
    // A few frames give a wrongly queued request the chance to show up in the count.
    w.Step(5);
    EXPECT_EQ(w.server.http().requestCount(), 0u);
}

TEST(RiloCloudManager, TheEditorWithoutADevelopmentIdentityCannotUseTheCloud) {
    CloudWorld w;
    // One empty part is enough to refuse. The full identity set afterwards is accepted at once, so
    // the answer is worked out per call and not remembered.
    DevInfo::Set({cloudtest::PASSPHRASE, "", cloudtest::DEVICE_TOKEN});
    EXPECT_FALSE(w.cloud->CanUseCloud());
    DevInfo::Set({cloudtest::PASSPHRASE, cloudtest::USER_TOKEN, cloudtest::DEVICE_TOKEN});
    EXPECT_TRUE(w.cloud->CanUseCloud());
}

TEST(RiloCloudManager, ARequestEndsWithItsClient) {
    CloudWorld w;
    w.server.SetAnswer(Answer::Hang);
    bool called = false;
    w.cloud->SendOperation("op", engine::Json::Object(), [&](const std::string&) { called = true; });
    // Waits until the server has received the request, so the client is destroyed with a request
    // really in flight.
    w.StepUntil([&] { return w.server.calls().size() == 1; });
    engine::Destroy(w.cloud->gameObject());
    w.Step(2);
    EXPECT_EQ(RiloCore::RiloCloud::RiloCloudManager::Instance(), nullptr);
    EXPECT_EQ(engine::HttpClient::current()->inFlightCount(), 0u);
    // The callback is not called even with an empty text, so a caller cannot count on an answer
    // once the client is gone.
    EXPECT_FALSE(called);
}

TEST(RiloCloudManager, TheServerOfTheCommandLineReplacesTheHostOfEveryEnvironment) {
    CloudWorld w;
    EXPECT_EQ(w.cloud->env(), RiloCore::RiloCloud::EnvType::Dev) << "the editor";
    EXPECT_EQ(w.cloud->GetHost(), w.server.url());
    RiloCore::ServerHost::ClearOverride();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // host begins with that scheme.
    EXPECT_EQ(w.cloud->GetHost().rfind("https://", 0), 0u);
    engine::LogCapture logs;
    // 7 has no case in the host lookup, which then logs an error and returns an empty host.
    EXPECT_EQ(RiloCore::RiloCloud::RiloCloudManager::GetHost(static_cast<RiloCore::RiloCloud::EnvType>(7)),
              "");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "No case found for 7"));
}

TEST(ServerHost, AcceptsWebAddressesWithAHostOnly) {
    struct Case {
        const char* url;
        const char* normalized;  // null: refused
    };
    // Accepted addresses lose a trailing slash but keep a path. Refused are another scheme, a
    // missing scheme, an empty host with or without a port, a user part, a query and a space.
    const Case cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://example.org/", "https://example.org"},
        {"https://example.org/base/", "https://example.org/base"},
        {"ftp://example.org", nullptr},
        {"http://", nullptr},
        {"http://:80", nullptr},
        {"example.org", nullptr},
        {"http://user@example.org", nullptr},
        {"http://example.org/?q=1", nullptr},
        {"http://exa mple.org", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto normalized = RiloCore::ServerHost::Normalized(c.url);
        ASSERT_EQ(normalized.has_value(), c.normalized != nullptr);
        if (normalized) EXPECT_EQ(*normalized, c.normalized);
    }
}

TEST(DevInfo, ReadsTheThreeTextsAndNeverLogsThem) {
    engine::LogCapture logs;
    // The second argument names the source in error messages.
    const auto info = DevInfo::Parse(R"({"jwt_passphrase":"p1","user_token":"u1","device_token":"d1"})", "f");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->jwtPassphrase, "p1");
    EXPECT_EQ(info->userToken, "u1");
    EXPECT_EQ(info->deviceToken, "d1");
    // In order: a missing member, a number instead of a text, an empty text, an array instead of
    // an object, and something that is not JSON.
    const char* refused[] = {
        R"({"jwt_passphrase":"p1","user_token":"u1"})",
        R"({"jwt_passphrase":"p1","user_token":"u1","device_token":7})",
        R"({"jwt_passphrase":"","user_token":"u1","device_token":"d1"})",
        R"(["p1","u1","d1"])",
        "p1 u1 d1",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        logs.Clear();
        EXPECT_FALSE(DevInfo::Parse(text, "dev.json"));
        // ASSERT, because the next lines read the first log entry.
        ASSERT_EQ(logs.Count(LogLevel::Error), 1u);
        EXPECT_NE(logs.lines()[0].text.find("[dev.json]"), std::string::npos);
        // "p1" stands in four of the five inputs, so an error that quoted the input would be
        // caught here.
        EXPECT_EQ(logs.lines()[0].text.find("p1"), std::string::npos);
    }
    // A file that cannot be read gives no identity, in the same way as a refused text.
    EXPECT_FALSE(DevInfo::LoadFile("/nonexistent/dev.json"));
}

}  // namespace
