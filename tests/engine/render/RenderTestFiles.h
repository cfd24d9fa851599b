/*
 * Gives the render tests their files: fixtures from the source tree, and scratch files in the
 * framework's temporary folder. Scratch paths hold the suite and test name, which keeps tests from
 * overwriting each other's files, so they can only be made while a test is running.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine::testing {

// The environment variable, when set, takes precedence over the source folder compiled in.
inline std::string FixturePath(std::string_view name) {
    const char* source = std::getenv("FARM_SOURCE_DIR");
    const std::filesystem::path root = source ? source : FARM_RENDER_TEST_SOURCE_DIR;
    return (root / "tests/engine/render/fixtures" / name).string();
}

// A fresh path in the test's scratch folder.
inline std::string ScratchPath(std::string_view name) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / "farm_render" / test->test_suite_name() / test->name();
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

inline std::string WriteScratchFile(std::string_view name, std::string_view content) {
    const std::string path = ScratchPath(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace engine::testing
