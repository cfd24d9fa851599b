/*
 * Keeps on/off switches as 1 and 0 in the preferences, with a default for a key never written. The
 * setters share one helper, which writes and raises the changed event; kiosk mode also has an
 * in-memory choice that outranks the stored one while it is set.
 */
#include "core/ParentSettings.h"

#include "engine/core/Screen.h"
#include "engine/services/PlayerPrefs.h"

namespace RiloCore {

namespace {

std::optional<bool>& KioskForThisRun() {
    static std::optional<bool> choice;
    return choice;
}

bool Remembered(const char* key, bool fallback) {
    return engine::PlayerPrefs::GetInt(key, fallback ? 1 : 0) != 0;
}

void Remember(const char* key, bool on) {
    // The fallback is the opposite of the new value, so a key never stored counts as different:
    // the first SetMusicOn(true) reads false here, stores 1 and raises the event, although
    // MusicOn() was already true by default.
    if (Remembered(key, !on) == on) return;
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
    ParentSettings::changed().Invoke();
}

}  // namespace

engine::Event<>& ParentSettings::changed() {
    static engine::Event<> event;
    return event;
}

bool ParentSettings::KioskMode() {
    return KioskForThisRun().value_or(Remembered(KIOSK_KEY, false));
}

void ParentSettings::SetKioskMode(bool on) {
    // A parent's switch replaces what the command line chose for this run.
    KioskForThisRun().reset();
    // Comes after the reset because listeners may ask KioskMode(), which must already give the new
    // value.
    Remember(KIOSK_KEY, on);
    if (on) engine::Screen::SetFullScreen(true);
}

void ParentSettings::SetKioskForThisRun(std::optional<bool> on) {
    KioskForThisRun() = on;
}

bool ParentSettings::MusicOn() {
    return Remembered(MUSIC_KEY, true);
}

void ParentSettings::SetMusicOn(bool on) {
    Remember(MUSIC_KEY, on);
}

bool ParentSettings::EffectsOn() {
    return Remembered(EFFECTS_KEY, true);
}

void ParentSettings::SetEffectsOn(bool on) {
    Remember(EFFECTS_KEY, on);
}

bool ParentSettings::IsAudible(int channel) {
    return IsBackgroundChannel(channel) ? MusicOn() : EffectsOn();
}

}  // namespace RiloCore
