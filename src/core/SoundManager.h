#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/AudioSimultaneousConfigCollection.h"
#include "core/SingleInstance.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace RiloCore {

// Plays every effect of the app: clips by name on numbered channels, once or looping, and named
// sound events whose variants take turns. Channel 0 is the shared one-shot channel; the others
// are made on first use and live as long as the manager.
class SoundManager : public SingleInstance<SoundManager> {
  public:
    // The two resource folders whose clips are registered on the first frame.
    static constexpr const char* FRAMEWORK_SOUNDS = "RiloCore/Sound";
    static constexpr const char* GAME_SOUNDS = "Sound";

    // Looping play replaces what the channel plays; one-shots on a busy channel overlap.
    void Play(const std::string& clipName, float volume = 1.0f, float pitch = 1.0f, int channel = 0,
              bool loop = false);
    // The same Play after the delay, counted from the call.
    void PlayDelayed(const std::string& clipName, double delay, float volume = 1.0f, float pitch = 1.0f,
                     int channel = 0, bool loop = false);
    // A variant of every collection of the event, all at once. Overrides above 0 replace the
    // variants' own volume and pitch.
    void PlayEvent(const std::string& eventName, int channel = 0, float overrideVolume = 0.0f,
                   float overridePitch = 0.0f);
    // The next variant of one collection; the first call of each starts at a random one.
    void PlayConfingEvent(const std::string& eventName, int configIndex, int channel,
                          float overrideVolume = 0.0f, float overridePitch = 0.0f);
    // In seconds; 0 for an unknown clip.
    float GetSoundLength(const std::string& clipName) const;
    bool IsPlaying(int channel = 0) const;
    void Stop(int channel = 0);
    void AddAudioEvents(const Name_AudioEvent& events);
    // Registers every clip below the resource folder under its file's name, except those of folders
    // named by a two-letter language code ("Sound/he/johnny_Hello"): such a line stands in for the
    // clip of its name in the folder above while that language is chosen. A clip is decoded at its
    // first play (a short effect in well under a millisecond), so only what is played is held.
    void AddSoundsFromPath(const std::string& path);

  protected:
    void InstanceAwake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    struct FoundClip {
        std::shared_ptr<engine::AudioClip> clip;
        std::string path;
    };
    // The line in the current language where there is one, else the shared clip, read from its file
    // at the first ask; null and logged for an unknown name or a clip that cannot be read.
    FoundClip FindClip(const std::string& clipName) const;
    engine::AudioSource* ChannelSource(int channel) const;
    engine::AudioSource* MakeChannel(int channel);
    // After the app began to quit the channel sources may be gone already.
    bool IsQuitting() const;

    // The parents switched music or effects: what is silenced stops, the music wanted comes back.
    void OnSettingsChanged();

    std::map<int, engine::Ref<engine::AudioSource>> audioSources;
    std::map<std::string, std::string> clipPaths;
    Name_AudioEvent soundsEvents;
    // Next variant per event and collection, keyed "eventName_collectionIndex".
    std::map<std::string, int> soundEventIndexes;
    bool _applicationIsQuitting = false;
    struct Loop {
        std::string clipName;
        float volume, pitch;
    };
    // The loop each background channel should play, also while the music is off.
    std::map<int, Loop> _backgroundLoops;
    int _settingsToken = 0;
};

}  // namespace RiloCore
