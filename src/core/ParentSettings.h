#pragma once

#include <optional>

#include "engine/core/Event.h"

namespace RiloCore {

// The parents' switches, remembered in the preferences: kiosk mode (the child cannot leave the
// game or its full screen without the parental gate), music, and sound effects (voices count as
// effects). The command line may decide kiosk mode for its run without changing what is remembered.
class ParentSettings {
  public:
    static constexpr const char* KIOSK_KEY = "farm_kiosk_mode";
    static constexpr const char* MUSIC_KEY = "farm_music_on";
    static constexpr const char* EFFECTS_KEY = "farm_sound_effects_on";
    // The channels of the music and of the ambience beneath it; every other channel is an effect.
    static constexpr int MUSIC_CHANNEL = 100;
    static constexpr int AMBIENT_CHANNEL = 101;

    ParentSettings() = delete;

    static bool KioskMode();
    // Remembered; switching it on goes full screen at once.
    static void SetKioskMode(bool on);
    // The command line's choice for this run; none to follow the remembered one.
    static void SetKioskForThisRun(std::optional<bool> on);

    static bool MusicOn();
    static void SetMusicOn(bool on);
    static bool EffectsOn();
    static void SetEffectsOn(bool on);
    // Whether a sound on the channel may be heard now.
    static bool IsAudible(int channel);
    static bool IsBackgroundChannel(int channel) {
        return channel == MUSIC_CHANNEL || channel == AMBIENT_CHANNEL;
    }

    // Raised after any switch changed.
    static engine::Event<>& changed();
};

}  // namespace RiloCore
