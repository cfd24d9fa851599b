#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace RiloCore {

// A place of the scene that takes items: what belongs there (ID) and the stage it is part of (Group).
class ZoneBase : public engine::Component {
  public:
    const std::string& ID() const { return _id; }
    int Group() const { return _group; }
    void SetID(std::string id) { _id = std::move(id); }
    void SetGroup(int group) { _group = group; }

  protected:
    ZoneBase() = default;

  private:
    std::string _id;
    int _group = 0;
};

}  // namespace RiloCore
