// Runs every fuzz target briefly in the normal test run: over its seeds, then over a few thousand
// seeded mutations of them, so that a reader that crashes or breaks an invariant fails here too.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CloudFuzzTargets.h"

namespace {

using Target = bool (*)(const uint8_t*, size_t);

std::vector<std::string> Seeds(const std::string& name) {
    std::vector<std::string> seeds;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(FARM_FUZZ_SEEDS) / name)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        seeds.push_back(bytes.str());
    }
    return seeds;
}

// Flips, drops, repeats and inserts bytes, some of them JSON's own.
std::string Mutate(std::string input, std::mt19937& random) {
    static const std::string tokens = "{}[]\":,.0123456789-+eE\\ untrfalsBADVERSION=_/";
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i) {
        const size_t at = input.empty() ? 0 : random() % (input.size() + 1);
        switch (random() % 4) {
            case 0:
                if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1u << (random() % 8)));
                break;
            case 1:
                input.erase(at, random() % 8);
                break;
            case 2:
                input.insert(at, input.substr(at, random() % 16));
                break;
            default:
                input.insert(at, 1, tokens[random() % tokens.size()]);
                break;
        }
    }
    return input;
}

void RunBriefly(const std::string& name, Target target) {
    const auto seeds = Seeds(name);
    ASSERT_FALSE(seeds.empty()) << name;
    auto run = [&](const std::string& input) {
        EXPECT_TRUE(target(reinterpret_cast<const uint8_t*>(input.data()), input.size()))
            << name << ": " << input;
    };
    for (const auto& seed : seeds) run(seed);
    std::mt19937 random(15);
    for (int i = 0; i < 3000; ++i) run(Mutate(seeds[random() % seeds.size()], random));
}

TEST(FuzzBriefly, CloudResponse) {
    RunBriefly("cloud_response", farmfuzz::CloudResponse);
}
TEST(FuzzBriefly, AnalyticsResponse) {
    RunBriefly("analytics_response", farmfuzz::AnalyticsResponse);
}
TEST(FuzzBriefly, JwtDecode) {
    RunBriefly("jwt_decode", farmfuzz::JwtDecode);
}
TEST(FuzzBriefly, Base64Url) {
    RunBriefly("base64url", farmfuzz::Base64Url);
}

}  // namespace
