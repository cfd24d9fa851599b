#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace farmtest {

// A real HTTP server on 127.0.0.1 at a free port, serving on its own threads while a test runs.
// Routes answer by exact path (the query is not part of it); a path without a route answers 404.
// Every request is recorded.
class TestHttpServer {
  public:
    struct Request {
        std::string method;
        std::string path;
        // Query and form fields together, as the server parsed them.
        std::map<std::string, std::string> params;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        std::map<std::string, std::string> headers;
        // Waits this long before answering.
        std::chrono::milliseconds delay{0};
        // Never answers: holds the connection until ReleaseHungRequests or the server's end.
        bool hang = false;

        static Reply Text(std::string body, int status = 200);
        static Reply Redirect(std::string location, int status = 302);
        static Reply Hang();
    };

    using Handler = std::function<Reply(const Request&)>;

    enum class Transport { Plain, SelfSignedTls };

    // SelfSignedTls serves https with a certificate made for the run, which no client should trust.
    explicit TestHttpServer(Transport transport = Transport::Plain);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    int port() const;
    // "http://127.0.0.1:PORT" (https for TLS) followed by the path.
    std::string url(std::string_view path = "") const;

    // Answers GET and POST on the path. Handlers run on the server's threads.
    void Route(const std::string& path, Handler handler);
    void Route(const std::string& path, Reply reply);

    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    // Ends every hang, and those to come, with a 503.
    void ReleaseHungRequests();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace farmtest
