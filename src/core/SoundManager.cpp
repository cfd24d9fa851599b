/*
 * Plays clips by short name on numbered channels, each channel being an AudioSource on this object
 * that is made when first needed. AddSoundsFromPath fills the table from name to path, FindClip
 * turns a name into a clip, in the chosen language where there is one, and Play starts it. Sound
 * events choose a variant for each of their collections and end in Play as well. Loops on
 * background channels are remembered apart from their sources, so that they can start again when
 * the parents switch music back on.
 */
#include "core/SoundManager.h"

#include <cctype>

#include "core/LocalizationManager.h"
#include "core/ParentSettings.h"
#include "core/Utils.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/services/JsonRecord.h"
#include "engine/services/Log.h"
#include "engine/services/Trace.h"

namespace RiloCore {

namespace {

// Volumes and pitches in the trace as written (0.7, not 0.699999988).
engine::Json TraceNumber(float value) {
    return engine::Json(engine::json_record::FloatToDouble(value));
}

// The folder of the chosen language's voice lines.
std::string VoiceLanguage() {
    // Without a localization manager the code is empty, and FindClip goes straight to the plain
    // clip.
    const auto* localization = LocalizationManager::instance();
    return localization ? localization->languageCode() : std::string();
}

std::string ParentFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A folder named by a two-letter language code holds that language's voice lines.
bool InLanguageFolder(const std::string& path) {
    const std::string folder = ParentFolder(path);
    // For "sounds/en/hello" the folder is "sounds/en" and the name "en". With no slash, rfind
    // gives npos, and npos + 1 wraps to 0, so the whole text is taken.
    const std::string name = folder.substr(folder.rfind('/') + 1);
    // The casts matter because islower is undefined for negative char values.
    return name.size() == 2 && std::islower(static_cast<unsigned char>(name[0])) &&
           std::islower(static_cast<unsigned char>(name[1]));
}

}  // namespace

void SoundManager::InstanceAwake() {
    // A source already on the object becomes channel 0 instead of a second one being added for it.
    if (auto* own = GetComponent<engine::AudioSource>()) audioSources[0] = own;
    _settingsToken = ParentSettings::changed().Add([this] { OnSettingsChanged(); });
}

void SoundManager::OnSettingsChanged() {
    // Channels that are no longer audible are silenced first. This stops the source itself and not
    // through Stop(channel), which would also forget the loop that has to come back later.
    for (const auto& [channel, source] : audioSources) {
        if (!source || !source->isPlaying() || ParentSettings::IsAudible(channel)) continue;
        source->Stop();
        engine::Trace::Emit("sound_stop", engine::Json::Object({{"channel", channel}}));
    }
    if (!ParentSettings::MusicOn()) return;
    // Play writes to _backgroundLoops while it is being walked here. That is sound only because
    // the key already exists and loop is true, so the entry is overwritten in place and none is
    // added or erased.
    for (const auto& [channel, loop] : _backgroundLoops) {
        const engine::AudioSource* source = ChannelSource(channel);
        if (!source || !source->isPlaying()) Play(loop.clipName, loop.volume, loop.pitch, channel, true);
    }
}

void SoundManager::Start() {
    // The order decides between equal names: a game sound read second replaces the framework sound
    // of that name.
    AddSoundsFromPath(FRAMEWORK_SOUNDS);
    AddSoundsFromPath(GAME_SOUNDS);
}

void SoundManager::OnDestroy() {
    // The token is set in InstanceAwake, which a copy never runs, so a copy has no listener to
    // remove.
    if (_settingsToken) ParentSettings::changed().Remove(_settingsToken);
    // The manager goes only when the app ends; its channel sources go with it.
    _applicationIsQuitting = true;
}

// IsPlaying and Stop ask this first, so that late calls during shutdown neither touch the sources
// nor log a missing channel.
bool SoundManager::IsQuitting() const {
    return _applicationIsQuitting || engine::Application::isQuitting();
}

void SoundManager::Play(const std::string& clipName, float volume, float pitch, int channel, bool loop) {
    // Noted before the audibility check, so that a loop requested while music is off starts once
    // it is switched on. A sound played once on such a channel ends the memory of its loop.
    if (ParentSettings::IsBackgroundChannel(channel)) {
        if (loop)
            _backgroundLoops[channel] = {clipName, volume, pitch};
        else
            _backgroundLoops.erase(channel);
    }
    // Switched off by a parent: not played, so not heard and not traced; the channel is there all the
    // same, for whoever stops it later.
    if (!ParentSettings::IsAudible(channel)) {
        if (!ChannelSource(channel)) MakeChannel(channel);
        return;
    }
    const auto [clip, file] = FindClip(clipName);
    // FindClip has logged the reason. The channel is not touched, so whatever it was playing goes
    // on.
    if (!clip) return;
    engine::AudioSource* source = ChannelSource(channel);
    if (!source) source = MakeChannel(channel);
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    if (loop) {
        source->SetClip(clip);
        source->Play();
    } else {
        // Heard at the source volume times the scale, both being `volume`.
        source->PlayOneShot(clip, volume);
    }
    engine::Trace::Emit("sound", engine::Json::Object({{"clip", clipName},
                                                       {"file", file},
                                                       {"channel", channel},
                                                       {"volume", TraceNumber(volume)},
                                                       {"pitch", TraceNumber(pitch)},
                                                       {"loop", loop}}));
}

void SoundManager::PlayDelayed(const std::string& clipName, double delay, float volume, float pitch,
                               int channel, bool loop) {
    // The arguments are captured by value, as the caller's string may be gone when the timer
    // fires. Audibility, clip and language are all judged at that time, not when the delay begins.
    Utils::SetTimer(this, delay, [this, clipName, volume, pitch, channel, loop] {
        Play(clipName, volume, pitch, channel, loop);
    });
}

void SoundManager::PlayEvent(const std::string& eventName, int channel, float overrideVolume,
                             float overridePitch) {
    const auto event = soundsEvents.find(eventName);
    if (event == soundsEvents.end()) {
        engine::Log::Error("The eventName [" + eventName + "] was not found!");
        return;
    }
    engine::Trace::Emit("sound_event", engine::Json::Object({{"name", eventName}, {"channel", channel}}));
    const int collections = static_cast<int>(event->second.simultaneousConfigs.size());
    // All collections of the event start together on the same channel, each with a variant of its
    // own.
    for (int i = 0; i < collections; ++i)
        PlayConfingEvent(eventName, i, channel, overrideVolume, overridePitch);
}

void SoundManager::PlayConfingEvent(const std::string& eventName, int configIndex, int channel,
                                    float overrideVolume, float overridePitch) {
    const auto event = soundsEvents.find(eventName);
    if (event == soundsEvents.end()) {
        engine::Log::Error("The eventName [" + eventName + "] was not found!");
        return;
    }
    const auto& collections = event->second.simultaneousConfigs;
    if (configIndex < 0 || configIndex >= static_cast<int>(collections.size())) {
        engine::Log::Error("The configIndex [" + std::to_string(configIndex) +
                           "] is out of range for eventName [" + eventName + "]");
        return;
    }
    const auto& variants = collections[configIndex].stepConfigs;
    // Also keeps the remainder by count below from dividing by zero.
    if (variants.empty()) {
        engine::Log::Error("configs list is empty for eventName [" + eventName + "]");
        return;
    }
    const int count = static_cast<int>(variants.size());
    // Each collection of an event has its own place in the rotation, under a key such as "jump_1"
    // for collection 1 of "jump".
    const auto [stored, isNew] =
        soundEventIndexes.try_emplace(eventName + "_" + std::to_string(configIndex), 0);
    // Only the first play is random; after that the variants follow in order.
    if (isNew) stored->second = engine::Random::Range(0, count);
    // An event replaced by a shorter one keeps its stored index: wrap it into the new range.
    const int index = stored->second % count;
    // What is stored is the next variant to play. With 3 variants and a start at 2 the plays are
    // 2, 0, 1, 2. A stored 4 left from a longer event plays 1 and stores 2.
    stored->second = (index + 1) % count;

    const AudioConfig& variant = variants[index];
    // An override of 0 or less means the variant's own value, so an event can't be muted by
    // passing 0. Events never loop, and one played on a background channel therefore makes Play
    // forget that channel's loop.
    Play(variant.audioClipId, overrideVolume > 0 ? overrideVolume : variant.volume,
         overridePitch > 0 ? overridePitch : variant.pitch, channel, false);
}

float SoundManager::GetSoundLength(const std::string& clipName) const {
    // Goes through FindClip, so the length is that of the clip in the current language, and an
    // unknown name is logged and gives 0. Pitch is not taken into account.
    const auto clip = FindClip(clipName).clip;
    return clip ? static_cast<float>(clip->length()) : 0.0f;
}

bool SoundManager::IsPlaying(int channel) const {
    if (IsQuitting()) return false;
    const engine::AudioSource* source = ChannelSource(channel);
    return source && source->isPlaying();
}

void SoundManager::Stop(int channel) {
    if (IsQuitting()) return;
    engine::AudioSource* source = ChannelSource(channel);
    if (!source) {
        engine::Log::Error("The channel [" + std::to_string(channel) + "] does not exist!");
        return;
    }
    if (source->isPlaying()) source->Stop();
    // Forgotten even if nothing was playing; otherwise the next settings change with music on
    // would start the loop again.
    _backgroundLoops.erase(channel);
    engine::Trace::Emit("sound_stop", engine::Json::Object({{"channel", channel}}));
}

void SoundManager::AddAudioEvents(const Name_AudioEvent& events) {
    // An event of the same name is replaced whole, while its places in soundEventIndexes stay.
    for (const auto& [name, event] : events) soundsEvents.insert_or_assign(name, event);
}

void SoundManager::AddSoundsFromPath(const std::string& path) {
    for (const std::string& file : engine::Resources::PathsUnder(path)) {
        // The last part of the path is the clip's name. Voice files are left out because
        // "sounds/en/hello" and "sounds/hello" share the name "hello", and the voice file could
        // take the plain one's place; FindClip builds the voice path itself.
        if (!InLanguageFolder(file)) clipPaths[file.substr(file.rfind('/') + 1)] = file;
    }
}

SoundManager::FoundClip SoundManager::FindClip(const std::string& clipName) const {
    const auto found = clipPaths.find(clipName);
    if (found == clipPaths.end()) {
        engine::Log::Error("The clipName [" + clipName + "] was not found!");
        return {};
    }
    const std::string& path = found->second;
    // Looked up at every play, so that a change of language is heard at the next line.
    if (const std::string language = VoiceLanguage(); !language.empty()) {
        // For the path "sounds/hello" and the language "de" this is "sounds/de/hello". If nothing
        // loads from there, the plain path below is used.
        const std::string spoken = ParentFolder(path) + "/" + language + "/" + clipName;
        if (auto clip = engine::Resources::Load<engine::AudioClip>(spoken)) return {std::move(clip), spoken};
    }
    auto clip = engine::Resources::Load<engine::AudioClip>(path);
    if (!clip) engine::Log::Error("The clipName [" + clipName + "] could not be loaded from " + path + "!");
    return {std::move(clip), path};
}

engine::AudioSource* SoundManager::ChannelSource(int channel) const {
    // Uses find and not the index operator, so that asking about a channel does not create an
    // empty entry for it.
    const auto found = audioSources.find(channel);
    return found == audioSources.end() ? nullptr : found->second.get();
}

// Call it only when ChannelSource gives null: it overwrites the channel's entry, and a source
// already there would stay on the object with no channel leading to it.
engine::AudioSource* SoundManager::MakeChannel(int channel) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    audioSources[channel] = source;
    return source;
}

}  // namespace RiloCore
