/*
 * Deals zones and planks to the bridges by index, leaving the lists it is given unchanged. Each
 * bridge is filled gap by gap from pools of indices sorted by kind; a filled gap takes its zone
 * and plank out of the pools and notes their design for the rest of that bridge. A choice is never
 * taken back, so an empty result means that this order of the lists failed, while another order
 * may still succeed.
 */
#include "minigames/passbridge/PassBridgeDeal.h"

#include <algorithm>

#include "engine/services/Log.h"

namespace PassBridge {

// For kind A, "oak-a" gives "oak". Both "oak-b" and a bare "-a" are refused, the latter because no
// design would be left.
std::string BaseIdOf(std::string_view id, BridgePartType type) {
    const std::string_view suffix = SuffixOf(type);
    if (id.size() <= suffix.size() || !id.ends_with(suffix)) {
        engine::Log::Error("Bad ID [" + std::string(id) + "]");
        return {};
    }
    return std::string(id.substr(0, id.size() - suffix.size()));
}

namespace {

struct Pools {
    std::vector<int> zones[2];   // by kind, in list order
    std::vector<int> planks[2];  // by kind, in list order
};

// The result indexes the two-element arrays in Pools, so the enum's values must stay 0 and 1.
int Kind(BridgePartType type) {
    return static_cast<int>(type);
}

// A used design counts wherever it occurs in the ID: "oak" rules out "darkoak-b" as well as
// "oak-b". Empty bases are skipped because find would report them in every ID.
bool SharesADesign(const std::string& id, const std::vector<std::string>& used) {
    return std::any_of(used.begin(), used.end(), [&](const std::string& base) {
        return !base.empty() && id.find(base) != std::string::npos;
    });
}

// Takes a zone of the kind and its plank out of the pools; false when there is none.
bool FillGap(BridgePartType type, BridgeSide side, int bridge, const std::vector<DealPart>& zones,
             const std::vector<DealPart>& planks, Pools& pools, std::vector<std::string>& used,
             PlankDeal& deal) {
    std::vector<int>& zonePool = pools.zones[Kind(type)];
    std::vector<int>& plankPool = pools.planks[Kind(type)];
    for (auto zone = zonePool.begin(); zone != zonePool.end(); ++zone) {
        const std::string& id = zones[*zone].id;
        if (SharesADesign(id, used)) continue;
        const auto plank = std::find_if(plankPool.begin(), plankPool.end(),
                                        [&](int index) { return planks[index].id == id; });
        // A zone without a free plank stays in the pool, and the next zone of the kind is tried.
        if (plank == plankPool.end()) continue;
        deal.gaps.push_back({*zone, *plank, bridge, side});
        used.push_back(BaseIdOf(id, type));
        // Erasing invalidates the loop's iterator, so the function must return without another
        // turn of the loop.
        zonePool.erase(zone);
        plankPool.erase(plank);
        return true;
    }
    return false;
}

}  // namespace

std::optional<PlankDeal> DealPlanks(const std::vector<DealPart>& zones, const std::vector<DealPart>& planks,
                                    int bridges) {
    Pools pools;
    for (int i = 0; i < static_cast<int>(zones.size()); ++i) pools.zones[Kind(zones[i].type)].push_back(i);
    for (int i = 0; i < static_cast<int>(planks.size()); ++i) pools.planks[Kind(planks[i].type)].push_back(i);
    PlankDeal deal;
    for (int bridge = 0; bridge < bridges; ++bridge) {
        // The list starts afresh for each bridge, so a design may come back on another one.
        std::vector<std::string> used;
        const bool dealt =
            FillGap(BridgePartType::A, BridgeSide::Left, bridge, zones, planks, pools, used, deal) &&
            FillGap(BridgePartType::B, BridgeSide::Left, bridge, zones, planks, pools, used, deal) &&
            FillGap(BridgePartType::B, BridgeSide::Right, bridge, zones, planks, pools, used, deal) &&
            FillGap(BridgePartType::A, BridgeSide::Right, bridge, zones, planks, pools, used, deal);
        if (!dealt) return std::nullopt;
    }
    return deal;
}

}  // namespace PassBridge
