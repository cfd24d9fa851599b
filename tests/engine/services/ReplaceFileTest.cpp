/*
 * Checks that engine::ReplaceFileAtomically swaps a file's content as a whole: after success,
 * after a failure, and when the writing process is killed midway. The fixture gives each test an
 * empty folder, and Read fetches the raw bytes for comparison. The kill test forks a child that
 * rewrites one file without pause while the parent ends it at different moments.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/services/FileDescriptor.h"

namespace fs = std::filesystem;

namespace {

class ReplaceFile : public ::testing::Test {
  protected:
    // The process id keeps parallel runs apart; the removal clears what an earlier process with
    // the same id may have left.
    ReplaceFile() : folder(fs::temp_directory_path() / ("farm-replace-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~ReplaceFile() override { fs::remove_all(folder); }
    std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path folder;
};

TEST_F(ReplaceFile, TheFileHoldsExactlyTheNewBytesAndNoTemporaryIsLeft) {
    std::string error;
    const fs::path file = folder / "a.png";
    ASSERT_TRUE(engine::ReplaceFileAtomically(file, "old", error)) << error;
    ASSERT_TRUE(engine::ReplaceFileAtomically(file, std::string(100000, 'n'), error)) << error;
    EXPECT_EQ(Read(file), std::string(100000, 'n'));
    EXPECT_FALSE(fs::exists(folder / "a.png.tmp"));
}

TEST_F(ReplaceFile, AFailureKeepsTheOldFile) {
    std::string error;
    const fs::path file = folder / "b.png";
    ASSERT_TRUE(engine::ReplaceFileAtomically(file, "old", error));
    fs::create_directory(folder / "b.png.tmp");  // the temporary cannot be created
    EXPECT_FALSE(engine::ReplaceFileAtomically(file, "new", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read(file), "old");
}

// A writer killed at any moment leaves one whole version of the file, never a part.
TEST_F(ReplaceFile, AKilledWriterLeavesTheOldOrANewFileWhole) {
    const fs::path file = folder / "c.png";
    // The waits grow from 20 ms to 88 ms, so the kill lands at different points of the child's
    // loop.
    for (int round = 0; round < 5; ++round) {
        std::string error;
        ASSERT_TRUE(engine::ReplaceFileAtomically(file, std::string(300000, 'a'), error));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no exit, so the child cannot return into the test runner; only the kill
            // ends it.
            for (int i = 0;; ++i) {
                std::string ignored;
                // Each version is one repeated letter with a length tied to i: i = 8 gives 301000
                // bytes of 'j'. Mixed versions would show two letters, and most cuts an odd
                // length.
                engine::ReplaceFileAtomically(file, std::string(300000 + i % 7 * 1000, 'b' + i % 20),
                                              ignored);
            }
        }
        ::usleep(static_cast<useconds_t>(20000 + round * 17000));
        ::kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first guarantees that nothing writes while the file is read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string left = Read(file);
        SCOPED_TRACE(round);
        ASSERT_GE(left.size(), 300000u);
        EXPECT_EQ(left.find_first_not_of(left[0]), std::string::npos) << "a torn file";
        EXPECT_EQ((left.size() - 300000) % 1000, 0u);
    }
}

}  // namespace
