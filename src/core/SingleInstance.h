#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace RiloCore {

// The rule of the long-lived managers: the first one created becomes the static instance and its
// object survives scene loads. A later copy (a scene may carry its own for running alone) destroys
// its own object at once.
template <class T>
class SingleInstance : public engine::Component {
  public:
    // Null before the first one is created and after it is destroyed.
    static T* instance() { return instance_.get(); }

  protected:
    // The instance's own creation step; a copy never runs it.
    virtual void InstanceAwake() {}
    // Called on a copy as it goes.
    virtual void OnDuplicate() {}

    void Awake() final {
        T* self = static_cast<T*>(this);
        if (instance_ && instance_.get() != self) {
            OnDuplicate();
            // Destroying is deferred to the end of the frame; switched off, the copy neither starts
            // nor updates meanwhile.
            SetEnabled(false);
            engine::Destroy(gameObject());
            return;
        }
        instance_ = self;
        engine::DontDestroyOnLoad(gameObject());
        InstanceAwake();
    }

  private:
    static inline engine::Ref<T> instance_;
};

}  // namespace RiloCore
