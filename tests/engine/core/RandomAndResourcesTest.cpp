/*
 * Covers four separate services: random ranges, the clock, the resource store and locale parsing.
 * A TestWorld is set up before random numbers, time or resources are used through their static
 * functions. The resource tests build a small folder tree on disk, register a text loader and
 * mount the folder, then load by path without the file extension. A counter in the loader shows
 * when the store answers from its cache.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "TestWorld.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

using namespace engine;
using farmtest::TestWorld;

namespace {

TEST(RandomSourceTest, IntegerRangeExcludesTheUpperBoundAndCoversTheRest) {
    TestWorld w;
    std::set<int> seen;
    // With four possible values, 2000 draws make it practically certain that each one turns up.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomSourceTest, FloatRangeStaysInsideAndSeedsRepeat) {
    TestWorld w;
    Random::InitState(42);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) {
        const float v = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        // Unlike the integer range, the float range may reach its upper bound.
        ASSERT_LE(v, 2.5f);
        first.push_back(v);
    }
    // The same seed must replay the same 50 values in order; a different seed must differ at the
    // first.
    Random::InitState(42);
    for (float expected : first) EXPECT_EQ(Random::Range(-1.5f, 2.5f), expected);
    Random::InitState(43);
    EXPECT_NE(Random::Range(-1.5f, 2.5f), first[0]);
}

TEST(Clock, FixedStepAdvancesScaledAndUnscaledTime) {
    TestWorld w;
    w.Step(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    // Scale zero freezes time() at 1.0 while the unscaled clock runs through the next 60 steps to
    // 2.0.
    Time::SetTimeScale(0);
    w.Step(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-9);
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0, 1e-9);
}

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        root = std::filesystem::temp_directory_path() / ("farm-res-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Sound" / "Deep");
        Write(root / "Sound" / "Pop.txt", "pop");
        Write(root / "Sound" / "Deep" / "Moo.txt", "moo");
        Write(root / "Sound" / "Broken.txt", "");
        Resources::AddLoader<TextAsset>(
            {".txt"}, [this](const std::filesystem::path& file, const std::string& path) {
                ++loads;
                std::ifstream in(file);
                std::string text((std::istreambuf_iterator<char>(in)), {});
                // An empty file counts as a failed load, which lets Broken.txt stand for an asset
                // that exists but cannot be read.
                return text.empty() ? nullptr : std::make_shared<TextAsset>(TextAsset{path, text});
            });
        Resources::Mount(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    static void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

    TestWorld w;
    std::filesystem::path root;
    int loads = 0;
};

TEST_F(ResourcesTest, LoadsByPathOnceAndCachesFailuresToo) {
    auto pop = Resources::Load<TextAsset>("Sound/Pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->text, "pop");
    EXPECT_EQ(Resources::Load<TextAsset>("Sound/Pop"), pop);
    EXPECT_EQ(Resources::Load<TextAsset>("Sound/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Sound/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Sound/Missing"), nullptr);
    // One call for Pop and one for Broken, whose failure is remembered. Missing has no file, so
    // the loader is never called for it.
    EXPECT_EQ(loads, 2);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderAndItsSubfoldersInPathOrder) {
    // Has no file behind it, yet must be sorted in among the mounted ones: Added, Deep/Moo, Pop.
    // Broken is left out.
    Resources::Add<TextAsset>("Sound/Added", std::make_shared<TextAsset>(TextAsset{"Sound/Added", "added"}));
    std::vector<std::string> texts;
    for (const auto& asset : Resources::LoadAll<TextAsset>("Sound")) texts.push_back(asset->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"added", "moo", "pop"}));
    // A folder has to match by its whole name; the start of a name finds nothing.
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Soun").empty());
}

TEST_F(ResourcesTest, AMissingFolderIsLogged) {
    Resources::Mount(root / "nope");
    EXPECT_TRUE(w.logs().Contains(LogLevel::Error, "can't be read"));
}

}  // namespace

#include "engine/core/Device.h"

namespace {

TEST(DeviceLocale, ParsesLanguageAndRegionFromLocaleNames) {
    struct Case {
        const char* locale;
        const char* language;
        const char* region;
    };
    // A part after a dot or an at sign is dropped, and either an underscore or a hyphen separates
    // the region. The C locale and names that are not letters give two empty strings.
    const Case cases[] = {{"he_IL.UTF-8", "he", "IL"},
                          {"pt-BR", "pt", "BR"},
                          {"de_DE@euro", "de", "DE"},
                          {"fr", "fr", ""},
                          {"C", "", ""},
                          {"C.UTF-8", "", ""},
                          {"", "", ""},
                          {"en_US.ISO-8859-1", "en", "US"},
                          {"12_34", "", ""}};
    for (const Case& c : cases) {
        std::string language, region;
        engine::Device::ParseLocale(c.locale, language, region);
        EXPECT_EQ(language, c.language) << c.locale;
        EXPECT_EQ(region, c.region) << c.locale;
    }
}

}  // namespace
