/*
 * Turns a call addressed by two strings into a typed event. The object is looked up by name in the
 * scene, the method name is matched against two fixed names, and the matching member passes the
 * text to the listeners of its static event. An unknown object or method ends in a logged error
 * and false.
 */
#include "core/NativeEventsReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"

namespace RiloCore {

bool NativeEventsReceiver::SendNativeMessage(std::string_view objectName, std::string_view methodName,
                                             const std::string& message) {
    const engine::GameObject* target = engine::GameObject::Find(objectName);
    // An object that exists but lacks this component is reported just like an absent one.
    NativeEventsReceiver* receiver = target ? target->GetComponent<NativeEventsReceiver>() : nullptr;
    if (!receiver) {
        engine::Log::Error("Native message for a missing object [" + std::string(objectName) + "]");
        return false;
    }
    // The match is exact, case included, so a new method needs a branch here.
    if (methodName == "OnSync") {
        receiver->OnSync(message);
    } else if (methodName == "OnUserMerge") {
        receiver->OnUserMerge(message);
    } else {
        engine::Log::Error("Native message for a missing method [" + std::string(methodName) + "] of [" +
                           std::string(objectName) + "]");
        return false;
    }
    return true;
}

void NativeEventsReceiver::OnSync(const std::string& message) {
    engine::Log::Info("NativeEventsReceiver.OnSync: message[" + message + "]");
    OnSyncAction.Invoke(message);
}

void NativeEventsReceiver::OnUserMerge(const std::string& message) {
    engine::Log::Info("NativeEventsReceiver.OnUserMerge");
    OnUserMergeAction.Invoke(message);
}

}  // namespace RiloCore
