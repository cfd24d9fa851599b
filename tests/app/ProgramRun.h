/*
 * Starts the farm binary from a test through the shell, with a scratch folder for its data, output
 * and trace. A test calls Run with --trace pointing at trace.jsonl in that folder, then Trace to
 * parse it and Of to pick one kind of event.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/services/Json.h"

namespace fs = std::filesystem;

// Runs the built program headless and reads what it left behind.
class ProgramRun : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* binary = std::getenv("FARM_BINARY_DIR");
        ASSERT_NE(binary, nullptr);
        program = fs::path(binary) / "src" / "app" / "farm";
        // The process id keeps test processes that run side by side apart.
        folder = fs::temp_directory_path() / ("farm-run-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Returns the raw status of std::system, not the exit code: values other than 0 need WIFEXITED
    // and WEXITSTATUS. Each run overwrites out.txt, while the data folder stays for the next run
    // in the same test.
    int Run(const std::string& arguments) {
        const std::string command = program.string() + " " + arguments + " --data-dir " +
                                    (folder / "data").string() + " > " + (folder / "out.txt").string() +
                                    " 2>&1";
        return std::system(command.c_str());
    }
    std::vector<engine::Json> Trace() const {
        std::vector<engine::Json> events;
        std::ifstream in(folder / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            // Lines that do not parse are dropped.
            if (auto event = engine::Json::Parse(line)) events.push_back(*event);
        }
        return events;
    }
    static std::vector<engine::Json> Of(const std::vector<engine::Json>& events, const std::string& ev) {
        std::vector<engine::Json> out;
        for (const auto& e : events) {
            if (e["ev"].AsString("") == ev) out.push_back(e);
        }
        return out;
    }

    fs::path program;
    fs::path folder;
};
