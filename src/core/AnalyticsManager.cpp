/*
 * Reports usage events to the cloud client and adjusts its own timing from the answers. A routine
 * waits until the cloud can be used, sends a session start and then starts the alive loop, while
 * scene loads arrive through a subscription. The public senders pass through SendEvent, most of
 * them by way of SendEventWithSource, which adds where the event came from. Answers return to
 * OnAnswer, which can silence an event type or change the intervals that the alive loop reads.
 */
#include "core/AnalyticsManager.h"

#include <cmath>

#include "core/RiloCloudManager.h"
#include "core/SettingsManager.h"
#include "core/TypeName.h"
#include "core/Utils.h"
#include "core/Window.h"
#include "core/WindowManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"

namespace RiloCore::Analytics {

// The text is sent as event_name, so changing it changes what the server receives. A value outside
// the enumerators gives an empty text.
std::string_view EventTypeText(EventType type) {
    switch (type) {
        case EventType::SceneOpen:
            return "SceneOpen";
        case EventType::Alive:
            return "Alive";
        case EventType::RateApp:
            return "RateApp";
        case EventType::SignupNewsletter:
            return "SignupNewsletter";
        case EventType::WindowOpen:
            return "WindowOpen";
        case EventType::SessionStart:
            return "SessionStart";
    }
    return {};
}

std::string_view EventSourceTriggerTypeText(EventSourceTriggerType type) {
    return type == EventSourceTriggerType::Automatic ? "Automatic" : "Manual";
}

// Elsewhere, such as on Android, SendEvent returns at once without calling onFinish, so callers
// cannot count on an answer there.
bool AnalyticsManager::CanSend() {
    return Utils::IsEditor() || Utils::IsIOS();
}

// Sets the flag that OnEnable and OnDestroy test. An object for which this has not run neither
// starts the routine nor removes a subscription.
void AnalyticsManager::InstanceAwake() {
    _isInstance = true;
    _sceneLoadedToken = engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene* scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

// The started flag is not cleared here, so disabling and enabling again does not start a second
// sending routine.
void AnalyticsManager::OnEnable() {
    if (!_isInstance || _started) return;
    _started = true;
    StartRoutine(StartSending());
}

// The subscribed handler captures this object, so it must be removed before the object is gone.
void AnalyticsManager::OnDestroy() {
    if (_isInstance) engine::SceneManager::sceneLoaded().Remove(_sceneLoadedToken);
}

// Polls until the cloud can be used, so the session start goes out before the first alive report.
// Scene and window events do not wait for this routine.
engine::Routine AnalyticsManager::StartSending() {
    if (!CanSend()) co_return;
    for (;;) {
        const RiloCloud::RiloCloudManager* cloud = RiloCloud::RiloCloudManager::Instance();
        if (cloud && cloud->CanUseCloud()) break;
        co_await engine::WaitForSeconds(CLOUD_CHECK_INTERVAL);
    }
    SendSessionStartEvent();
    StartRoutine(ReportAlive(), "ReportAlive");
}

// Uses two clocks: real time decides when to send, while the reported duration is the sum of frame
// times. If the alive interval were 60 and the session interval 1800, a frame at 60 s would send
// Alive, but the first frame after a 2000 s suspension would send SessionStart.
engine::Routine AnalyticsManager::ReportAlive() {
    double lastSent = engine::Time::realtimeSinceStartup();
    double loopStart = lastSent;
    double duration = 0;
    for (;;) {
        co_await engine::NextFrame();
        duration += engine::Time::deltaTime();
        const double now = engine::Time::realtimeSinceStartup();
        if (now < lastSent + _aliveInterval) continue;
        // Only a gap as long as a session, such as a long suspension, starts a new one.
        if (now - loopStart >= _newSessionInterval) {
            SendSessionStartEvent();
        } else {
            SendAliveEvent(duration);
        }
        // Both marks move together, so the session gap is measured from the last report and not
        // from the beginning of the session.
        lastSent = loopStart = now;
        duration = 0;
    }
}

void AnalyticsManager::OnSceneLoaded(engine::Scene* scene) {
    if (!scene) return;
    const SettingsManager* settings = SettingsManager::instance();
    // The empty map is a named local so that the reference below stays valid until the function
    // ends.
    const SceneMap fallback;
    const SceneMap& map = settings ? settings->ExtraSettings().sceneMap : fallback;
    const std::optional<SceneName> sceneName = map.GetSceneName(scene->name());
    // A scene the map does not know sends nothing and leaves the current name as it was, and so
    // does loading the current scene again.
    if (!sceneName || *sceneName == _currentSceneName) return;
    // Sending comes before the update because SendEventWithSource reads the current name. Going
    // from scene A to scene B thus reports B as scene_name and A as source_scene.
    SendSceneOpenEvent(*sceneName);
    _currentSceneName = *sceneName;
}

void AnalyticsManager::SendSessionStartEvent() {
    SendEvent(EventType::SessionStart, engine::Json::Object());
}

void AnalyticsManager::SendAliveEvent(double duration) {
    SendEvent(EventType::Alive, engine::Json::Object({{"duration", duration}}));
}

void AnalyticsManager::SendSceneOpenEvent(SceneName sceneName) {
    SendEventWithSource(EventType::SceneOpen, EventSourceTriggerType::Manual,
                        engine::Json::Object({{"scene_name", SceneNameText(sceneName)}}));
}

void AnalyticsManager::SendWindowOpenEvent(const std::string& windowName,
                                           EventSourceTriggerType eventSourceType) {
    SendEventWithSource(EventType::WindowOpen, eventSourceType,
                        engine::Json::Object({{"window_name", windowName}}));
}

void AnalyticsManager::SendRateAppEvent() {
    SendEventWithSource(EventType::RateApp, EventSourceTriggerType::Manual, engine::Json::Object());
}

void AnalyticsManager::SendSignupNewsletterEvent() {
    SendEventWithSource(EventType::SignupNewsletter, EventSourceTriggerType::Manual, engine::Json::Object());
}

void AnalyticsManager::SendEventWithSource(EventType eventType, EventSourceTriggerType eventSourceType,
                                           engine::Json values, OnFinish onFinish) {
    if (!values.IsObject()) values = engine::Json::Object();
    // Only a trigger other than Manual is written, so an event without source_trigger counts as
    // manual.
    if (eventSourceType != EventSourceTriggerType::Manual) {
        values.Set("source_trigger", EventSourceTriggerTypeText(eventSourceType));
    }
    values.Set("source_scene", SceneNameText(_currentSceneName));
    WindowManager* windows = WindowManager::instance();
    // The cast also gives null when there is no manager or no active window, and source_window is
    // then left out. The typeid of the dereferenced pointer names the window's actual class, not
    // the base.
    if (const auto* window = dynamic_cast<const Window*>(windows ? windows->GetActiveWindow() : nullptr)) {
        values.Set("source_window", DottedTypeName(typeid(*window)));
    }
    SendEvent(eventType, std::move(values), std::move(onFinish));
}

void AnalyticsManager::SendEvent(EventType eventType, engine::Json values, OnFinish onFinish) {
    if (!CanSend()) return;
    RiloCloud::RiloCloudManager* cloud = RiloCloud::RiloCloudManager::Instance();
    // A silenced event type or a missing client is answered with a failure before this call
    // returns, so onFinish may run while the caller is still in SendEvent. Only the missing client
    // is logged.
    if (_dontSendEventsToTypes.contains(eventType) || !cloud) {
        if (!cloud)
            engine::Log::Error("SendEvent: no cloud client for [" + std::string(EventTypeText(eventType)) +
                               "]");
        if (onFinish) onFinish(AnalyticsResponse::Failure());
        return;
    }
    if (!values.IsObject()) values = engine::Json::Object();
    values.Set("event_name", EventTypeText(eventType));
    values.Set("version", ANALYTICS_VERSION);
    // The answer may come after this manager is destroyed. The Ref then skips OnAnswer, but the
    // caller's onFinish still runs.
    engine::Ref<AnalyticsManager> self(this);
    cloud->SendOperation(
        "analytics_event", engine::Json::Object({{"analytics_data", std::move(values)}}),
        [self, eventType, onFinish](const std::string& text) {
            // The cloud client has logged why an answer is empty.
            const AnalyticsResponse response =
                text.empty() ? AnalyticsResponse::Failure() : AnalyticsResponse(text);
            if (self) self->OnAnswer(eventType, response);
            if (onFinish) onFinish(response);
        },
        std::nullopt, true, true, false);
}

void AnalyticsManager::OnAnswer(EventType eventType, const AnalyticsResponse& response) {
    // A bad version silences this event type alone; other types go on being sent.
    if (response.isBadVersion) _dontSendEventsToTypes.insert(eventType);
    const double interval = response.intervalOverride;
    if (interval == 0) return;
    // Zero has already returned above as no override. The finite test is needed for NaN, which
    // would pass both comparisons.
    if (!std::isfinite(interval) || interval < 0 || interval > MAXIMUM_INTERVAL_OVERRIDE) {
        engine::Log::Warning("interval_override [" + response.GetStringFromData("interval_override", false) +
                             "] refused for [" + std::string(EventTypeText(eventType)) + "]");
        return;
    }
    // An override applies only to the interval of the event it answers, and one below that
    // interval's minimum is ignored without a log line. The alive loop reads both fields as it
    // runs, so a new value affects the wait already under way.
    if (eventType == EventType::SessionStart && interval >= MINIMUM_NEW_SESSION_INTERVAL) {
        _newSessionInterval = interval;
    } else if (eventType == EventType::Alive && interval >= MINIMUM_ALIVE_INVERTAL) {
        _aliveInterval = interval;
    }
}

}  // namespace RiloCore::Analytics
