/*
 * Runs DesktopLauncher against real child processes, with PATH narrowed to a temporary folder so
 * that only the programs a test puts there can be found. Each fake program writes its arguments,
 * one a line, to a file of its own. A test asks the launcher to open a link or an application,
 * steps the world until no child is running, then compares that file and the trace with what was
 * asked. Reading the file earlier could find it missing or half written. PATH belongs to the whole
 * process, so the fixture saves it and puts it back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "TestWorld.h"
#include "engine/platform/DesktopLauncher.h"

namespace fs = std::filesystem;
using engine::DesktopLauncher;
using engine::Json;

namespace {

// A desktop whose only programs are a fake opener and gio that write down what they were given.
class DesktopLauncherTest : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    DesktopLauncherTest()
        : folder(fs::temp_directory_path() / ("farm-desktop-" + std::to_string(::getpid()))),
          launcher(DesktopLauncher::Install(w.world())) {
        fs::create_directories(folder / "bin");
        const char* path = std::getenv("PATH");
        // Copied before setenv, which may change the memory getenv points at. A std::string cannot
        // be built from null, hence the check.
        savedPath = path ? path : "";
        ::setenv("PATH", (folder / "bin").c_str(), 1);
    }
    ~DesktopLauncherTest() override {
        ::setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(folder);
    }

    // The script needs nothing from PATH: /bin/sh is named in full, and the loop and printf run
    // inside the shell. The stream is a temporary that closes at the end of its statement, so the
    // script is complete and no longer open for writing when it is made executable and run.
    void AddProgram(const std::string& name) {
        const fs::path program = folder / "bin" / name;
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                               << (folder / (name + ".args")).string() << "'\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    std::string ArgumentsOf(const std::string& name) {
        // The program runs on its own: wait for it to end and be reaped.
        w.StepUntil([&] { return launcher.runningCount() == 0; });
        // Each run overwrites the file, so it holds the latest call only. A program that never ran
        // leaves no file, and the result is then an empty string.
        std::ifstream in(folder / (name + ".args"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Declared before launcher because members are built in declaration order and Install needs a
    // finished world.
    farmtest::TestWorld w;
    fs::path folder;
    std::string savedPath;
    DesktopLauncher& launcher;
};

TEST_F(DesktopLauncherTest, OnlyWebLinksAreOpenedAndEachOpenedLinkIsTraced) {
    AddProgram("xdg-open");
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/store/apps/details?id=com.littleacorn.farm", true},
        {"HTTP://example.org/", true},
        {"market://details?id=com.littleacorn.farm", false},
        {"amzn://apps/android?p=com.littleacorn.farm", false},
        {"appmarket://details?id=com.littleacorn.farm", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:/missing-slash", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each link, so the count below is 0 or 1 for this link and not a running
        // total.
        w.trace().Clear();
        EXPECT_EQ(launcher.OpenUrl(c.url), c.opened);
        const auto traced = w.trace().Filter("open_url");
        ASSERT_EQ(traced.size(), c.opened ? 1u : 0u);
        if (c.opened) {
            EXPECT_EQ(traced[0]["url"], Json(c.url));
            EXPECT_EQ(ArgumentsOf("xdg-open"), std::string(c.url) + "\n");
        }
    }
}

TEST_F(DesktopLauncherTest, ALinkIsOneArgumentAndNeverACommand) {
    AddProgram("xdg-open");
    // A shell would end the command at ; and &, and would expand ${IFS}, $(id) and the backquotes.
    // The link must come back unchanged on a single line, which shows it arrived as one whole
    // argument.
    const std::string url =
        "https://example.org/?a=1;touch${IFS}" + (folder / "pwned").string() + "&b=$(id)`id`";
    ASSERT_TRUE(launcher.OpenUrl(url));
    EXPECT_EQ(ArgumentsOf("xdg-open"), url + "\n");
    EXPECT_FALSE(fs::exists(folder / "pwned"));
}

TEST_F(DesktopLauncherTest, WithoutXdgOpenGioOpensTheLink) {
    AddProgram("gio");
    ASSERT_TRUE(launcher.OpenUrl("https://example.org/"));
    // gio takes a subcommand first, so two arguments are recorded where xdg-open gets one.
    EXPECT_EQ(ArgumentsOf("gio"), "open\nhttps://example.org/\n");
}

TEST_F(DesktopLauncherTest, WithoutAnOpenerNothingIsOpenedOrTraced) {
    // No program was added, so the bin folder is empty and the search for xdg-open and for gio
    // both fail.
    EXPECT_FALSE(launcher.OpenUrl("https://example.org/"));
    EXPECT_TRUE(w.trace().Filter("open_url").empty());
    EXPECT_TRUE(w.logs().Contains(engine::LogLevel::Error, "no desktop opener"));
    EXPECT_FALSE(launcher.Start({"no-such-program"}));
    EXPECT_TRUE(w.logs().Contains(engine::LogLevel::Error, "[no-such-program] was not found"));
}

TEST_F(DesktopLauncherTest, ADryRunOnlyTraces) {
    AddProgram("xdg-open");
    launcher.SetDryRun(true);
    EXPECT_TRUE(launcher.OpenUrl("https://example.org/"));
    EXPECT_TRUE(launcher.Start({"xdg-open", "x"}));
    EXPECT_EQ(w.trace().Filter("open_url").size(), 1u);
    // The opener does exist here, so the zero count and the absent arguments file come from the
    // dry run and not from a failed search.
    EXPECT_EQ(launcher.runningCount(), 0u);
    EXPECT_FALSE(fs::exists(folder / "xdg-open.args"));
    EXPECT_FALSE(launcher.OpenUrl("market://details?id=x"))
        << "a scheme the desktop cannot open fails even so";
}

// Entries are looked up in the data home first, then in each data folder in turn.
TEST_F(DesktopLauncherTest, AnApplicationIsFoundByItsDesktopEntryInTheDataFolders) {
    // barn has an entry in both folders, to show that home wins; pond has one only in shared, to
    // show that the search goes on past home and past the data folder that does not exist.
    const fs::path home = folder / "home", shared = folder / "shared";
    fs::create_directories(home / "applications");
    fs::create_directories(shared / "applications");
    std::ofstream(home / "applications" / "com.littleacorn.barn.desktop") << "[Desktop Entry]\n";
    std::ofstream(shared / "applications" / "com.littleacorn.barn.desktop") << "[Desktop Entry]\n";
    std::ofstream(shared / "applications" / "com.littleacorn.pond.desktop") << "[Desktop Entry]\n";
    // Lies where "../../evil" leads from either applications folder:
    // home/applications/../../evil.desktop is this file. The empty answer below therefore means
    // the name was refused, not that no file was there.
    std::ofstream(folder / "evil.desktop") << "[Desktop Entry]\n";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    ::setenv("XDG_DATA_DIRS", ("/nonexistent:" + shared.string()).c_str(), 1);
    const struct {
        const char* package;
        std::string entry;
    } cases[] = {
        {"com.littleacorn.barn", (home / "applications" / "com.littleacorn.barn.desktop").string()},
        {"com.littleacorn.pond", (shared / "applications" / "com.littleacorn.pond.desktop").string()},
        {"com.littleacorn.none", ""},
        {"../../evil", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        EXPECT_EQ(DesktopLauncher::FindDesktopEntry(c.package), c.entry);
    }

    AddProgram("gio");
    w.trace().Clear();
    // gio is available by now, so this fails for want of an entry, and a failed launch leaves no
    // trace.
    EXPECT_FALSE(launcher.LaunchDesktopEntry("com.littleacorn.none"));
    EXPECT_TRUE(w.trace().Filter("app_launch").empty());
    ASSERT_TRUE(launcher.LaunchDesktopEntry("com.littleacorn.pond"));
    // gio is handed the full path of the entry that was found, not the package name.
    EXPECT_EQ(ArgumentsOf("gio"), "launch\n" + cases[1].entry + "\n");
    const auto traced = w.trace().Filter("app_launch");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["package"], Json("com.littleacorn.pond"));
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_DATA_DIRS");
}

}  // namespace
