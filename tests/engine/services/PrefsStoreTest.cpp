/*
 * Checks PrefsStore against real files in a temporary folder: what it loads, what it saves and
 * what it leaves behind when either fails. A save writes prefs.json.tmp and then renames it to
 * prefs.json, so the tests put leftovers, directories, size limits and permissions in the way of
 * those steps. They then compare the files, the dirty flag, the values in memory and the log. A
 * second store opened on the same folder shows what really reached the disk.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "TestTempDir.h"
#include "engine/services/Log.h"
#include "engine/services/PrefsStore.h"
#include "engine/services/Trace.h"

namespace engine {
namespace {

using engine::testing::ReadText;
using engine::testing::TempDir;
using engine::testing::WriteText;

// Looks at the folder itself, not below it. rfind with position 0 can match only at index 0, which
// makes it a starts-with test.
std::vector<std::filesystem::path> CorruptFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(PrefsStore::kCorruptPrefix, 0) == 0)
            found.push_back(entry.path());
    // directory_iterator gives entries in no specified order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

class PrefsStoreTest : public ::testing::Test {
  protected:
    TempDir dir_;
    LogCapture log_;  // every test checks what was logged; nothing reaches the console
    // This name and the one below have to match those PrefsStore uses, since tests plant files and
    // obstacles there.
    std::filesystem::path file() const { return dir_ / "prefs.json"; }
    std::filesystem::path temp() const { return dir_ / "prefs.json.tmp"; }

    // A saved file holding coins = 5 and name = "Ann".
    std::string SaveBaseline() {
        PrefsStore store(dir_.path());
        store.SetInt("coins", 5);
        store.SetString("name", "Ann");
        // EXPECT, because an ASSERT returns without a value and would not compile in a function
        // that returns a string.
        EXPECT_TRUE(store.Save());
        // The exact bytes, so that a test can later show that a failed save left the file
        // untouched.
        return ReadText(file());
    }
};

TEST_F(PrefsStoreTest, RoundTrip) {
    {
        PrefsStore store;
        // A folder without a prefs.json is a normal first start: Open succeeds and the store is
        // clean.
        EXPECT_TRUE(store.Open(dir_.path()));
        EXPECT_FALSE(store.IsDirty());
        store.SetInt("rilocore_app_launch", 3);
        store.SetString("rilocore_language", "ar");
        // Multi-byte UTF-8 in key and value, and quotes that have to be escaped in JSON.
        store.SetString("unicode \xE2\x98\x80", "\xF0\x9F\x90\x94 \"quoted\"");
        // The smallest 32-bit int. It is written as a subtraction because 2147483648 does not fit
        // an int, so negating it would give a wider type.
        store.SetInt("negative", -2147483647 - 1);
        EXPECT_TRUE(store.IsDirty());
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
        EXPECT_FALSE(std::filesystem::exists(temp()));
    }
    PrefsStore store(dir_.path());
    EXPECT_EQ(store.GetInt("rilocore_app_launch"), 3);
    EXPECT_EQ(store.GetString("rilocore_language"), "ar");
    EXPECT_EQ(store.GetString("unicode \xE2\x98\x80"), "\xF0\x9F\x90\x94 \"quoted\"");
    EXPECT_EQ(store.GetInt("negative"), -2147483647 - 1);
    // Keys come back in the order they were first set, not sorted: "unicode" stands before
    // "negative".
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"rilocore_app_launch", "rilocore_language",
                                                      "unicode \xE2\x98\x80", "negative"}));
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(log_.Count(), 0u);

    // The file is plain JSON: an object of integers and strings.
    auto json = Json::Parse(ReadText(file()));
    ASSERT_TRUE(json);
    EXPECT_TRUE((*json)["rilocore_app_launch"].IsInt());
    EXPECT_TRUE((*json)["rilocore_language"].IsString());
}

TEST_F(PrefsStoreTest, DefaultsAndKindMismatch) {
    PrefsStore store(dir_.path());
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "dflt"), "dflt");
    store.SetInt("number", 4);
    store.SetString("text", "4");
    // A value of the other kind counts as missing and is not converted: "text" holds "4", yet
    // GetInt returns the default -1.
    EXPECT_EQ(store.GetString("number", "no"), "no");
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_TRUE(store.HasKey("number"));
    EXPECT_TRUE(store.HasKey("text"));
    store.SetString("number", "now a string");  // a key changes kind when set again
    EXPECT_EQ(store.GetInt("number", -5), -5);
    EXPECT_EQ(store.GetString("number"), "now a string");
}

TEST_F(PrefsStoreTest, DeleteKeyDeleteAllAndDirty) {
    SaveBaseline();
    PrefsStore store(dir_.path());
    store.SetInt("coins", 5);  // same value: nothing to save
    EXPECT_FALSE(store.IsDirty());
    store.DeleteKey("nothing");
    EXPECT_FALSE(store.IsDirty());
    store.DeleteKey("coins");
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_TRUE(store.Save());
    // A fresh store reads the file, so this checks the disk and not the memory of the store above.
    EXPECT_EQ(PrefsStore(dir_.path()).Keys(), std::vector<std::string>{"name"});
    store.DeleteAll();
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(PrefsStore(dir_.path()).Keys().empty());
    EXPECT_TRUE(store.Save());  // nothing to do
}

TEST_F(PrefsStoreTest, EverySetIsTraced) {
    TraceCapture trace;
    PrefsStore store(dir_.path());
    store.SetInt("coins", 5);
    store.SetInt("coins", 5);  // traced again, even unchanged
    store.SetString("lang", "en");
    const auto prefs = trace.Filter("pref");
    ASSERT_EQ(prefs.size(), 3u);
    // Compares the raw line, which also fixes the order of the fields and the number format; the
    // parsed checks below would not notice a change there.
    EXPECT_EQ(trace.lines()[0], R"({"t":0.0,"frame":0,"ev":"pref","key":"coins","value":5})");
    EXPECT_TRUE(prefs[1]["value"].IsInt());
    EXPECT_EQ(prefs[2]["key"].AsString(), "lang");
    EXPECT_TRUE(prefs[2]["value"].IsString());
    EXPECT_EQ(prefs[2]["value"].AsString(), "en");
}

TEST_F(PrefsStoreTest, CorruptFileIsLoggedKeptAsideAndTheStoreStartsEmpty) {
    const std::string garbage = "{\"coins\": 5, \"name\": \"An";  // cut short
    WriteText(file(), garbage);
    // Built empty and then opened, because the result of Open is what matters here and a
    // constructor cannot return one.
    PrefsStore store;
    EXPECT_FALSE(store.Open(dir_.path()));
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "is corrupt"));
    const auto aside = CorruptFiles(dir_.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), garbage);  // kept, byte for byte
    // The message names the file's new place, so that a user can find the old data.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, aside[0].string()));
    EXPECT_FALSE(std::filesystem::exists(file()));

    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(dir_.path()).GetInt("fresh"), 1);
    EXPECT_EQ(ReadText(aside[0]), garbage);  // still there after the new save
}

TEST_F(PrefsStoreTest, WrongShapesAreCorruptToo) {
    // The first four are valid JSON but not objects. The next six are objects with a value that is
    // neither a string nor a 32-bit integer; 4294967296 is 2 to the power 32, above the largest
    // int, 2147483647. The last two hold no JSON value at all.
    const char* shapes[] = {"[1, 2]",
                            "\"text\"",
                            "42",
                            "null",
                            "{\"a\": 1.5}",
                            "{\"a\": {\"b\": 1}}",
                            "{\"a\": [1]}",
                            "{\"a\": true}",
                            "{\"a\": null}",
                            "{\"a\": 4294967296}",
                            "",
                            "   "};
    // Folder and log are shared by all rounds, so the errors and the files set aside add up to 12
    // each. Had two of them got the same name, fewer would be left.
    for (const char* shape : shapes) {
        WriteText(file(), shape);
        PrefsStore store;
        EXPECT_FALSE(store.Open(dir_.path())) << shape;
        EXPECT_TRUE(store.Keys().empty()) << shape;
    }
    const std::size_t count = sizeof shapes / sizeof shapes[0];
    EXPECT_EQ(log_.Count(LogLevel::Error), count);
    // Each kept under its own name, even within the same second.
    EXPECT_EQ(CorruptFiles(dir_.path()).size(), count);
}

TEST_F(PrefsStoreTest, DirectoryInPlaceOfTheFileIsMovedAside) {
    std::filesystem::create_directory(file());
    // With something inside, the directory can neither be replaced by a rename nor removed as an
    // empty one; it has to be moved as a whole.
    WriteText(file() / "inside", "x");
    PrefsStore store;
    EXPECT_FALSE(store.Open(dir_.path()));
    EXPECT_EQ(CorruptFiles(dir_.path()).size(), 1u);
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(dir_.path()).GetInt("a"), 1);
}

TEST_F(PrefsStoreTest, CrashBeforeTheRenameKeepsThePreviousData) {
    const std::string before = SaveBaseline();
    // A save that died half-way through writing its temporary file.
    WriteText(temp(), "{\n  \"coins\": 9");
    PrefsStore store;
    // A leftover temporary file is no failure: Open returns true and logs only a warning.
    EXPECT_TRUE(store.Open(dir_.path()));
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_FALSE(std::filesystem::exists(temp()));  // the leftover is removed
    EXPECT_EQ(ReadText(file()), before);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "interrupted save"));
}

TEST_F(PrefsStoreTest, CrashWithACompleteTemporaryFileStillKeepsThePreviousData) {
    SaveBaseline();
    // The temporary file was complete and flushed but not renamed yet: the save never happened.
    WriteText(temp(), "{\"coins\": 1000}");
    PrefsStore store(dir_.path());
    // 5 and not 1000, although the temporary file would parse: only the rename makes new data
    // count.
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_FALSE(std::filesystem::exists(temp()));
}

TEST_F(PrefsStoreTest, CrashOnTheFirstSaveStartsEmpty) {
    WriteText(temp(), "{\"coins\": ");  // no prefs.json yet
    PrefsStore store;
    // With no prefs.json to protect, this is the same as a first start, so Open still succeeds.
    EXPECT_TRUE(store.Open(dir_.path()));
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(std::filesystem::exists(temp()));
}

TEST_F(PrefsStoreTest, ProcessKilledAtAnyPointLeavesAWholeFile) {
    SaveBaseline();
    // A child saves in a loop and is killed at an arbitrary moment: the file must load whole, with
    // either the old data or one of the new values.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        PrefsStore store(dir_.path());
        // The loop has no exit on purpose: the child ends only by SIGKILL. If it returned, it
        // would run the rest of the test and the fixture's cleanup on the parent's folder.
        for (int i = 0;; ++i) {
            store.SetInt("coins", 100 + i);
            // The length runs from 1000 to 5999, so the file's size keeps changing and a mix of
            // old and new content would not parse.
            store.SetString("padding", std::string(static_cast<std::size_t>(1000 + i % 5000), 'x'));
            store.Save();
        }
    }
    ::usleep(50 * 1000);
    ::kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone; otherwise it could still be saving while the store
    // below reads the folder.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    PrefsStore store;
    EXPECT_TRUE(store.Open(dir_.path()));
    // 5 if the child died before its first rename, otherwise 100 or more. The name survives either
    // way, since the child loaded it and wrote it back.
    EXPECT_GE(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetString("name"), "Ann");
    // Only errors are ruled out: a kill in the middle of a write may leave a temporary file, which
    // gives a warning. What the child logged stayed in its own memory.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0u);
    EXPECT_TRUE(CorruptFiles(dir_.path()).empty());
}

TEST_F(PrefsStoreTest, WriteFailureKeepsThePreviousFileAndTheDataInMemory) {
    const std::string before = SaveBaseline();
    // Opened before the directory is put in the way, so that only Save runs into it.
    PrefsStore store(dir_.path());
    store.SetInt("coins", 6);
    // A directory where the temporary file goes: creating it fails, even for root.
    std::filesystem::create_directory(temp());
    // Keeps the directory from being removed as an empty one.
    WriteText(temp() / "blocker", "x");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_EQ(ReadText(file()), before);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "PlayerPrefs: cannot save"));
    // Once the way is clear, the next save succeeds.
    std::filesystem::remove_all(temp());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(PrefsStore(dir_.path()).GetInt("coins"), 6);
}

TEST_F(PrefsStoreTest, FullDiskKeepsThePreviousFile) {
    const std::string before = SaveBaseline();
    PrefsStore store(dir_.path());
    // Larger than the 1024-byte limit set below, so the write has to fail.
    store.SetString("big", std::string(4096, 'b'));
    // A file size limit makes write() fail with EFBIG, as a full disk fails with ENOSPC.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Crossing the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // write() returns an error instead.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered; with the hard limit unchanged, the old value can be restored
    // without privileges.
    small.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit is lifted, since the limit covers the whole
    // process, including test output that goes to a file.
    const bool saved = store.Save();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(ReadText(file()), before);
    EXPECT_FALSE(std::filesystem::exists(temp()));  // the partial temporary file is cleaned up
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot write"));
    // The same store tries again: it stayed dirty, so the 4096 characters are still there to be
    // written.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(dir_.path()).GetString("big").size(), 4096u);
}

TEST_F(PrefsStoreTest, RenameFailureKeepsThePreviousData) {
    // Opened while the folder is still empty; a directory found by Open would be moved aside and
    // the rename would not fail.
    PrefsStore store(dir_.path());
    store.SetInt("coins", 1);
    // A non-empty directory in place of the file: the rename over it fails.
    std::filesystem::create_directory(file());
    WriteText(file() / "keep", "precious");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(ReadText(file() / "keep"), "precious");
    // The temporary file was already written when the rename failed, so Save has to remove it.
    EXPECT_FALSE(std::filesystem::exists(temp()));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot rename"));
}

TEST_F(PrefsStoreTest, AFailingSaveIsLoggedOnceUntilASaveWorks) {
    // Counts only the summary line, so other messages about the same failure do not matter.
    const auto cannotSave = [this] {
        std::size_t n = 0;
        for (const auto& line : log_.lines())
            n += line.text.find("PlayerPrefs: cannot save") != std::string::npos;
        return n;
    };
    // A regular file where a parent folder is needed: the folder for the prefs cannot be created.
    WriteText(dir_ / "plain", "x");
    PrefsStore store(dir_ / "plain" / "prefs");
    // Five failed saves, one message: a game that saves in every frame would otherwise flood the
    // log. The store still holds the last value, 4.
    for (int frame = 0; frame < 5; ++frame) {
        store.SetInt("coins", frame);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(cannotSave(), 1u);
    EXPECT_EQ(store.GetInt("coins"), 4);

    std::filesystem::remove(dir_ / "plain");
    // Creates the folders, writes the data and makes the next failure count as new: two more
    // failed saves raise the total from 1 to 2, not 3.
    EXPECT_TRUE(store.Save());
    // A new failure after a save that worked is news again.
    std::filesystem::create_directory(dir_ / "plain" / "prefs" / "prefs.json.tmp");
    WriteText(dir_ / "plain" / "prefs" / "prefs.json.tmp" / "keep", "x");
    store.SetInt("coins", 9);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(cannotSave(), 2u);
}

TEST_F(PrefsStoreTest, FolderUnderARegularFileFailsEvenForRoot) {
    // A path that leads through a regular file is an error for any user, while root gets past
    // missing permissions.
    WriteText(dir_ / "plain", "x");
    PrefsStore store;
    store.Open(dir_ / "plain" / "prefs");
    store.SetInt("coins", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("coins"), 2);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "PlayerPrefs: cannot save"));
}

TEST_F(PrefsStoreTest, ReadOnlyFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
    const std::string before = SaveBaseline();
    PrefsStore store(dir_.path());
    store.SetInt("coins", 7);
    // Without write permission on the folder no file in it can be created or renamed, but
    // prefs.json can still be read.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0555), 0);
    // Checked only after the permissions are back, so that a failed check cannot leave a folder
    // that cannot be cleaned up.
    const bool saved = store.Save();
    ::chmod(dir_.path().c_str(), 0755);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(ReadText(file()), before);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "PlayerPrefs: cannot save"));
}

TEST_F(PrefsStoreTest, CorruptFileThatCannotBeMovedIsNeverOverwritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores permissions";
    WriteText(file(), "not json");
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0555), 0);
    PrefsStore store;
    // The file can be read and found corrupt, but moving it needs write permission on the folder.
    EXPECT_FALSE(store.Open(dir_.path()));
    store.SetInt("coins", 1);
    // Saving now would replace the only copy of the corrupt file, so Save refuses as long as it
    // cannot be moved aside.
    EXPECT_FALSE(store.Save());
    ::chmod(dir_.path().c_str(), 0755);
    EXPECT_EQ(ReadText(file()), "not json");
    EXPECT_TRUE(store.Save());  // now it moves the corrupt file aside first
    EXPECT_EQ(CorruptFiles(dir_.path()).size(), 1u);
    EXPECT_EQ(ReadText(CorruptFiles(dir_.path())[0]), "not json");
}

TEST_F(PrefsStoreTest, MissingFolderIsCreatedOnSave) {
    // Two levels are missing, so Save has to create the whole path and not just the last folder.
    PrefsStore store(dir_ / "not" / "yet");
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PrefsStore(dir_ / "not" / "yet").GetInt("a"), 1);
}

TEST_F(PrefsStoreTest, StoreWithoutAFolderKeepsDataInMemory) {
    PrefsStore store;
    EXPECT_FALSE(store.HasFolder());
    EXPECT_TRUE(store.filePath().empty());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // Having no folder is a way of use and not a fault: Save returns false and the store stays
    // dirty, but nothing is logged.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(PrefsStoreTest, OpenReplacesWhatWasInMemory) {
    SaveBaseline();
    PrefsStore store;
    store.SetInt("scratch", 1);
    // Open replaces the contents and does not merge: "scratch", set but not saved, is gone
    // afterwards.
    store.Open(dir_.path());
    EXPECT_FALSE(store.HasKey("scratch"));
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.filePath(), file());
}

}  // namespace
}  // namespace engine
