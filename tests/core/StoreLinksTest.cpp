/*
 * Checks the links to the Android stores: how they are built from the settings, which identifiers
 * are refused, and what is opened when a store link fails. The launcher runs dry, so opened links
 * appear as trace events instead of starting a browser. Tests that walk through several stores
 * make a fresh world per row, because a second settings manager in the same world would destroy
 * itself and leave the first store in force.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DesktopLauncher.h"

using engine::Json;
using RiloCore::GameSettings;
using RiloCore::SettingsManager;
using RiloCore::Utils;
using Store = GameSettings::AndroidStoreType;

namespace {

// A bare component, as a routine needs something to run on.
class Host : public engine::Component {};

// The game on one store, with a desktop that only traces what it would open.
class StoreLinks : public ::testing::Test {
  protected:
    // Call once per test, before using the links: the settings manager takes the store and
    // identifiers at creation. The step lets the new objects start, and clearing the logs
    // afterwards keeps start-up messages out of the checks.
    void UseStore(Store store, std::string package = "com.littleacorn.farm", std::string huaweiId = "1234") {
        GameSettings settings;
        settings.androidStore = store;
        settings.androidIdentifier = std::move(package);
        settings.huaweiStoreId = std::move(huaweiId);
        engine::GameObject::Create("Settings")->AddComponent<SettingsManager>(settings);
        engine::DesktopLauncher::Install(w.world()).SetDryRun(true);
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        w.Step();
        w.logs().Clear();
    }
    // Links in the order they were opened; a link that could not be opened does not appear.
    std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        for (const Json& e : w.trace().Filter("open_url")) urls.push_back(e["url"].AsString());
        return urls;
    }

    farmtest::TestWorld w;
    Host* host = nullptr;
};

// The Huawei row shows why two identifiers are needed: its app link uses the package name, but its
// web link uses the store id with a C in front, so 1234 becomes C1234. The other stores use the
// package name in both.
TEST_F(StoreLinks, EachStoreHasItsAppLinkAndWebLink) {
    const struct {
        Store store;
        const char* app;
        const char* web;
    } cases[] = {
        {Store::GooglePlay, "market://details?id=com.littleacorn.farm",
         "https://play.google.com/store/apps/details?id=com.littleacorn.farm"},
        {Store::AmazonAppStore, "amzn://apps/android?p=com.littleacorn.farm",
         "https://www.amazon.com/gp/mas/dl/android?p=com.littleacorn.farm"},
        {Store::HUAWEIAppGallery, "appmarket://details?id=com.littleacorn.farm",
         "https://appgallery.huawei.com/marketshare/app/C1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.app);
        farmtest::TestWorld fresh;
        GameSettings settings;
        settings.androidStore = c.store;
        engine::GameObject::Create("Settings")->AddComponent<SettingsManager>(settings);
        // Both identifiers are passed in, so only the choice of store comes from the settings.
        const auto [app, web] = Utils::GetStoreUrl("com.littleacorn.farm", "1234");
        EXPECT_EQ(app, c.app);
        EXPECT_EQ(web, c.web);
    }
}

// An identifier goes into the link as it is, so characters that could add a parameter, change the
// path or start another scheme are refused, as are an empty name and letters outside ASCII. A
// refusal gives two empty links and an error.
TEST_F(StoreLinks, OnlyPlainIdentifiersMakeLinks) {
    UseStore(Store::GooglePlay);
    for (const char* package :
         {"", "com.x&id=evil", "com.x/../y", "com x", "com.x?y", "javascript:alert(1)", "com.\xc3\xa9"}) {
        SCOPED_TRACE(package);
        w.logs().Clear();
        const auto [app, web] = Utils::GetStoreUrl(package);
        EXPECT_TRUE(app.empty() && web.empty());
        EXPECT_TRUE(w.logs().Contains(engine::LogLevel::Error, "GetStoreUrl: refused the identifier"));
    }
    // Underscores, capitals and digits remain allowed, so the rule is not too strict for real
    // package names.
    EXPECT_FALSE(Utils::GetStoreUrl("com.little_acorn.Farm2").first.empty());
}

// The desktop cannot open the store schemes, which makes every first link here fail. With a
// fallback link, that link is opened and the action is left alone; with an empty one, the action
// runs instead.
TEST_F(StoreLinks, TheDesktopOpensTheWebLinkWhenTheStoreLinkFails) {
    UseStore(Store::AmazonAppStore);
    bool fellBack = false;
    Utils::OpenSpecialUrlAndroid("amzn://apps/android?p=x", "https://example.org/x",
                                 [&] { fellBack = true; });
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://example.org/x"});
    EXPECT_FALSE(fellBack) << "the action is only for a call without a fallback link";

    Utils::OpenSpecialUrlAndroid("market://details?id=x", "", [&] { fellBack = true; });
    EXPECT_TRUE(fellBack);

    // Here the fallback uses a store scheme too, so both links fail.
    Utils::OpenSpecialUrlAndroid("market://details?id=x", "appmarket://details?id=x");
    EXPECT_TRUE(
        w.logs().Contains(engine::LogLevel::Error, "OpenSpecialUrlAndroid: cannot open [appmarket://"))
        << "a failing fallback is reported, not thrown";
}

// Rating takes no arguments, so the store, the package name and the Huawei id must all come from
// the settings.
TEST_F(StoreLinks, RatingOpensTheStorePageOnEveryStore) {
    const struct {
        Store store;
        const char* web;
    } cases[] = {
        {Store::GooglePlay, "https://play.google.com/store/apps/details?id=com.littleacorn.farm"},
        {Store::AmazonAppStore, "https://www.amazon.com/gp/mas/dl/android?p=com.littleacorn.farm"},
        {Store::HUAWEIAppGallery, "https://appgallery.huawei.com/marketshare/app/C1234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.web);
        farmtest::TestWorld fresh;
        GameSettings settings;
        settings.androidStore = c.store;
        settings.androidIdentifier = "com.littleacorn.farm";
        settings.huaweiStoreId = "1234";
        engine::GameObject::Create("Settings")->AddComponent<SettingsManager>(settings);
        engine::DesktopLauncher::Install(fresh.world()).SetDryRun(true);
        auto* rater = engine::GameObject::Create("Host")->AddComponent<Host>();
        fresh.Step();
        fresh.logs().Clear();
        rater->StartRoutine(Utils::RateApp());
        // The step gives the routine its frame to open the page.
        fresh.Step();
        const auto opened = fresh.trace().Filter("open_url");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0]["url"], Json(c.web));
        // Ending on the web page is normal on a desktop and must not be logged as a problem.
        EXPECT_EQ(fresh.logs().Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(fresh.logs().Count(engine::LogLevel::Warning), 0u);
    }
}

}  // namespace
