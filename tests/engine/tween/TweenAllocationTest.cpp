/*
 * Checks that running tweens add no heap allocation to a frame. The global operator new is
 * replaced by one that counts, and a test compares the count over the same number of frames with
 * and without tweens.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenWorld.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

// Counts every allocation of this test program, so that a test can see what a frame allocates.
namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
    ++gAllocations;
    // malloc may return null for size zero, so at least one byte is requested and null can only
    // mean failure.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace engine;
using farmtest::TweenWorld;

namespace {

long AllocationsOver(TweenWorld& w, int frames) {
    const long before = gAllocations.load();
    w.Step(frames);
    return gAllocations.load() - before;
}

TEST(TweenAllocation, RunningTweensAllocateNothingPerFrame) {
    TweenWorld w;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 200; ++i) objects.push_back(GameObject::Create("Hen"));
    // The first frames run before the baseline, so their one-time allocations stay out of it.
    w.Step(3);
    const long frameWithoutTweens = AllocationsOver(w, 30);

    float sink = 0;
    for (GameObject* o : objects) {
        Tween::MoveLocal(o, {5, 5, 0}, 0.25).SetPingPong().SetName("bob").OnUpdate([&sink](float r) {
            sink += r;
        });
        // The delay of 3 frames ends inside the measured 30, and both kinds of tween also turn
        // around there, so waiting, running and turning are all covered.
        Tween::Value(o, 0.f, 1.f, 0.2, [&sink](float v) { sink += v; }).SetPingPong(-1).SetDelay(0.05);
    }
    w.Step(2);  // the new tweens join the running ones
    EXPECT_EQ(AllocationsOver(w, 30), frameWithoutTweens);
    EXPECT_GT(sink, 0.f);
}

}  // namespace
