#pragma once

#include <functional>
#include <set>
#include <string>

#include "core/AnalyticsResponse.h"
#include "core/AnalyticsTypes.h"
#include "core/SceneMap.h"
#include "core/SingleInstance.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/services/Json.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace RiloCore::Analytics {

// Reports what the child does to the maker's cloud service, one "analytics_event" operation per
// event: the session start, a heartbeat with the time spent, the screens and windows opened and
// rating requests. Only where a cloud identity can exist (the editor and iOS); elsewhere it
// follows the scenes and sends nothing. Nothing is retried or queued: a lost event is lost.
class AnalyticsManager : public SingleInstance<AnalyticsManager> {
  public:
    using OnFinish = std::function<void(const AnalyticsResponse&)>;

    static AnalyticsManager* Instance() { return instance(); }

    static constexpr int ANALYTICS_VERSION = 1;
    static constexpr double MINIMUM_ALIVE_INVERTAL = 10;
    static constexpr double MINIMUM_NEW_SESSION_INTERVAL = 600;
    static constexpr double DEFAULT_ALIVE_INVERTAL = 60;
    static constexpr double DEFAULT_NEW_SESSION_INTERVAL = 1800;
    // A longer override (a day) is taken for a fault of the server, not a wish.
    static constexpr double MAXIMUM_INTERVAL_OVERRIDE = 86400;
    // How often the start waits for the cloud identity, in seconds.
    static constexpr double CLOUD_CHECK_INTERVAL = 10;

    void SendSessionStartEvent();
    void SendAliveEvent(double duration);
    void SendSceneOpenEvent(SceneName sceneName);
    void SendWindowOpenEvent(const std::string& windowName,
                             EventSourceTriggerType eventSourceType = EventSourceTriggerType::Manual);
    void SendRateAppEvent();
    void SendSignupNewsletterEvent();
    // Adds "source_trigger" (unless Manual), "source_scene" and "source_window".
    void SendEventWithSource(EventType eventType, EventSourceTriggerType eventSourceType, engine::Json values,
                             OnFinish onFinish = {});
    void SendEvent(EventType eventType, engine::Json values, OnFinish onFinish = {});

    SceneName currentSceneName() const { return _currentSceneName; }
    double aliveInterval() const { return _aliveInterval; }
    double newSessionInterval() const { return _newSessionInterval; }
    bool IsSwitchedOff(EventType eventType) const { return _dontSendEventsToTypes.contains(eventType); }

  protected:
    void InstanceAwake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    static bool CanSend();
    engine::Routine StartSending();
    engine::Routine ReportAlive();
    void OnSceneLoaded(engine::Scene* scene);
    void OnAnswer(EventType eventType, const AnalyticsResponse& response);

    SceneName _currentSceneName = SceneName::Home;
    std::set<EventType> _dontSendEventsToTypes;
    double _aliveInterval = DEFAULT_ALIVE_INVERTAL;
    double _newSessionInterval = DEFAULT_NEW_SESSION_INTERVAL;
    bool _started = false;
    bool _isInstance = false;
    engine::Event<engine::Scene*, engine::LoadSceneMode>::Token _sceneLoadedToken = 0;
};

}  // namespace RiloCore::Analytics
