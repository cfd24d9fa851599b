#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "TestHttpServer.h"
#include "TestWorld.h"
#include "core/FileManager.h"
#include "core/MoreGamesManager.h"
#include "core/ServerHost.h"
#include "core/SettingsManager.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/DesktopLauncher.h"
#include "engine/render/PngCodec.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Json.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"

namespace moregames {

namespace fs = std::filesystem;
using engine::Json;
using farmtest::TestHttpServer;

// One game of a test catalogue. No icon or banner path: the game has no such picture.
struct TestGame {
    TestGame(int id, double priority = 0.5, std::string icon = "/pics/icon.png",
             std::string banner = "/pics/banner.png", std::string package = "")
        : id(id),
          priority(priority),
          icon(std::move(icon)),
          banner(std::move(banner)),
          package(std::move(package)) {}
    int id;
    double priority;
    std::string icon;
    std::string banner;
    std::string package;  // empty: com.littleacorn.game<id>
};

inline std::string Package(int id) {
    return "com.littleacorn.game" + std::to_string(id);
}

inline std::string PngBytes(int width, int height) {
    engine::Image image(width, height);
    for (int x = 0; x < width; ++x) image.Set(x, 0, {90, 160, 60, 255});
    const auto bytes = engine::PngCodec::EncodePng(image);
    return {bytes.begin(), bytes.end()};
}

// A catalogue on a real local server (the command line's --server), with a picture cache in a
// fresh data folder, a desktop whose data folders are the test's own and a launcher that only
// traces. This app is game 12 on the phone store.
class MoreGamesFixture : public ::testing::Test {
  protected:
    static constexpr int THIS_GAME = 12;

    MoreGamesFixture()
        : folder(fs::temp_directory_path() / ("farm-moregames-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        fs::create_directories(folder / "xdg" / "applications");
        engine::DataFolder::Set(folder / "data");
        engine::PlayerPrefs::Use(&prefs);
        ::setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder / "none").c_str(), 1);
        RiloCore::ServerHost::SetOverride(server.url());
        engine::HttpClient::Install(w.world());
        engine::DesktopLauncher::Install(w.world()).SetDryRun(true);
        settings.gameId = THIS_GAME;
        settings.androidIdentifier = "com.littleacorn.farm";
    }
    ~MoreGamesFixture() override {
        RiloCore::ServerHost::ClearOverride();
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_DATA_DIRS");
        engine::PlayerPrefs::Use(nullptr);
        engine::DataFolder::Set({});
        fs::remove_all(folder);
    }

    // Serves PNG pictures under /pics/, each request counted while it is being answered.
    void ServePictures(std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        for (const char* path : {"/pics/icon.png", "/pics/banner.png"}) {
            ServePicture(path, delay);
        }
    }
    void ServePicture(const std::string& path,
                      std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        server.Route(path, [this, delay](const TestHttpServer::Request&) {
            const int now = ++inFlight;
            for (int seen = maxInFlight.load();
                 now > seen && !maxInFlight.compare_exchange_weak(seen, now);) {
            }
            std::this_thread::sleep_for(delay);
            --inFlight;
            TestHttpServer::Reply reply;
            reply.body = PngBytes(16, 8);
            reply.contentType = "image/png";
            return reply;
        });
    }

    // Each game's pictures have addresses of their own (the cache names them by address); the
    // server serves them all from the same path, its query telling them apart.
    static Json Catalogue(const std::vector<TestGame>& games, const std::vector<std::string>& offered,
                          const std::string& serverUrl) {
        Json document = Json::Object();
        Json& common = document["common"];
        Json& list = common["bundles"]["all_android_games"]["gameIDs"];
        list = Json::Array();
        for (const std::string& id : offered) list.Push(id);
        common["games"] = Json::Object();
        common["images"]["more_games"] = Json::Object();
        for (const TestGame& game : games) {
            const std::string id = std::to_string(game.id);
            Json entry = Json::Object({{"bundleID", game.package.empty() ? Package(game.id) : game.package},
                                       {"priority", game.priority},
                                       {"title", "Game " + id}});
            entry["imageUrls"] = Json::Object();
            if (!game.icon.empty()) {
                entry["imageUrls"]["icon"] = "icon_" + id;
                common["images"]["more_games"]["icon_" + id]["url"] = serverUrl + game.icon + "?game=" + id;
            }
            if (!game.banner.empty()) {
                entry["imageUrls"]["wideBanner"] = "banner_" + id;
                common["images"]["more_games"]["banner_" + id]["url"] =
                    serverUrl + game.banner + "?game=" + id;
            }
            common["games"][id] = entry;
        }
        document["settings"] = Json::Object();
        return document;
    }
    static std::vector<std::string> Ids(const std::vector<TestGame>& games) {
        std::vector<std::string> ids;
        for (const TestGame& game : games) ids.push_back(std::to_string(game.id));
        return ids;
    }

    void ServeCatalogue(const Json& document) {
        server.Route(RiloCore::MoreGamesManager::PORTFOLIO_PATH,
                     TestHttpServer::Reply::Text(document.Dump()));
    }
    void ServeCatalogue(const std::vector<TestGame>& games) {
        ServeCatalogue(Catalogue(games, Ids(games), server.url()));
    }

    // The managers the catalogue uses, then the catalogue's own, run until its first run ends.
    RiloCore::MoreGamesManager* StartManager() {
        engine::GameObject::Create("Settings")->AddComponent<RiloCore::SettingsManager>(settings);
        engine::GameObject::Create("FileManager")->AddComponent<RiloCore::FileManager>();
        manager = engine::GameObject::Create("MoreGames")->AddComponent<RiloCore::MoreGamesManager>();
        w.Step();
        return manager;
    }
    // Steps until the server has had this many requests and every answer has arrived, then a few
    // frames more for what the answers start.
    void StepUntilAnswered(std::size_t requests) {
        w.StepUntil([&] {
            return server.requestCount() >= requests && engine::HttpClient::current()->inFlightCount() == 0;
        });
        w.Step(5);
    }

    void ReturnToApp() {
        w.world().SendApplicationPause(true);
        w.Step();
        w.world().SendApplicationPause(false);
        w.Step();
    }
    void Install(int id) {
        std::ofstream(folder / "xdg" / "applications" / (Package(id) + ".desktop"))
            << "[Desktop Entry]\nType=Application\n";
    }
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (const auto& game : manager->GetActivePromoGames()) ids.push_back(game.gameId);
        return ids;
    }

    farmtest::TestWorld w;
    TestHttpServer server;
    fs::path folder;
    engine::PrefsStore prefs;
    RiloCore::GameSettings settings;
    RiloCore::MoreGamesManager* manager = nullptr;
    std::atomic<int> inFlight{0};
    std::atomic<int> maxInFlight{0};
};

}  // namespace moregames
