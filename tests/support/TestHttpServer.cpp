/*
 * Runs an httplib server, plain or TLS, on a background thread and answers from a table of routes.
 * The test's thread and the request threads meet in one State. Each GET or POST goes through
 * Serve, which records the request, finds a handler by path and turns its Reply into the response.
 * The constructor returns once the server is running; the destructor releases hung requests, stops
 * the server and joins the thread, in that order.
 */
#include "TestHttpServer.h"

#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace farmtest {

namespace {

// A key and a certificate for 127.0.0.1, signed by itself, valid for a day.
struct SelfSigned {
    SelfSigned() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // The issuer is the certificate's own subject, which is what makes it self-signed.
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers the fields set above; a later change
        // would make it invalid.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        // The certificate holds its own reference to the key, so both are freed here.
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
};

}  // namespace

struct TestHttpServer::State {
    explicit State(Transport transport)
        : tls(transport == Transport::SelfSignedTls),
          certificate(tls ? std::make_unique<SelfSigned>() : nullptr),
          owned(tls ? std::make_unique<httplib::SSLServer>(certificate->cert, certificate->key)
                    : std::make_unique<httplib::Server>()),
          server(*owned) {}

    bool tls;
    // Declared before owned, because members are initialised in this order and the TLS server is
    // built from the certificate.
    std::unique_ptr<SelfSigned> certificate;
    std::unique_ptr<httplib::Server> owned;
    httplib::Server& server;
    std::thread thread;
    int port = 0;
    // Guards releaseHung, routes and requests. The port is written before the thread starts and is
    // read without the lock.
    mutable std::mutex mutex;
    std::condition_variable released;
    bool releaseHung = false;
    std::map<std::string, Handler> routes;
    std::vector<Request> requests;

    void Serve(const httplib::Request& in, httplib::Response& out) {
        Request request{in.method, in.path, {}, {}, in.body};
        // The maps hold one value a name, so a repeated parameter or header is recorded once.
        for (const auto& [name, value] : in.params) request.params[name] = value;
        for (const auto& [name, value] : in.headers) request.headers[name] = value;
        Handler handler;
        {
            // The handler is copied out and called after the lock is gone, so a slow one does not
            // block other requests and it may call Route or requests() itself. Recording comes
            // first, so hung and unrouted requests count too.
            std::lock_guard lock(mutex);
            requests.push_back(request);
            if (auto route = routes.find(in.path); route != routes.end()) handler = route->second;
        }
        const Reply reply = handler ? handler(request) : Reply::Text("no route", 404);
        if (reply.hang) {
            std::unique_lock lock(mutex);
            // The wait gives up the mutex while it blocks. The predicate lets a hang that begins
            // after the release return at once.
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

TestHttpServer::TestHttpServer(Transport transport) : state_(std::make_unique<State>(transport)) {
    auto serve = [state = state_.get()](const httplib::Request& in, httplib::Response& out) {
        state->Serve(in, out);
    };
    // The catch-all pattern leaves the matching of paths to Serve, so routes can be added or
    // replaced while the server runs.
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
    // Must come before the stop: a handler still waiting would keep the listening thread from
    // finishing, and the join below would block.
    ReleaseHungRequests();
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
}

int TestHttpServer::port() const {
    return state_->port;
}

std::string TestHttpServer::url(std::string_view path) const {
    return (state_->tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(state_->port) +
           std::string(path);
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
        // Setting the flag under the mutex keeps a waiter from testing it just before the change
        // and then sleeping through the notification.
        std::lock_guard lock(state_->mutex);
        state_->releaseHung = true;
    }
    state_->released.notify_all();
}

}  // namespace farmtest
