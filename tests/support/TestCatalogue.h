#pragma once

#include <string>

#include "TestHttpServer.h"

namespace farmtest {

// The maker's more-games catalogue on a real local server: the document at the path the game
// asks for, offering games on the phone store, and a PNG icon and banner for each.
class TestCatalogue {
  public:
    static constexpr const char* PATH = "/more_games/portfolio_104.json";

    // Games numbered from firstId; the package of game N is Package(N).
    void Offer(int count, int firstId = 21);
    static std::string Package(int id);

    std::string url() const { return server_.url(); }
    TestHttpServer& http() { return server_; }

  private:
    TestHttpServer server_;
};

}  // namespace farmtest
