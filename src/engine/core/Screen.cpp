/*
 * Reads and writes the ScreenState of the current world, so a world must exist and each world has
 * its own values. The setters only store what they are given, without range checks, and do not
 * touch a window themselves.
 */
#include "engine/core/Screen.h"

#include "engine/core/World.h"

namespace engine {

namespace {
ScreenState& State() {
    return World::current().screen();
}
}  // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}
bool Screen::fullScreen() {
    return State().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}
int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

}  // namespace engine
