#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class Object;
class World;

// Web requests without a thread of our own: every transfer sits on one libcurl multi handle that
// the input phase of each frame drives, so a callback runs inside the frame like any other code,
// never inside Send. A request with an owner dies with it: once the owner is destroyed the
// transfer is aborted and its callback never runs. Every finished request is traced as
// {"ev":"http","method":..,"url":..,"status":..} (status 0 when no answer came); bodies and forms
// are never traced or logged.
class HttpClient : public System {
  public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The world's client, installed for the input phase unless it is there already.
    static HttpClient& Install(World& world);
    // The current world's client, or null when none is installed.
    static HttpClient* current();

    // The callback runs in a later frame's input phase with the answer, or with status 0 and an
    // error; owner may be null for a request that only the client's end aborts.
    RequestId Send(HttpRequest request, const Object* owner, Callback callback);
    // Aborts a request in flight; its callback never runs. Unknown ids are ignored.
    void Cancel(RequestId id);
    std::size_t inFlightCount() const { return transfers_.size(); }

    // Drives every transfer once and delivers the finished ones.
    void Poll();
    void RunPhase(FramePhase phase) override;

  private:
    struct Transfer;
    void AbortOrphans();
    void Finish(Transfer& transfer, int curlResult);
    void Remove(std::vector<std::unique_ptr<Transfer>>::iterator at);

    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    RequestId nextId_ = 1;
};

}  // namespace engine
