#pragma once

#include <utility>
#include <vector>

#include "core/Bounds.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace RiloCore {

// Geometry and list helpers that the games share.
class ExtensionFunctions {
  public:
    ExtensionFunctions() = delete;

    // The world-space box around the rectangle's four world corners.
    static Bounds GetBounds(const engine::RectTransform& rectTransform);
    // Uniform over the rectangle's world extent, at the rectangle's own world z.
    static engine::Vector3 GetRandomPointInside(const engine::RectTransform& rectTransform);

    // In place, every order equally likely, from the world's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // listsAmount lists that partition the items: equal runs of count / listsAmount first, then the
    // rest dealt round-robin from the first list on. No lists (and a logged error) for a listsAmount
    // below 1.
    template <class T>
    static std::vector<std::vector<T>> Split(const std::vector<T>& items, int listsAmount);

    // Switches the emission on or off; particles already out live on. Inline, so that only the
    // callers, which draw particles, link the particle library.
    static void Emit(engine::ParticleSystem& particleSystem, bool emit) {
        particleSystem.settings.emission.enabled = emit;
    }

  private:
    static void LogBadListsAmount(int listsAmount);
};

template <class T>
void ExtensionFunctions::Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) {
        const int j = engine::Random::Range(i, count);
        std::swap(list[i], list[j]);
    }
}

template <class T>
std::vector<std::vector<T>> ExtensionFunctions::Split(const std::vector<T>& items, int listsAmount) {
    if (listsAmount < 1) {
        LogBadListsAmount(listsAmount);
        return {};
    }
    const size_t lists = static_cast<size_t>(listsAmount);
    const size_t run = items.size() / lists;
    std::vector<std::vector<T>> result(lists);
    for (size_t k = 0; k < lists; ++k)
        result[k].assign(items.begin() + k * run, items.begin() + (k + 1) * run);
    // The rest is taken by position, so items that compare equal to one already dealt are kept too.
    for (size_t m = 0; lists * run + m < items.size(); ++m)
        result[m % lists].push_back(items[lists * run + m]);
    return result;
}

}  // namespace RiloCore
