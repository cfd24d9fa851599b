/*
 * Opens web links and installed applications by spawning desktop helper programs and later
 * collecting their exit statuses. OpenUrl and LaunchDesktopEntry check their input, find a helper
 * and go through Start, which records the child's process id in running_. RunPhase polls those ids
 * without blocking and drops the finished ones, so it has to keep being called or ended children
 * stay as zombies. In a dry run valid requests still succeed and are traced, but running_ gains
 * nothing.
 */
#include "engine/platform/DesktopLauncher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/core/World.h"
#include "engine/services/Json.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

extern char** environ;

namespace engine {

namespace {

bool HasWebScheme(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0;
}

bool IsApplicationId(const std::string& package) {
    // A slash cannot pass, so the id stays a single file name inside the folder it is appended to.
    return !package.empty() && package.size() <= 255 && package.front() != '.' &&
           std::all_of(package.begin(), package.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

std::vector<std::string> DataFolders() {
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The user's folder goes first so that its entries win over system ones. A variable that is
    // set but empty counts as unset.
    if (dataHome && *dataHome)
        folders.emplace_back(dataHome);
    else if (home && *home)
        folders.push_back(std::string(home) + "/.local/share");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream rest(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(rest, folder, ':');) {
        if (!folder.empty()) folders.push_back(folder);
    }
    return folders;
}

}  // namespace

DesktopLauncher& DesktopLauncher::Install(World& world) {
    if (auto* existing = world.GetSystem<DesktopLauncher>()) return *existing;
    return static_cast<DesktopLauncher&>(
        world.AddSystem(std::make_unique<DesktopLauncher>(), {FramePhase::FrameEnd}));
}

DesktopLauncher* DesktopLauncher::current() {
    return World::exists() ? World::current().GetSystem<DesktopLauncher>() : nullptr;
}

std::string DesktopLauncher::FindProgram(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty PATH element, as in "/bin::/usr/bin", traditionally means the current
        // directory; here it is skipped.
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool DesktopLauncher::OpenUrl(const std::string& url) {
    if (!HasWebScheme(url)) return false;
    bool opened = dryRun_;
    if (!opened) {
        // Start looks its first argument up again, but a found path holds a slash, so it is only
        // checked for being executable. gio is tried only when xdg-open is missing, not when it
        // fails to start.
        if (const std::string opener = FindProgram("xdg-open"); !opener.empty())
            opened = Start({opener, url});
        else if (const std::string gio = FindProgram("gio"); !gio.empty())
            opened = Start({gio, "open", url});
        else
            Log::Error("OpenUrl: no desktop opener (xdg-open or gio) was found");
    }
    if (opened) Trace::Emit("open_url", Json::Object({{"url", url}}));
    return opened;
}

bool DesktopLauncher::Start(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    if (dryRun_) return true;
    const std::string program = FindProgram(arguments.front());
    if (program.empty()) {
        Log::Error("Start: the program [" + arguments.front() + "] was not found");
        return false;
    }
    std::vector<char*> argv;
    // argv only borrows the strings, which outlive the spawn call, and has to end with a null
    // pointer.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, hence no errno here. argv[0] stays the name the
    // caller gave, while the resolved path picks the file.
    if (const int error = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
        error != 0) {
        Log::Error("Start: cannot start [" + program + "]: " + std::strerror(error));
        return false;
    }
    running_.push_back(pid);
    return true;
}

std::string DesktopLauncher::FindDesktopEntry(const std::string& package) {
    if (!IsApplicationId(package)) return {};
    for (const std::string& folder : DataFolders()) {
        const std::string entry = folder + "/applications/" + package + ".desktop";
        if (::access(entry.c_str(), R_OK) == 0) return entry;
    }
    return {};
}

bool DesktopLauncher::LaunchDesktopEntry(const std::string& package) {
    const std::string entry = FindDesktopEntry(package);
    // True means gio was started, not that the application opened. A dry run still needs an
    // existing entry.
    if (entry.empty() || !Start({"gio", "launch", entry})) return false;
    Trace::Emit("app_launch", Json::Object({{"package", package}}));
    return true;
}

void DesktopLauncher::RunPhase(FramePhase) {
    if (!running_.empty()) Reap();
}

void DesktopLauncher::Reap() {
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        // A result of 0 means the child is still running, so its id stays for the next poll. A
        // child killed by a signal is dropped without a log line.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == 0) return false;
        if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            Log::Info("Start: a desktop program ended with status " + std::to_string(WEXITSTATUS(status)));
        // Gone either way: ended now, or not ours to wait for (ECHILD).
        return true;
    });
}

}  // namespace engine
