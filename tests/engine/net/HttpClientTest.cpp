/*
 * Sends requests through the HTTP client to a server run by the test and checks what comes back.
 * Send only starts a request; its callback runs while the world steps frames, so the tests wait by
 * stepping until an answer is in. Failures arrive through the same callback, with an error text
 * and, where no usable answer came, status 0. A request whose owner dies, that is cancelled or
 * whose client ends gets no callback. The world's trace is checked as well, as requests leave
 * lines there under "http".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestHttpServer.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/net/HttpClient.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using farmtest::TestHttpServer;
using Reply = TestHttpServer::Reply;

class HttpClientTest : public ::testing::Test {
  protected:
    // The answer of one request, stepping frames until it comes.
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        client.Send(std::move(request), nullptr, [&](const HttpResponse& r) { answer = r; });
        // If the wait gives up, the result is empty, which the callers catch with ASSERT_TRUE.
        world.StepUntil([&] { return answer.has_value(); });
        return answer;
    }

    farmtest::TestWorld world;
    // Needs the world above it to be built first. The server below is destroyed before both.
    HttpClient& client = HttpClient::Install(world.world());
    TestHttpServer server;
};

TEST_F(HttpClientTest, GetDeliversTheAnswerInALaterFrameAndTracesIt) {
    server.Route("/hello", Reply::Text("hi there"));
    std::optional<HttpResponse> answer;
    // The route is found by the path alone, while the trace must keep the whole address with its
    // query.
    client.Send(HttpRequest::Get(server.url("/hello?x=1")), nullptr,
                [&](const HttpResponse& r) { answer = r; });
    EXPECT_FALSE(answer) << "a callback runs in a frame, never inside Send";
    ASSERT_TRUE(world.StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "hi there");
    EXPECT_TRUE(answer->IsSuccess());
    EXPECT_EQ(client.inFlightCount(), 0u);

    const auto lines = world.trace().Filter("http");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["method"].AsString(), "GET");
    EXPECT_EQ(lines[0]["url"].AsString(), server.url("/hello?x=1"));
    EXPECT_EQ(lines[0]["status"], engine::Json(200));
}

TEST_F(HttpClientTest, PostSendsTheFormEncodedAndNeverTracesIt) {
    server.Route("/form", Reply::Text("ok"));
    // Holds characters with a meaning of their own in a form: sent as they are, the + would be
    // read as a space and the & would end the field after "c".
    const std::string secret = "a+b=c&d e/é";
    const auto answer = Fetch(HttpRequest::PostForm(server.url("/form"), {{"jwt", secret}, {"n", "1"}}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].params.at("jwt"), secret);
    EXPECT_EQ(requests[0].params.at("n"), "1");
    // Searches every line of the trace, not only those under "http", for the start of the secret.
    for (const auto& line : world.trace().lines()) EXPECT_EQ(line.find("a+b"), std::string::npos) << line;
}

TEST_F(HttpClientTest, EveryFailureIsAnErrorWithTheStatusTheTraceShows) {
    server.Route("/fail", Reply::Text("broken", 500));
    server.Route("/slow", Reply::Hang());
    server.Route("/big", Reply::Text(std::string(5000, 'x')));
    server.Route("/moved", Reply::Redirect("/hello"));
    server.Route("/hello", Reply::Text("hi"));
    server.Route("/to-file", Reply::Redirect("file:///etc/passwd"));

    struct Case {
        const char* name;
        HttpRequest request;
        int status;
        std::string body;
        bool success;
    };
    HttpRequest hang = HttpRequest::Get(server.url("/slow"));
    // A short limit in seconds, so that the route that hangs does not hold up the test.
    hang.totalTimeout = 0.3;
    HttpRequest big = HttpRequest::Get(server.url("/big"));
    // The 5000 byte body goes over this cap. The answer is then dropped whole, with status 0 and
    // an empty body, not cut to 4096 bytes.
    big.maxBodyBytes = 4096;
    const Case cases[] = {
        {"HTTP 500 keeps its body", HttpRequest::Get(server.url("/fail")), 500, "broken", false},
        {"no route", HttpRequest::Get(server.url("/nothing")), 404, "no route", false},
        {"a redirect is followed", HttpRequest::Get(server.url("/moved")), 200, "hi", true},
        {"a hang ends at the time-out", hang, 0, "", false},
        {"a body over the cap", big, 0, "", false},
        {"a redirect to a file", HttpRequest::Get(server.url("/to-file")), 0, "", false},
        {"a file address", HttpRequest::Get("file:///etc/passwd"), 0, "", false},
        {"nothing listening", HttpRequest::Get("http://127.0.0.1:9/"), 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the one line expected below belongs to this case.
        world.trace().Clear();
        const auto answer = Fetch(c.request);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->body, c.body);
        EXPECT_EQ(answer->IsSuccess(), c.success);
        // The error text is set exactly when the request is no success, so 404 and 500 carry one
        // too, next to their status and body.
        EXPECT_EQ(answer->error.empty(), c.success) << answer->error;
        const auto lines = world.trace().Filter("http");
        // A followed redirect still leaves a single line, with the final 200 and not the
        // redirect's own status.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["status"], engine::Json(c.status));
    }
    EXPECT_EQ(client.inFlightCount(), 0u);
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused) {
    TestHttpServer tls(TestHttpServer::Transport::SelfSignedTls);
    tls.Route("/hello", Reply::Text("hi"));
    // The connection is refused before any HTTP is sent, so the answer has status 0 and the reason
    // stands in its error text.
    const auto answer = Fetch(HttpRequest::Get(tls.url("/hello")));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 0);
    EXPECT_EQ(answer->body, "");
    EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
    EXPECT_EQ(tls.requestCount(), 0u) << "nothing was asked of a server that could not prove itself";
}

TEST_F(HttpClientTest, ARequestDiesWithItsOwner) {
    Reply slow = Reply::Text("late");
    // The delay keeps both requests waiting while the owner is destroyed.
    slow.delay = std::chrono::milliseconds(200);
    server.Route("/slow", slow);
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    engine::GameObject* other = engine::GameObject::Create("Other");
    bool ownerCalled = false, otherCalled = false;
    // The two requests differ only in their owner, so a difference in outcome comes from the
    // owner's end.
    client.Send(HttpRequest::Get(server.url("/slow")), owner,
                [&](const HttpResponse&) { ownerCalled = true; });
    client.Send(HttpRequest::Get(server.url("/slow")), other,
                [&](const HttpResponse&) { otherCalled = true; });
    world.Step();
    engine::Destroy(owner);
    world.Step(2);
    EXPECT_EQ(client.inFlightCount(), 1u) << "the orphan is aborted at once";
    ASSERT_TRUE(world.StepUntil([&] { return otherCalled; }));
    EXPECT_FALSE(ownerCalled);
    const auto lines = world.trace().Filter("http");
    // The aborted request is traced too, and comes first because it ended before the other was
    // answered.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0]["aborted"].AsBool());
}

TEST_F(HttpClientTest, CancelledRequestsAndTheClientsEndCallNothing) {
    Reply slow = Reply::Text("late");
    slow.delay = std::chrono::milliseconds(100);
    server.Route("/slow", slow);
    bool called = false;
    const auto id = client.Send(HttpRequest::Get(server.url("/slow")), nullptr,
                                [&](const HttpResponse&) { called = true; });
    world.Step();
    client.Cancel(id);
    // Cancel takes effect at once, with no step needed.
    EXPECT_EQ(client.inFlightCount(), 0u);
    // The condition is never met, so this steps for the full 300 ms, three times the server's
    // delay, and a late answer would have time to show up.
    world.StepUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_FALSE(called);

    {
        // This world ends with its request still waiting. The flag lives outside the block, so a
        // callback made during the teardown would be seen.
        farmtest::TestWorld other;
        HttpClient::Install(other.world())
            .Send(HttpRequest::Get(server.url("/slow")), nullptr,
                  [&](const HttpResponse&) { called = true; });
        other.Step();
    }
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    server.Route("/hello", Reply::Text("hi"));
    int answers = 0;
    // The function refers to itself by reference, so it must live until the last answer; the wait
    // at the end of the test sees to that.
    std::function<void(const HttpResponse&)> again = [&](const HttpResponse& r) {
        EXPECT_EQ(r.body, "hi");
        // Answers 1 and 2 each send another request and answer 3 sends none, which makes three in
        // all.
        if (++answers < 3) client.Send(HttpRequest::Get(server.url("/hello")), nullptr, again);
    };
    client.Send(HttpRequest::Get(server.url("/hello")), nullptr, again);
    ASSERT_TRUE(world.StepUntil([&] { return answers == 3; }));
    EXPECT_EQ(server.requestCount(), 3u);
}

}  // namespace
