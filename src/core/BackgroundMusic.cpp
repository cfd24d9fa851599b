/*
 * Keeps a table of music by scene name and looks in it each time a scene loads. InstanceAwake
 * finds or adds the audio source and subscribes to the load event; OnSceneLoaded then does the
 * switching.
 */
#include "core/BackgroundMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/JsonRecord.h"
#include "engine/services/Trace.h"

namespace RiloCore {

void BackgroundMusic::AddAudio(const Name_Audio& musics) {
    // A scene given again replaces its earlier entry. Music already playing is not touched; the
    // new entry counts from the scene's next load.
    for (const auto& [scene, music] : musics) bgMusics.insert_or_assign(scene, music);
}

void BackgroundMusic::InstanceAwake() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) {
        audioSource = gameObject()->AddComponent<engine::AudioSource>();
        audioSource->SetLoop(true);
    }
    sceneLoadedToken_ = engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene* scene, engine::LoadSceneMode) { OnSceneLoaded(*scene); });
}

void BackgroundMusic::OnDestroy() {
    // The handler holds this object's pointer, so it has to be removed before the object goes. The
    // token is empty if InstanceAwake never ran.
    if (sceneLoadedToken_) engine::SceneManager::sceneLoaded().Remove(*sceneLoadedToken_);
}

void BackgroundMusic::OnSceneLoaded(const engine::Scene& scene) {
    const auto entry = bgMusics.find(scene.name());
    if (entry == bgMusics.end() || !entry->second.audioClip || !audioSource) return;
    const BackgroundMusicConfig& music = entry->second;
    // Only the clip is compared: a scene that shares it but asks for another volume or pitch keeps
    // the current ones.
    if (music.audioClip == audioSource->clip()) return;
    audioSource->SetClip(music.audioClip);
    audioSource->SetVolume(music.volume);
    audioSource->SetPitch(music.pitch);
    audioSource->Play();
    engine::Trace::Emit("music",
                        engine::Json::Object({{"clip", music.audioClip->name()},
                                              {"scene", scene.name()},
                                              {"volume", engine::json_record::FloatToDouble(music.volume)},
                                              {"pitch", engine::json_record::FloatToDouble(music.pitch)}}));
}

}  // namespace RiloCore
