/*
 * Sets up what the more-games manager needs, then steps the world until the manager is ready. The
 * order matters: the data folder, the server override and the HTTP client are in place before the
 * manager is created. The destructor clears the override and the data folder, which are global
 * settings that would otherwise reach the next test.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "TestCatalogue.h"
#include "TestWorld.h"
#include "core/FileManager.h"
#include "core/MoreGamesManager.h"
#include "core/ServerHost.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/services/DataFolder.h"

namespace farmtest {

// The more-games catalogue of a local server, ready: its pictures cached in a folder of the
// test's own. Made after the world, gone before it.
class ReadyCatalogue {
  public:
    ReadyCatalogue(TestWorld& w, int games)
        : folder_(std::filesystem::temp_directory_path() / ("farm-catalogue-" + std::to_string(::getpid()))) {
        // Process ids are reused, so a folder left by an earlier run may exist, and its pictures
        // must not count as cached.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Set(folder_);
        catalogue_.Offer(games);
        RiloCore::ServerHost::SetOverride(catalogue_.url());
        engine::HttpClient::Install(w.world());
        if (!RiloCore::FileManager::instance())
            engine::GameObject::Create("FileManager")->AddComponent<RiloCore::FileManager>();
        manager_ = engine::GameObject::Create("MoreGamesManager")->AddComponent<RiloCore::MoreGamesManager>();
        // StepUntil gives up after its default limit of ten seconds, so a test has to check
        // ready() before it relies on the catalogue.
        ready_ = w.StepUntil([this] { return manager_->IsReady(); });
    }
    ~ReadyCatalogue() {
        RiloCore::ServerHost::ClearOverride();
        engine::DataFolder::Set({});
        std::filesystem::remove_all(folder_);
    }

    bool ready() const { return ready_; }
    RiloCore::MoreGamesManager* manager() const { return manager_; }

  private:
    std::filesystem::path folder_;
    TestCatalogue catalogue_;
    RiloCore::MoreGamesManager* manager_ = nullptr;
    bool ready_ = false;
};

}  // namespace farmtest
