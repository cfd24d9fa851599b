#pragma once

#include <optional>
#include <string>
#include <vector>

#include "minigames/passbridge/BridgePartType.h"

namespace PassBridge {

// Which gap of a bridge a zone fills, in the order they are dealt.
enum class BridgeSide { Left, Right };

// The deal of gaps and planks to the bridges: every bridge gets an A gap on each end and two B gaps
// in the middle, four different designs (no design's base ID inside another's), and for each gap the
// plank of its ID.
struct PlankDeal {
    struct Gap {
        int zone;   // index into the zones dealt from
        int plank;  // index into the planks
        int bridge;
        BridgeSide side;
    };
    std::vector<Gap> gaps;  // bridge by bridge: A left, B left, B right, A right
};

struct DealPart {
    std::string id;
    BridgePartType type;
};

// Deals in list order, as the shuffle left the lists: the first zone of the kind whose design is not
// yet on the bridge, and the first free plank of the zone's ID. Nothing when the lists run out of a
// fitting zone or plank.
std::optional<PlankDeal> DealPlanks(const std::vector<DealPart>& zones, const std::vector<DealPart>& planks,
                                    int bridges);

}  // namespace PassBridge
