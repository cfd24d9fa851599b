#pragma once

#include <string>
#include <utility>

namespace RiloCore {

// What a thing of a drop game is (ID) and the stage it belongs to (Group); items match zones by it.
class MatchIdentity {
  public:
    const std::string& ID() const { return _id; }
    int Group() const { return _group; }
    void SetID(std::string id) { _id = std::move(id); }
    void SetGroup(int group) { _group = group; }

  private:
    std::string _id;
    int _group = 0;
};

}  // namespace RiloCore
