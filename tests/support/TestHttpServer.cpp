#include "TestHttpServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace farmtest {

struct TestHttpServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool releaseHung = false;
    std::map<std::string, Handler> routes;
    std::vector<Request> requests;

    void Serve(const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, {}, {}, in.body};
        for (const auto& [name, value] : in.params) request.params[name] = value;
        for (const auto& [name, value] : in.headers) request.headers[name] = value;
        Handler handler;
        {
            std::lock_guard lock(mutex);
            requests.push_back(request);
            if (auto route = routes.find(in.path); route != routes.end()) handler = route->second;
        }
        const Reply reply = handler ? handler(request) : Reply::Text("no route", 404);
        if (reply.hang) {
            std::unique_lock lock(mutex);
            released.wait(lock, [this] { return releaseHung; });
            out.status = 503;
            return;
        }
        if (reply.delay.count() > 0) std::this_thread::sleep_for(reply.delay);
        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        out.set_content(reply.body, reply.contentType.c_str());
    }
};

TestHttpServer::Reply TestHttpServer::Reply::Text(std::string body, int status) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

TestHttpServer::Reply TestHttpServer::Reply::Redirect(std::string location, int status) {
    Reply reply;
    reply.status = status;
    reply.headers["Location"] = std::move(location);
    return reply;
}

TestHttpServer::Reply TestHttpServer::Reply::Hang() {
    Reply reply;
    reply.hang = true;
    return reply;
}

TestHttpServer::TestHttpServer() : state_(std::make_unique<State>()) {
    auto serve = [state = state_.get()](const httplib::Request& in, httplib::Response& out) {
        state->Serve(in, out);
    };
    state_->server.Get(".*", serve);
    state_->server.Post(".*", serve);
    // One request a connection: an idle kept-alive connection would hold the server's end for seconds.
    state_->server.set_keep_alive_max_count(1);
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port <= 0) throw std::runtime_error("the test server found no free port on 127.0.0.1");
    state_->thread = std::thread([state = state_.get()] { state->server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!state_->server.is_running()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the test server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TestHttpServer::~TestHttpServer() {
    ReleaseHungRequests();
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
}

int TestHttpServer::port() const {
    return state_->port;
}

std::string TestHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + std::string(path);
}

void TestHttpServer::Route(const std::string& path, Handler handler) {
    std::lock_guard lock(state_->mutex);
    state_->routes[path] = std::move(handler);
}

void TestHttpServer::Route(const std::string& path, Reply reply) {
    Route(path, [reply](const Request&) { return reply; });
}

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

std::size_t TestHttpServer::requestCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests.size();
}

void TestHttpServer::ReleaseHungRequests() {
    {
        std::lock_guard lock(state_->mutex);
        state_->releaseHung = true;
    }
    state_->released.notify_all();
}

}  // namespace farmtest
