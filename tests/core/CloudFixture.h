/*
 * Sets up a world in which the cloud client talks to a local test server with fixed credentials
 * and game settings. The constructor changes state shared by the whole process (platform, server
 * host, development identity) and the destructor restores or clears it, so worlds have to follow
 * one another and not overlap. A test either calls Send for a single answer or works with the
 * cloud client and the server directly.
 */
#pragma once

#include <optional>
#include <string>

#include "CloudTestServer.h"
#include "TestWorld.h"
#include "core/DevInfo.h"
#include "core/RiloCloudManager.h"
#include "core/ServerHost.h"
#include "core/SettingsManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/EventSystem.h"

namespace cloudtest {

// Given both to the server and to the client's development identity, so the two sides share one
// passphrase.
inline constexpr const char* PASSPHRASE = "pass-phrase-for-tests";
inline constexpr const char* USER_TOKEN = "user-token-123";
inline constexpr const char* DEVICE_TOKEN = "device-token-456";

inline RiloCore::GameSettings Game() {
    RiloCore::GameSettings game;
    game.gameId = 12;
    game.version = "1.0.0";
    game.androidIdentifier = "com.littleacorn.farm";
    game.iosIdentifier = "com.littleacorn.farm.ios";
    return game;
}

// A world with the HTTP client, the settings, the cloud client pointed at a CloudTestServer and
// the development identity, on the given platform.
class CloudWorld : public farmtest::TestWorld {
  public:
    explicit CloudWorld(engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxEditor,
                        RiloCore::GameExtraSettings extra = {})
        : previousPlatform_(engine::Application::platform()) {
        // Platform, HTTP client, host override, identity and settings are all in place before the
        // cloud client is created, so it finds them from its first moment.
        engine::Application::SetPlatform(platform);
        engine::HttpClient::Install(world());
        engine::ui::EventSystem::Install(world());
        RiloCore::ServerHost::SetOverride(server.url());
        RiloCore::RiloCloud::DevInfo::Set({PASSPHRASE, USER_TOKEN, DEVICE_TOKEN});
        engine::GameObject::Create("SettingsManager")
            ->AddComponent<RiloCore::SettingsManager>(Game(), std::move(extra));
        cloud = engine::GameObject::Create("RiloCloudManager")
                    ->AddComponent<RiloCore::RiloCloud::RiloCloudManager>();
    }
    ~CloudWorld() {
        // Members are destroyed after this body, so the held requests are let go while the server
        // still exists.
        server.http().ReleaseHungRequests();
        RiloCore::ServerHost::ClearOverride();
        RiloCore::RiloCloud::DevInfo::Set({});
        engine::Application::SetPlatform(previousPlatform_);
    }

    // The answer text of one operation, stepping frames until it comes.
    std::optional<std::string> Send(const std::string& op, const engine::Json& data) {
        // Stays empty if no answer came before StepUntil gave up, so a caller can tell silence
        // from an empty text.
        std::optional<std::string> answer;
        cloud->SendOperation(op, data, [&](const std::string& text) { answer = text; });
        StepUntil([&] { return answer.has_value(); });
        return answer;
    }

    farmtest::CloudTestServer server{PASSPHRASE};
    RiloCore::RiloCloud::RiloCloudManager* cloud = nullptr;

  private:
    engine::RuntimePlatform previousPlatform_;
};

}  // namespace cloudtest
