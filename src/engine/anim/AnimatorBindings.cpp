/*
 * Turns the paths and properties named by a controller's tracks into bindings, and writes sampled
 * values through them. Bind builds one list of bindings and, for each layer and state, index lists
 * into it that run parallel to the state's own curves and sprite tracks. SetCurrentStates compares
 * what was driven before with what is driven now and restores the difference. Bind has to come
 * before Sample, which indexes the tables without checks.
 */
#include "engine/anim/AnimatorBindings.h"

#include <map>
#include <string>
#include <utility>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"

namespace engine {

void AnimatorBindings::Bind(Transform& root, const AnimatorController& controller) {
    Clear();
    // Tracks with the same path and property share one binding across states and layers, so
    // handing a property from one state to another is not mistaken for letting it go.
    std::map<std::pair<std::string, AnimatedProperty>, int> known;
    auto indexOf = [&](const std::string& path, AnimatedProperty property) {
        const auto key = std::make_pair(path, property);
        if (auto it = known.find(key); it != known.end()) return it->second;
        auto binding = PropertyBinding::Resolve(root, path, property);
        const int index = binding ? static_cast<int>(bindings_.size()) : -1;
        if (binding) bindings_.push_back(std::move(binding));
        // Failures are remembered too, as -1, so a missing target is resolved once however many
        // tracks name it.
        known.emplace(key, index);
        return index;
    };
    for (int l = 0; l < controller.layerCount(); ++l) {
        const AnimatorLayer& layer = controller.layer(l);
        auto& states = tracks_.emplace_back();
        for (int s = 0; s < layer.stateCount(); ++s) {
            StateTracks& tracks = states.emplace_back();
            // An index is stored even for a missing target; skipping it would shift later entries
            // away from their curves in Sample.
            for (const auto& curve : layer.state(s).curves())
                tracks.curves.push_back(indexOf(curve.path, curve.property));
            for (const auto& track : layer.state(s).spriteTracks()) {
                tracks.sprites.push_back(indexOf(track.path, AnimatedProperty::Sprite));
            }
        }
    }
    driven_.assign(bindings_.size(), false);
    bound_ = true;
}

void AnimatorBindings::Clear() {
    bound_ = false;
    bindings_.clear();
    tracks_.clear();
    driven_.clear();
}

void AnimatorBindings::Sample(int layer, int stateIndex, const AnimationState& state, double time) const {
    const StateTracks& tracks = tracks_[layer][stateIndex];
    for (size_t i = 0; i < tracks.curves.size(); ++i) {
        if (tracks.curves[i] >= 0) bindings_[tracks.curves[i]]->Write(state.curves()[i].Sample(time));
    }
    for (size_t i = 0; i < tracks.sprites.size(); ++i) {
        if (tracks.sprites[i] >= 0) bindings_[tracks.sprites[i]]->Write(state.spriteTracks()[i].Sample(time));
    }
}

void AnimatorBindings::SetCurrentStates(const std::vector<int>& statePerLayer) {
    std::vector<bool> driven(bindings_.size(), false);
    for (size_t layer = 0; layer < statePerLayer.size() && layer < tracks_.size(); ++layer) {
        if (statePerLayer[layer] < 0) continue;
        const StateTracks& tracks = tracks_[layer][statePerLayer[layer]];
        for (int index : tracks.curves) {
            if (index >= 0) driven[index] = true;
        }
        for (int index : tracks.sprites) {
            if (index >= 0) driven[index] = true;
        }
    }
    for (size_t i = 0; i < bindings_.size(); ++i) {
        // If the old state drove bindings 0 and 1 and the new one drives 1 and 2, only 0 is
        // restored.
        if (driven_[i] && !driven[i]) bindings_[i]->Restore();
    }
    driven_ = std::move(driven);
}

}  // namespace engine
