#pragma once

#include <string>
#include <string_view>

namespace PassBridge {

// The kind of a plank and of its gap: a gap takes only planks of its own kind. A plank's ID is its
// design (its base ID) followed by "-a" or "-b".
enum class BridgePartType { A = 0, B = 1 };

constexpr std::string_view SuffixOf(BridgePartType type) {
    return type == BridgePartType::A ? "-a" : "-b";
}

// The design of a plank of this kind, or empty when the ID does not end like one (logged).
std::string BaseIdOf(std::string_view id, BridgePartType type);

}  // namespace PassBridge
