/*
 * Stands in for the cloud service in tests: it takes each request apart, records it and answers by
 * rule. Read splits the token and checks header and signature; Serve stores the call, picks a rule
 * and lets ReplyFor turn it into a reply. Rules and recorded calls are shared between the request
 * handler and the test, so both sides take the mutex.
 */
#include "CloudTestServer.h"

#include <algorithm>

#include "engine/services/Digest.h"

namespace farmtest {

namespace {

// base64url without padding, decoded by hand so that the check does not lean on the code it checks.
std::string DecodeBase64Url(const std::string& part, bool& ok) {
    // Padding and the two characters of the standard alphabet are refused, since a JWT must not
    // contain them. A length of 4n + 1 is impossible: one leftover character carries 6 bits, less
    // than a byte.
    ok = part.find_first_of("=+/") == std::string::npos && part.size() % 4 != 1;
    std::string standard = part;
    std::replace(standard.begin(), standard.end(), '-', '+');
    std::replace(standard.begin(), standard.end(), '_', '/');
    // Restores the padding for engine::Base64Decode: 6 characters get two "=", 7 get one, and 8
    // get none because of the outer % 4.
    standard.append((4 - standard.size() % 4) % 4, '=');
    bool decoded = false;
    std::string bytes = engine::Base64Decode(standard, &decoded);
    ok = ok && decoded;
    return bytes;
}

// Keeps empty parts: "a..b" gives three, and an empty token gives one, which Read then turns away
// for not being three.
std::vector<std::string> Split(const std::string& token) {
    std::vector<std::string> parts(1);
    for (char c : token) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

}  // namespace

CloudTestServer::CloudTestServer(std::string passphrase) : passphrase_(std::move(passphrase)) {
    // The handler holds this, so the server object must stay where it was built. http_ is declared
    // last in the class and so is destroyed before the members the handler uses.
    http_.Route("/api.php", [this](const TestHttpServer::Request& request) { return Serve(request); });
}

void CloudTestServer::SetAnswer(Answer answer, engine::Json extra) {
    std::lock_guard lock(mutex_);
    default_ = {answer, std::move(extra)};
}

void CloudTestServer::SetAnswerFor(const std::string& eventName, Answer answer, engine::Json extra) {
    std::lock_guard lock(mutex_);
    byEvent_[eventName] = {answer, std::move(extra)};
}

// Starts again from the first answer. An empty list ends the cycle and brings the other rules
// back.
void CloudTestServer::SetAnswerCycle(std::vector<Answer> answers) {
    std::lock_guard lock(mutex_);
    cycle_ = std::move(answers);
    cycleAt_ = 0;
}

std::vector<CloudTestServer::Call> CloudTestServer::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> CloudTestServer::eventNames() const {
    std::vector<std::string> names;
    // Takes no lock itself, because calls() does and std::mutex must not be locked twice by one
    // thread. The loop runs over the copy it returns.
    for (const Call& call : calls()) names.push_back(call.eventName);
    return names;
}

CloudTestServer::Call CloudTestServer::Read(const TestHttpServer::Request& request) const {
    Call call;
    if (auto op = request.params.find("op"); op != request.params.end()) call.op = op->second;
    if (auto jwt = request.params.find("jwt"); jwt != request.params.end()) call.token = jwt->second;
    const std::vector<std::string> parts = Split(call.token);
    // A malformed token still yields a call with its op and token, and with both validity flags
    // false.
    if (parts.size() != 3) return call;
    bool headerOk = false, payloadOk = false, signatureOk = false;
    const std::string header = DecodeBase64Url(parts[0], headerOk);
    const std::string payloadText = DecodeBase64Url(parts[1], payloadOk);
    const std::string signature = DecodeBase64Url(parts[2], signatureOk);
    // Compared as text, so other spacing or another order of the members counts as invalid even if
    // the JSON means the same.
    call.headerValid = headerOk && header == R"({"typ":"JWT","alg":"HS256"})";
    // The signature covers the two parts as they were sent, still encoded, with the dot between
    // them.
    call.signatureValid =
        signatureOk && signature == engine::HmacSha256(passphrase_, parts[0] + "." + parts[1]);
    // Does not depend on the signature, so a test can read the payload of a wrongly signed call
    // too.
    if (payloadOk) {
        if (auto json = engine::Json::Parse(payloadText)) call.payload = std::move(*json);
    }
    const engine::Json& payload = call.payload;
    call.eventName = payload["analytics_data"]["event_name"].AsString();
    return call;
}

TestHttpServer::Reply CloudTestServer::Serve(const TestHttpServer::Request& request) {
    Call call = Read(request);
    const bool trusted = call.signatureValid && call.headerValid;
    Rule rule;
    {
        std::lock_guard lock(mutex_);
        // Recorded before any refusal, so calls() also shows those answered with 401. These use up
        // a turn of the cycle as well.
        calls_.push_back(call);
        if (!cycle_.empty()) {
            // With {Http500, Ok} the calls get Http500, Ok, Http500 and so on. A cycle beats the
            // rules by event, and those beat the default.
            rule.answer = cycle_[cycleAt_++ % cycle_.size()];
        } else if (auto byEvent = byEvent_.find(call.eventName); byEvent != byEvent_.end()) {
            rule = byEvent->second;
        } else {
            rule = default_;
        }
    }
    if (!trusted) return TestHttpServer::Reply::Text(R"({"data":{"result":"0","error":"BAD_TOKEN"}})", 401);
    return ReplyFor(rule.answer, rule.extra);
}

TestHttpServer::Reply CloudTestServer::ReplyFor(Answer answer, const engine::Json& extra) {
    auto envelope = [&extra](engine::Json data) {
        for (const auto& [name, value] : extra.members()) data.Set(name, value);
        return engine::Json::Object({{"data", std::move(data)}}).Dump();
    };
    switch (answer) {
        case Answer::Ok:
            return TestHttpServer::Reply::Text(
                envelope(engine::Json::Object({{"result", "1"}, {"status", "ok"}, {"message", "saved"}})));
        case Answer::BadVersion:
            return TestHttpServer::Reply::Text(
                envelope(engine::Json::Object({{"result", "0"}, {"error", "BAD_VERSION"}})));
        // Well-formed JSON whose members lie at the top, without the "data" object around them.
        case Answer::NoData:
            return TestHttpServer::Reply::Text(R"({"result":"1","status":"ok","message":"saved"})");
        case Answer::Array:
            return TestHttpServer::Reply::Text(R"([{"result":"1"}])");
        case Answer::Null:
            return TestHttpServer::Reply::Text("null");
        // The body reads like a success, so only the status tells the client that the call failed.
        case Answer::Http500:
            return TestHttpServer::Reply::Text(R"({"data":{"result":"1"}})", 500);
        // The reverse: status 200 with a body that is not JSON.
        case Answer::Garbage:
            return TestHttpServer::Reply::Text("<html>Service Unavailable", 200);
        case Answer::Hang:
            return TestHttpServer::Reply::Hang();
    }
    // Reached only by a value outside the enum, as every listed answer returns above.
    return TestHttpServer::Reply::Text("", 500);
}

}  // namespace farmtest
