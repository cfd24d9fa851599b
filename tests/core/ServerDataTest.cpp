// The maker's shared data: the built-in document and its general pictures from a real server.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "MoreGamesFixture.h"
#include "core/RiloServerDataManager.h"
#include "core/ServerImage.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAssetLoader.h"

namespace moregames {
namespace {

using engine::LogLevel;
using RiloCore::RiloServerDataManager;
using RiloCore::ServerImage;

// Runs the manager on the app's real assets or on a document of the test's own. A test first
// prepares the server's replies and the document, then calls Start, which leaves the manager in
// data.
class ServerData : public MoreGamesFixture {
  protected:
    void SetUp() override {
        const char* source = std::getenv("FARM_SOURCE_DIR");
        // A path cannot be built from a null pointer. A fatal failure in SetUp also keeps the test
        // body from running.
        ASSERT_NE(source, nullptr);
        engine::RegisterTextAssetLoader();
        engine::Resources::Mount(fs::path(source) / "assets");
    }
    void TearDown() override {
        // Resources outlive a single test, so a document set by UseDocument is taken back here and
        // does not reach the next one.
        engine::Resources::Add<engine::TextAsset>(RiloServerDataManager::DEFAULT_PORTFOLIO, nullptr);
    }

    // Can be called again after data's object was destroyed, to play a second run of the app. The
    // FileManager is made only if there is none yet, and the Step lets the manager start before it
    // is returned.
    RiloServerDataManager* Start() {
        if (!RiloCore::FileManager::instance())
            engine::GameObject::Create("FileManager")->AddComponent<RiloCore::FileManager>();
        data = engine::GameObject::Create("ServerData")->AddComponent<RiloServerDataManager>();
        w.Step();
        return data;
    }
    // Has to come before Start, because it replaces the document under the path from which the
    // manager reads its built-in one.
    void UseDocument(const Json& document) {
        engine::Resources::Add<engine::TextAsset>(
            RiloServerDataManager::DEFAULT_PORTFOLIO,
            std::make_shared<engine::TextAsset>(engine::TextAsset{"default_portfolio", document.Dump()}));
    }

    // Not owned: the world destroys the object, and the pointer is stale from then until the next
    // Start.
    RiloServerDataManager* data = nullptr;
};

TEST_F(ServerData, TheBuiltInDocumentsPicturesComeFromTheStorageAndThenFromTheCache) {
    ServePicture("/general/general_logo.png");
    ServePicture("/general/general_stars.png");
    Start();
    ASSERT_NE(data->GetCommon(), nullptr);
    ASSERT_NE(data->GetSettings(), nullptr);
    // The downloads need real time, so the test steps until both pictures have arrived instead of
    // counting frames.
    ASSERT_TRUE(w.StepUntil([&] { return data->CachedServerImages().size() == 2; }));
    const ServerImage& stars = data->CachedServerImages().at("general_stars");
    EXPECT_EQ(stars.Url(), "https://storage.littleacorn.example/general/general_stars.png");
    EXPECT_EQ(stars.Size(), (ServerImage::Pixels{512, 256}));
    EXPECT_EQ(stars.Priority(), 2);
    EXPECT_EQ(stars.Timestamp(), 1766620800);
    EXPECT_FLOAT_EQ(stars.ImageRatio(), 2.0f);
    // One request for each picture, with no repeats.
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(w.logs().Count(LogLevel::Error), 0u);

    // The next run, without a network: everything from the cache at once.
    engine::Destroy(data->gameObject());
    w.Step();
    RiloCore::ServerHost::SetOverride("http://127.0.0.1:9");
    Start();
    // Start has already run one frame, which makes three in all for the two pictures.
    w.Step(2);
    EXPECT_EQ(data->CachedServerImages().size(), 2u) << "one a frame";
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(ServerData, NeverMoreThanFourPicturesAreInFlightAndABadNameIsRefused) {
    Json document = Json::Object();
    Json& general = document["common"]["images"]["general"];
    for (int i = 0; i < 7; ++i) {
        const std::string path = "/general/p" + std::to_string(i) + ".png";
        // The delay makes the downloads overlap; without it each might finish before the next
        // begins, and the limit would not be put to the test.
        ServePicture(path, std::chrono::milliseconds(120));
        general["Pic" + std::to_string(i)] = Json::Object({{"url", server.url(path)}, {"size", "(4,4)"}});
    }
    // The address is a good one, so only the name can be the reason for the refusal. As a file
    // name it would lead out of its folder.
    general["../../x"] = Json::Object({{"url", server.url("/general/p0.png")}});
    general["NotAnEntry"] = Json::Array();
    UseDocument(document);
    Start();
    ASSERT_TRUE(w.StepUntil([&] { return data->CachedServerImages().size() == 7; }));
    EXPECT_LE(maxInFlight.load(), 4);
    EXPECT_GE(maxInFlight.load(), 3) << "they do go in parallel";
    // The refused name and the entry that is an array instead of an object; the seven good
    // pictures add nothing.
    EXPECT_EQ(data->DownloadFailCount(), 2);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "refused the picture name [../../x]"));
    EXPECT_FALSE(fs::exists(folder / "x.png"));
    // The test's document has no settings part, and nothing is filled in from the app's own one.
    EXPECT_EQ(data->GetSettings(), nullptr);
}

TEST_F(ServerData, ANewerDocumentFromTheStorageReplacesTheBuiltInOne) {
    // The new document has settings but no common part. That GetCommon turns null shows that the
    // old document is replaced as a whole and not merged.
    server.Route("/RiloPortfolioV2.json", TestHttpServer::Reply::Text(R"({"settings": {"v": 2}})"));
    Start();
    data->StartRoutine(data->DownloadRiloPortfolioPlist());
    ASSERT_TRUE(w.StepUntil([&] { return data->GetCommon() == nullptr; }));
    EXPECT_EQ((*data->GetSettings())["v"], Json(2));
}

TEST(ServerImageTest, EachTextConvertsOrGivesANeutralValue) {
    using Limits = std::numeric_limits<int>;
    // A text must be a number from its first character to its last, so " 4" gives 0 everywhere and
    // "1.5" gives 0 as an integer. Integers out of range stop at the nearest limit: 99999999999
    // becomes the largest int as a priority but fits the timestamp unchanged. A ratio that is too
    // large or not a number becomes 0.
    const struct {
        const char* text;
        int priority;
        int64_t timestamp;
        float ratio;
    } numbers[] = {
        {"7", 7, 7, 7.0f},
        {"-3", -3, -3, -3.0f},
        {"1.5", 0, 0, 1.5f},
        {"99999999999", Limits::max(), 99999999999, 99999999999.0f},
        {"-99999999999", Limits::min(), -99999999999, -99999999999.0f},
        {"99999999999999999999", Limits::max(), std::numeric_limits<int64_t>::max(), 1e20f},
        {"1e999", 0, 0, 0.0f},
        {"nan", 0, 0, 0.0f},
        {"", 0, 0, 0.0f},
        {" 4", 0, 0, 0.0f},
    };
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ServerImage::ParsePriority(c.text), c.priority);
        EXPECT_EQ(ServerImage::ParseTimestamp(c.text), c.timestamp);
        EXPECT_FLOAT_EQ(ServerImage::ParseImageRatio(c.text), c.ratio);
    }
    EXPECT_EQ(ServerImage::ParseSize("(640,480)"), (ServerImage::Pixels{640, 480}));
    EXPECT_EQ(ServerImage::ParseSize("[1,2]"), (ServerImage::Pixels{1, 2})) << "any brackets";
    // A size needs two complete numbers and nothing after the bracket. Unlike a priority, a number
    // too large for an int is refused and not limited, so a caller gets either a real size or
    // none.
    for (const char* bad : {"", "()", "(640)", "(640,)", "(a,480)", "(640,480)x", "(99999999999,1)"})
        EXPECT_FALSE(ServerImage::ParseSize(bad).has_value()) << bad;
}

}  // namespace
}  // namespace moregames
