#pragma once

#include <string>
#include <string_view>

namespace engine {

// Where a layer of an animator is: its state and how far into it. normalizedTime counts lengths
// played (1.5 is half way through the second loop); a state that does not loop holds its last pose
// once it passes 1.
struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    double normalizedTime = 0;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
