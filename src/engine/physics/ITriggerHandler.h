#pragma once

namespace engine {

class Collider2D;

// Implemented by components that want to hear about trigger contacts of their object's colliders.
// The notices reach every such component of the object, enabled or not, so that a component can
// switch itself on in response to a contact.
class ITriggerHandler {
  public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
