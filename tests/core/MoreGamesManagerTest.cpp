// The more-games catalogue against a real server on this machine.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "MoreGamesFixture.h"
#include "core/MoreGamesCatalogue.h"
#include "core/PortfolioParse.h"
#include "core/Utils.h"

namespace moregames {
namespace {

using engine::LogLevel;
using RiloCore::MoreGamesCatalogue;
using RiloCore::PortfolioParse;

class MoreGames : public MoreGamesFixture {};

// One catalogue holds a game for each reason to be left out, next to three good ones. The manager
// still becomes ready although two pictures cannot be had.
TEST_F(MoreGames, KeepsTheOfferedGamesWithBothPicturesButNotThisApp) {
    ServePictures();
    server.Route("/pics/missing.png", TestHttpServer::Reply::Text("no", 404));
    const std::vector<TestGame> games = {
        {7, 0.25},
        {THIS_GAME, 0.9},
        {20, 0.5},
        {30, 0.75},
        {40, 0.6, "/pics/icon.png", ""},  // no banner in the catalogue
        {50, 0.6, "/pics/icon.png", "/pics/missing.png"},
        {60, 0.99},  // in the catalogue, not in the bundle
        {70, 0.4},   // without a package
    };
    // The bundle list has faults of its own: 7 comes twice, "x" is no number, and 99 has no entry
    // among the games. Game 60 is missing from it on purpose.
    Json document = Catalogue(games, {"7", "7", "x", "12", "20", "30", "40", "50", "70", "99"}, server.url());
    // A bad key among the games is logged as Info, while a bad id in the bundle list is an Error.
    document["common"]["games"]["abc"] = Json::Object();
    // Blanked here because Catalogue replaces an empty package in a TestGame with the default
    // name.
    document["common"]["games"]["70"]["bundleID"] = "";
    ServeCatalogue(document);
    StartManager();
    ASSERT_TRUE(w.StepUntil([&] { return manager->IsReady(); }));

    EXPECT_EQ(ListedIds(), (std::vector<int>{30, 20, 7})) << "by priority, highest first";
    EXPECT_EQ(manager->GetActivePromoGameWithID(THIS_GAME), nullptr);
    EXPECT_EQ(manager->GetActivePromoGameWithID(50), nullptr);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Duplicated gameId[7]"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "Failed to parse stringGameId[x]"));
    EXPECT_TRUE(w.logs().Contains(LogLevel::Info, "Failed to parse gameId[abc]"));
    EXPECT_EQ(manager->DownloadFailCount(), 2) << "the missing banner and the 404";

    const RiloCore::GameParams* game = manager->GetActivePromoGameWithID(30);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameTitle, "Game 30");
    EXPECT_EQ(game->androidPackgeName, Package(30));
    // The sort key is the priority times a thousand: 0.75 gives 750.
    EXPECT_EQ(game->sort, 750);
    EXPECT_FALSE(game->isInstalled);
    // The cached file is named by the hash of the whole address, query included. Games that share
    // a picture path therefore get separate files.
    const std::string iconUrl = server.url("/pics/icon.png?game=30");
    EXPECT_EQ(game->IconTextureName, RiloCore::Utils::CalculateMD5Hash(iconUrl));
    EXPECT_TRUE(fs::exists(folder / "data" / (game->IconTextureName + ".png")));
    EXPECT_NE(game->GetBannerSprite(), nullptr);

    // This app's pictures were fetched all the same; a game left out of the bundle was not.
    int ownPictures = 0;
    // The request for the catalogue itself has no "game" parameter, so count() is asked before
    // at(), which would throw.
    for (const auto& request : server.requests()) {
        EXPECT_NE(request.params.count("game") ? request.params.at("game") : "", "60");
        ownPictures += request.params.count("game") && request.params.at("game") == "12";
    }
    // One icon and one banner for game 12, although it never shows up in the list.
    EXPECT_EQ(ownPictures, 2);
}

TEST_F(MoreGames, ThePackageForTheStoreComesFirstAndAnOddPriorityIsClamped) {
    ServePictures();
    Json document = Catalogue({{20, 0.5}, {30, 1e30}, {40, -1e30}}, {"20", "30", "40"}, server.url());
    // Game 20 now has three packages: the general one, Android's and Amazon's. The default store
    // of the settings takes Android's.
    document["common"]["games"]["20"]["platforms"]["Android"]["bundleID"] = "com.littleacorn.pond";
    document["common"]["games"]["20"]["platforms"]["Amazon"]["bundleID"] = "com.littleacorn.pond.amazon";
    document["common"]["games"]["40"]["platforms"]["Android"]["bundleID"] = "";
    // Replaces the -1e30 above with a string. It sorts as 0, which puts game 40 behind game 20
    // with its 500.
    document["common"]["games"]["40"]["priority"] = "nan";
    ServeCatalogue(document);
    StartManager();
    ASSERT_TRUE(w.StepUntil([&] { return manager->IsReady(); }));
    EXPECT_EQ(manager->GetActivePromoGameWithID(20)->androidPackgeName, "com.littleacorn.pond");
    EXPECT_EQ(manager->GetActivePromoGameWithID(40)->androidPackgeName, Package(40))
        << "an empty one falls back";
    // 1e30 times a thousand is far outside 32 bits, so the key stops at the largest value and game
    // 30 still comes first.
    EXPECT_EQ(manager->GetActivePromoGameWithID(30)->sort, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(manager->GetActivePromoGameWithID(40)->sort, 0);
    EXPECT_EQ(ListedIds(), (std::vector<int>{30, 20, 40}));
}

TEST_F(MoreGames, AnInstalledGameMovesBehindTheOthersAndIsLaunchedItself) {
    ServePictures();
    ServeCatalogue({{20, 0.5}, {30, 0.75}});
    // The desktop entry has to exist before the manager starts for the first list to count game 20
    // as installed.
    Install(20);
    StartManager();
    ASSERT_TRUE(w.StepUntil([&] { return manager->IsReady(); }));
    // Priority alone would give this order too. The swap below is what proves that being installed
    // outweighs priority.
    EXPECT_EQ(ListedIds(), (std::vector<int>{30, 20}));
    EXPECT_TRUE(manager->IsGameInstalled(20));
    EXPECT_FALSE(manager->IsGameInstalled(99));
    EXPECT_EQ(manager->GetInstalledGamesCount(), 1);

    // The 0.75 game is installed while the app is away: it moves behind the other.
    Install(30);
    fs::remove(folder / "xdg" / "applications" / (Package(20) + ".desktop"));
    // The installed state is read again on the return, so both changes made on disk show up
    // together, with no restart of the manager.
    ReturnToApp();
    EXPECT_EQ(ListedIds(), (std::vector<int>{20, 30}));
    EXPECT_TRUE(manager->IsGameInstalled(30));
    EXPECT_FALSE(manager->IsGameInstalled(20));

    // The gate is asked for, yet an installed game is launched at once and no store page is
    // opened. The launcher is in dry run, so the launch is only a trace event.
    manager->OpenGame(30, true);
    const auto launched = w.trace().Filter("app_launch");
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0]["package"], Json(Package(30)));
    EXPECT_TRUE(w.trace().Filter("open_url").empty());

    // Not installed, without the gate: its store page at once, the web link on a desktop.
    manager->OpenGame(20, false);
    const auto opened = w.trace().Filter("open_url");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["url"], Json("https://play.google.com/store/apps/details?id=" + Package(20)));

    manager->OpenGame(99, false);
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "OpenGame: gameParams is null for gameId[99]"));
}

TEST_F(MoreGames, AFailedDocumentIsFetchedAgainOnTheReturnToTheApp) {
    ServePictures();
    const std::string text = Catalogue({{20}}, {"20"}, server.url()).Dump();
    std::atomic<int> asked{0};
    // Only the first request gets the 404. The counter is atomic because the handler answers
    // requests while the test reads it.
    server.Route(RiloCore::MoreGamesManager::PORTFOLIO_PATH, [&](const TestHttpServer::Request&) {
        return ++asked == 1 ? TestHttpServer::Reply::Text("gone", 404) : TestHttpServer::Reply::Text(text);
    });
    StartManager();
    // Waiting for IsReady would not work here, since a failed document leaves the manager not
    // ready. The test waits for the answer instead.
    StepUntilAnswered(1);
    EXPECT_FALSE(manager->IsReady());
    EXPECT_TRUE(manager->GetActivePromoGames().empty());
    EXPECT_TRUE(w.logs().Contains(LogLevel::Info, "404"));

    ReturnToApp();
    ASSERT_TRUE(w.StepUntil([&] { return manager->IsReady(); }));
    EXPECT_EQ(ListedIds(), std::vector<int>{20});
    // The failed request and the one retry make two.
    EXPECT_EQ(asked.load(), 2);

    // Focus notices count as returns too, once per return; the document is not fetched again.
    w.world().SendApplicationFocus(false);
    w.Step();
    w.world().SendApplicationFocus(true);
    w.Step(3);
    EXPECT_EQ(asked.load(), 2);
}

TEST_F(MoreGames, AFailedPictureIsRetriedOnTheReturnToTheApp) {
    ServePicture("/pics/icon.png");
    std::atomic<int> asked{0};
    // The first banner request fails with a 503 and later ones succeed, while the icon arrives the
    // first time.
    server.Route("/pics/banner.png", [&](const TestHttpServer::Request&) {
        if (++asked == 1) return TestHttpServer::Reply::Text("busy", 503);
        TestHttpServer::Reply reply;
        reply.body = PngBytes(8, 4);
        reply.contentType = "image/png";
        return reply;
    });
    ServeCatalogue(std::vector<TestGame>{{20}});
    StartManager();
    // Three requests: the document, the icon and the banner.
    StepUntilAnswered(3);
    EXPECT_FALSE(manager->IsReady());
    EXPECT_EQ(manager->DownloadFailCount(), 1);
    ReturnToApp();
    ASSERT_TRUE(w.StepUntil([&] { return manager->IsReady(); }));
    EXPECT_EQ(ListedIds(), std::vector<int>{20});
    // The first three requests plus the banner again. A retry asks only for what failed.
    EXPECT_EQ(server.requestCount(), 4u) << "the document and the cached icon are not fetched again";
}

TEST_F(MoreGames, NeverMoreThanFivePicturesAreInFlight) {
    // The delay keeps requests open long enough to overlap. Six games with two pictures each make
    // 12 downloads, which at five at a time need at least three rounds, or about 450 ms.
    ServePictures(std::chrono::milliseconds(150));
    ServeCatalogue({{1}, {2}, {3}, {4}, {5}, {6}});
    StartManager();
    ASSERT_TRUE(w.StepUntil([&] { return manager->IsReady(); }));
    EXPECT_EQ(manager->GetActivePromoGames().size(), 6u);
    EXPECT_LE(maxInFlight.load(), 5);
    // The peak depends on timing, so the lower bound only rules out downloads that go one after
    // another.
    EXPECT_GE(maxInFlight.load(), 3) << "the pictures do go in parallel";
}

TEST_F(MoreGames, ADocumentThatIsNoCatalogueLeavesItEmpty) {
    // Text that arrives but cannot be used is logged as an Error, while a refused or oversized
    // answer is only Info. The last body is valid JSON, so there it is the status that decides.
    const struct {
        const char* name;
        TestHttpServer::Reply reply;
        LogLevel level;
        const char* logged;
    } cases[] = {
        {"garbage", TestHttpServer::Reply::Text("{\"common\": "), LogLevel::Error,
         "DownloadRiloPortfolioJson: "},
        {"a list", TestHttpServer::Reply::Text("[1, 2]"), LogLevel::Error, "root is array"},
        {"too long", TestHttpServer::Reply::Text(std::string(3u << 20, ' ')), LogLevel::Info, "longer than"},
        {"server error", TestHttpServer::Reply::Text("{}", 500), LogLevel::Info, "500"},
    };
    // The cases share one manager. The first starts it and each later one relies on a return to
    // the app fetching the document again, so a failure that blocked further tries would show in
    // the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Route(RiloCore::MoreGamesManager::PORTFOLIO_PATH, c.reply);
        // Requests add up over the cases, so each case waits for one more than there were before
        // it.
        const std::size_t before = server.requestCount();
        if (!manager)
            StartManager();
        else
            ReturnToApp();
        StepUntilAnswered(before + 1);
        // The worker may still be reading the text.
        EXPECT_TRUE(w.StepUntil([&] { return w.logs().Contains(c.level, c.logged); }));
        EXPECT_FALSE(manager->IsReady());
        // Cleared so that a later case cannot pass on a line logged by an earlier one.
        w.logs().Clear();
    }
}

TEST_F(MoreGames, AStoreWithoutABundleHasNoCatalogue) {
    ServePictures();
    ServeCatalogue(std::vector<TestGame>{{20}});
    // Must be set before StartManager, which hands the settings to the SettingsManager.
    settings.androidStore = RiloCore::GameSettings::AndroidStoreType::HUAWEIAppGallery;
    StartManager();
    EXPECT_TRUE(w.StepUntil(
        [&] { return w.logs().Contains(LogLevel::Error, "No case found for [HUAWEIAppGallery]"); }));
    ReturnToApp();
    w.Step(10);
    EXPECT_FALSE(manager->IsReady());
    // Unlike a failed download, a store with no bundle is final: the return to the app does not
    // ask for the document again.
    EXPECT_EQ(server.requestCount(), 1u) << "no picture, and no second try in this run";
}

TEST_F(MoreGames, TheManagerMayGoWhileTheDocumentIsBeingRead) {
    // A large document keeps the worker busy for a while after the answer has come.
    Json document = Catalogue({{20}}, {"20"}, server.url());
    Json& filler = document["settings"]["filler"];
    filler = Json::Array();
    for (int i = 0; i < 40000; ++i) filler.Push(Json::Object({{"n", i}}));
    ServeCatalogue(document);
    StartManager();
    // Once the answer is in, the text goes to the worker. The manager is destroyed right after
    // that, most likely in the middle of the parse.
    w.StepUntil(
        [&] { return server.requestCount() >= 1 && engine::HttpClient::current()->inFlightCount() == 0; });
    engine::Destroy(manager->gameObject());
    // Destruction is given two frames to take effect before instance() is checked.
    w.Step(2);
    EXPECT_EQ(RiloCore::MoreGamesManager::instance(), nullptr);
}

TEST(PortfolioParseTest, HandsOverAnObjectAndSaysWhyAnythingElseIsNone) {
    // There are three outcomes: an object is handed over, a JSON null gives no document but is
    // told apart by WasNull, and anything else gives no document and a reason.
    const struct {
        const char* text;
        bool document;
        bool isNull;
        const char* error;
    } cases[] = {
        {R"({"common": {}})", true, false, ""}, {"null", false, true, ""},
        {"[]", false, false, "root is array"},  {"\"text\"", false, false, "root is string"},
        {"{\"a\":", false, false, ""},          {"", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The worker starts in the constructor, so the results are read only after IsDone.
        PortfolioParse parse(c.text);
        while (!parse.IsDone()) std::this_thread::yield();
        const auto document = parse.TakeDocument();
        EXPECT_EQ(document.has_value(), c.document);
        EXPECT_EQ(parse.WasNull(), c.isNull);
        if (!c.document && !c.isNull) EXPECT_FALSE(parse.Error().empty());
        EXPECT_NE(parse.Error().find(c.error), std::string::npos) << parse.Error();
    }
    // Gone before its worker is done: it waits for it.
    std::string big = "[";
    for (int i = 0; i < 200000; ++i) big += "{\"n\":1},";
    // The closing 0 follows the last comma, which keeps the array valid JSON. At eight characters
    // an element the text is about 1.6 million characters long.
    big += "0]";
    // Each object is destroyed at the end of its own pass, right after its worker was started.
    for (int i = 0; i < 3; ++i) PortfolioParse gone(big);
}

TEST(MoreGamesCatalogueTest, SortKeysAreThePriorityTimesAThousandWithinRange) {
    // Fractions are cut towards zero: 0.0005 gives 0.5 and then 0, and -0.0015 gives -1.5 and then
    // -1, where rounding down would give -2. Range and NaN must be dealt with before the
    // conversion, because C++ leaves converting such a double to an integer undefined.
    const struct {
        double priority;
        int32_t sort;
    } cases[] = {
        {0.75, 750},
        {0.0005, 0},
        {-0.0015, -1},
        {1e12, std::numeric_limits<int32_t>::max()},
        {-1e12, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MoreGamesCatalogue::SortOf(c.priority), c.sort) << c.priority;
    EXPECT_EQ(MoreGamesCatalogue::ParseGameId("104"), 104);
    // The whole string has to be a number: a trailing space, a plus sign or an exponent spoils it.
    // The last one has only digits but exceeds the 32-bit maximum of 2147483647.
    for (const char* bad : {"", "x", "7 ", "+7", "1e3", "99999999999"})
        EXPECT_FALSE(MoreGamesCatalogue::ParseGameId(bad).has_value()) << bad;
}

}  // namespace
}  // namespace moregames
