#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class World;

// Hands links and programs to the desktop. A program is started directly with its arguments (never
// through a shell, so no character of a link can become a command) and reaped once it ends, at the
// end of a later frame. In a dry run (headless) nothing is started: the request is only traced.
class DesktopLauncher : public System {
  public:
    // The world's launcher, installed for the frame end unless it is there already.
    static DesktopLauncher& Install(World& world);
    // The current world's launcher, or null when none is installed.
    static DesktopLauncher* current();

    void SetDryRun(bool dryRun) { dryRun_ = dryRun; }
    bool dryRun() const { return dryRun_; }

    // Opens an http or https link with the desktop's opener (xdg-open, else gio open) and traces
    // {"ev":"open_url","url":..}. False, and nothing started or traced, for any other scheme (no
    // desktop program handles a phone store's scheme) or when the opener could not be started.
    bool OpenUrl(const std::string& url);
    // Starts a program found on PATH; false (logged) when it could not be started.
    bool Start(const std::vector<std::string>& arguments);

    // The desktop entry of an installed application: "<package>.desktop" in the "applications"
    // folder of the XDG data folders ($XDG_DATA_HOME or ~/.local/share first, then $XDG_DATA_DIRS
    // or /usr/local/share:/usr/share), the first one found. Empty when there is none, and for a
    // package that is not made of letters, digits, '.', '_' and '-' (it names a file).
    static std::string FindDesktopEntry(const std::string& package);
    // Launches the application through its desktop entry (`gio launch`) and traces
    // {"ev":"app_launch","package":..}; false when it has no entry or gio could not be started.
    bool LaunchDesktopEntry(const std::string& package);

    // Finds a program on PATH (or a path with a slash that is executable); empty when there is none.
    static std::string FindProgram(const std::string& name);
    std::size_t runningCount() const { return running_.size(); }

    void RunPhase(FramePhase phase) override;

  private:
    void Reap();

    bool dryRun_ = false;
    std::vector<pid_t> running_;
};

}  // namespace engine
