#pragma once

#include <string_view>

namespace RiloCore::Analytics {

enum class EventType { SceneOpen, Alive, RateApp, SignupNewsletter, WindowOpen, SessionStart };
enum class EventSourceTriggerType { Manual = 0, Automatic = 1 };

// The names events carry ("SessionStart", "Automatic").
std::string_view EventTypeText(EventType type);
std::string_view EventSourceTriggerTypeText(EventSourceTriggerType type);

}  // namespace RiloCore::Analytics
