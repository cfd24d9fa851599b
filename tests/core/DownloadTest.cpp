// Pictures downloaded into the cache from a real server on this machine.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TestHttpServer.h"
#include "TestWorld.h"
#include "core/FileManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture.h"
#include "engine/services/DataFolder.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStore.h"

namespace fs = std::filesystem;
using farmtest::TestHttpServer;
using RiloCore::FileManager;
using RiloCore::Utils;

namespace {

// Has no behaviour of its own. It exists to run the download routines, so destroying its object
// ends them.
class Host : public engine::Component {};

// Encodes a real picture, so the loader has something valid to decode. Only the top row is
// painted, as the tests look at the size and not at the colours.
std::string PngBytes(int width, int height) {
    engine::Image image(width, height);
    for (int x = 0; x < width; ++x) image.Set(x, 0, {200, 40, 40, 255});
    const auto bytes = engine::PngCodec::EncodePng(image);
    return {bytes.begin(), bytes.end()};
}

// Claims to be a PNG whatever the body holds. That lets a route serve plain text under a picture's
// content type, so the refusal has to come from the bytes.
TestHttpServer::Reply Png(std::string body) {
    TestHttpServer::Reply reply;
    reply.body = std::move(body);
    reply.contentType = "image/png";
    return reply;
}

class DownloadTest : public ::testing::Test {
  protected:
    DownloadTest() : folder(fs::temp_directory_path() / ("farm-downloads-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The folder and the preferences are set before the FileManager is created, because it
        // keeps its pictures in the one and finds its saved index through the other.
        engine::DataFolder::Set(folder);
        engine::PlayerPrefs::Use(&prefs);
        engine::HttpClient::Install(w.world());
        files = engine::GameObject::Create("FileManager")->AddComponent<FileManager>();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        w.Step();
        server.Route("/ok.png", Png(PngBytes(12, 8)));
        server.Route("/missing.png", TestHttpServer::Reply::Text("no", 404));
        server.Route("/broken.png", TestHttpServer::Reply::Text("oops", 500));
        server.Route("/text.png", Png("this is not a picture"));
        // 9u << 20 is 9437184 bytes. The test expects this to fail as a download error, unlike the
        // short text above, which arrives and is then refused as no picture.
        server.Route("/huge.png", Png(std::string(9u << 20, 'x')));
        // A redirect from the server to a local file must end as a failed download, with nothing
        // stored.
        server.Route("/to-file.png", TestHttpServer::Reply::Redirect("file:///etc/hostname"));
        TestHttpServer::Reply slow = Png(PngBytes(4, 4));
        slow.delay = std::chrono::milliseconds(300);
        server.Route("/slow.png", slow);
    }
    ~DownloadTest() override {
        // Members are destroyed in reverse order, prefs before w. The pointer is dropped here so
        // that nothing run while the world is torn down can reach a store that is already gone.
        engine::PlayerPrefs::Use(nullptr);
        engine::DataFolder::Set({});
        fs::remove_all(folder);
    }

    struct Outcome {
        bool assigned = false, failed = false;
    };
    // Runs one download to its end and reports which callback came. If both flags are false,
    // neither came before StepUntil gave up.
    Outcome Fetch(const std::string& name, const std::string& path) {
        // Shared with the callbacks, so it stays valid for a routine that outlives this call.
        auto outcome = std::make_shared<Outcome>();
        host->StartRoutine(Utils::DownloadOrLoadTexture(
            name, server.url(path), [outcome](const std::string&) { outcome->assigned = true; },
            [outcome] { outcome->failed = true; }));
        w.StepUntil([&] { return outcome->assigned || outcome->failed; });
        return *outcome;
    }
    // Temporary files are listed too, so a download that leaves a partial file behind fails the
    // comparison. The order of a directory listing is not defined, so the tests compare at most
    // one name.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".png" || entry.path().extension() == ".tmp")
                names.push_back(entry.path().filename().string());
        return names;
    }

    farmtest::TestWorld w;
    TestHttpServer server;
    fs::path folder;
    // Belongs to the fixture and not to the FileManager, so a second manager in the same test
    // finds what the first one saved.
    engine::PrefsStore prefs;
    FileManager* files = nullptr;
    Host* host = nullptr;
};

TEST_F(DownloadTest, APictureIsDownloadedOnceAndThenComesFromTheCache) {
    const Outcome first = Fetch("Icon_1", "/ok.png");
    EXPECT_TRUE(first.assigned);
    EXPECT_EQ(Files(), std::vector<std::string>{"Icon_1.png"});
    EXPECT_EQ(files->GetFilesList(), std::vector<std::string>{"Icon_1"});
    std::shared_ptr<engine::Texture> texture;
    ASSERT_TRUE(files->TryLoadTexture("Icon_1", texture));
    EXPECT_EQ(texture->width(), 12);
    EXPECT_EQ(server.requestCount(), 1u);

    // The cached name is assigned at once, in the same step, without a request.
    bool assigned = false;
    host->StartRoutine(Utils::DownloadOrLoadTexture("Icon_1", server.url("/ok.png"),
                                                    [&](const std::string&) { assigned = true; }));
    EXPECT_TRUE(assigned);
    EXPECT_EQ(server.requestCount(), 1u);

    // The next run finds it on disk through the saved index.
    engine::Destroy(files->gameObject());
    // The old manager is gone after this step, so the new one starts with nothing but the files
    // and the saved index.
    w.Step();
    files = engine::GameObject::Create("FileManager")->AddComponent<FileManager>();
    w.Step();
    EXPECT_EQ(files->GetFilesList(), std::vector<std::string>{"Icon_1"});
    EXPECT_TRUE(Fetch("Icon_1", "/ok.png").assigned);
    // Still the single request of the first fetch, counted over both managers.
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(DownloadTest, AFailedDownloadStoresNothingAndSaysSo) {
    const struct {
        const char* path;
        const char* logged;
    } cases[] = {
        {"/missing.png", "404"},
        {"/broken.png", "500"},
        {"/text.png", "neither a PNG nor a JPEG"},
        {"/huge.png", "DownloadTexture: error["},
        {"/to-file.png", "DownloadTexture: error["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        w.logs().Clear();
        // Every case uses the same name. If one failure left an entry in the cache, the next fetch
        // would be served from it and report success. The log was cleared above for a similar
        // reason: the line found must belong to this case.
        const Outcome outcome = Fetch("Pic", c.path);
        EXPECT_TRUE(outcome.failed);
        EXPECT_FALSE(outcome.assigned);
        EXPECT_TRUE(w.logs().Contains(engine::LogLevel::Error, c.logged));
        EXPECT_TRUE(Files().empty());
        EXPECT_TRUE(files->GetFilesList().empty());
    }
}

TEST_F(DownloadTest, ASlowAnswerIsWaitedFor) {
    EXPECT_TRUE(Fetch("Slow", "/slow.png").assigned);
    EXPECT_EQ(Files(), std::vector<std::string>{"Slow.png"});
}

TEST_F(DownloadTest, ANameThatIsNoFileNameIsRefusedBeforeAnyRequest) {
    // Joined to the folder, this name would lead two levels up: from /tmp/farm-downloads-7 to
    // /outside.png, the place checked below. The request count of 0 shows that the name is judged
    // before the server is asked.
    const Outcome outcome = Fetch("../../outside", "/ok.png");
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_FALSE(fs::exists(folder.parent_path().parent_path() / "outside.png"));
}

TEST_F(DownloadTest, ARoutineThatEndsTakesItsRequestWithIt) {
    server.Route("/hang.png", TestHttpServer::Reply::Hang());
    bool called = false;
    host->StartRoutine(Utils::DownloadOrLoadTexture(
        "Hung", server.url("/hang.png"), [&](const std::string&) { called = true; }, [&] { called = true; }));
    // Waits until the server holds the request, so the routine is surely in the middle of its
    // download when its host is destroyed.
    w.StepUntil([&] { return server.requestCount() == 1; });
    EXPECT_EQ(engine::HttpClient::current()->inFlightCount(), 1u);
    engine::Destroy(host->gameObject());
    w.Step(2);
    EXPECT_EQ(engine::HttpClient::current()->inFlightCount(), 0u);
    // Neither callback may run, not even the one for failure, since the objects they refer to
    // could be gone by then.
    EXPECT_FALSE(called);
    // Lets go of the request the server still holds before the fixture destroys the server.
    server.ReleaseHungRequests();
}

}  // namespace
