#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/core/World.h"
#include "engine/net/HttpClient.h"

namespace {

using namespace engine;

// What every frame pays for the network when nothing is asked of it.
void PollWithNothingInFlight(benchmark::State& state) {
    World world;
    HttpClient& client = HttpClient::Install(world);
    for (auto _ : state) client.RunPhase(FramePhase::Input);
}
BENCHMARK(PollWithNothingInFlight);

// A port on 127.0.0.1 that takes connections into its backlog and never answers.
class SilentPort {
  public:
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(fd_, 16);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { close(fd_); }
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// One request waiting for an answer that does not come.
void PollWithOneWaitingRequest(benchmark::State& state) {
    SilentPort port;
    World world;
    HttpClient& client = HttpClient::Install(world);
    HttpRequest request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port.port()) + "/");
    request.totalTimeout = 600;
    client.Send(request, nullptr, [](const HttpResponse&) {});
    for (int i = 0; i < 100; ++i) client.RunPhase(FramePhase::Input);
    for (auto _ : state) client.RunPhase(FramePhase::Input);
}
BENCHMARK(PollWithOneWaitingRequest);

}  // namespace
