#pragma once

#include <string>
#include <utility>

#include "drag/DragItemBase.h"

namespace RiloCore {

// An item that matches zones: what it is (ID) and the stage in which it is offered (Group).
class GroupedDragItemBase : public DragItemBase {
  public:
    const std::string& ID() const { return _id; }
    int Group() const { return _group; }
    void SetID(std::string id) { _id = std::move(id); }
    void SetGroup(int group) { _group = group; }

  protected:
    GroupedDragItemBase() = default;

  private:
    std::string _id;
    int _group = 0;
};

}  // namespace RiloCore
