#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "TestHttpServer.h"
#include "engine/services/Json.h"

namespace farmtest {

// The cloud service as the game sees it, on a TestHttpServer: "/api.php?op=NAME" with a form field
// "jwt". Every token's signature is checked with the known passphrase and its payload decoded and
// recorded; then the server answers as it is told, by event name or for everything.
class CloudTestServer {
  public:
    enum class Answer { Ok, BadVersion, NoData, Array, Null, Http500, Garbage, Hang };

    struct Call {
        std::string op;
        std::string token;
        bool signatureValid = false;
        bool headerValid = false;
        engine::Json payload;  // null when it could not be read
        // "event_name" of the payload's "analytics_data", when there is one.
        std::string eventName;
    };

    explicit CloudTestServer(std::string passphrase);

    std::string url() const { return http_.url(); }
    TestHttpServer& http() { return http_; }

    // How to answer from now on; extra members go into the data object of Ok and BadVersion.
    void SetAnswer(Answer answer, engine::Json extra = engine::Json::Object());
    void SetAnswerFor(const std::string& eventName, Answer answer,
                      engine::Json extra = engine::Json::Object());
    // Answers the calls in turn with these, over and over (before any other rule).
    void SetAnswerCycle(std::vector<Answer> answers);

    std::vector<Call> calls() const;
    std::vector<std::string> eventNames() const;

    // The text and status of an answer of this kind (Hang has none).
    static TestHttpServer::Reply ReplyFor(Answer answer, const engine::Json& extra);

  private:
    struct Rule {
        Answer answer = Answer::Ok;
        engine::Json extra = engine::Json::Object();
    };
    TestHttpServer::Reply Serve(const TestHttpServer::Request& request);
    Call Read(const TestHttpServer::Request& request) const;

    std::string passphrase_;
    mutable std::mutex mutex_;
    Rule default_;
    std::map<std::string, Rule> byEvent_;
    std::vector<Answer> cycle_;
    std::size_t cycleAt_ = 0;
    std::vector<Call> calls_;
    TestHttpServer http_;
};

}  // namespace farmtest
