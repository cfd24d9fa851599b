#pragma once

#include <string>
#include <string_view>

#include "core/SingleInstance.h"
#include "engine/core/Event.h"

namespace RiloCore {

// Where the native layer of an iOS build calls back: it addresses the scene object by its name
// and a method by name, with one text argument. Only the bootstrap on iOS creates it.
class NativeEventsReceiver : public SingleInstance<NativeEventsReceiver> {
  public:
    static constexpr const char* OBJECT_NAME = "NativeEventsReceiver";

    static inline engine::Event<const std::string&> OnSyncAction;
    static inline engine::Event<const std::string&> OnUserMergeAction;

    // A message from the native layer to the object of that name; false, logged, when no such
    // object or method is there.
    static bool SendNativeMessage(std::string_view objectName, std::string_view methodName,
                                  const std::string& message);

    void OnSync(const std::string& message);
    void OnUserMerge(const std::string& message);
};

}  // namespace RiloCore
