/*
 * Checks TypeCast against dynamic_cast, which serves as the reference answer. The test types place
 * two small interfaces before, after or around Component, so a correct cast often has to move the
 * pointer. Mixed builds a list of such objects, and the main test casts each of them to several
 * targets, both present and absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeCast.h"

using namespace engine;

namespace {

// Not derived from Component, so reaching it from a Component pointer is a cast across the object.
// The virtual destructor makes the type polymorphic.
struct Touchable {
    virtual ~Touchable() = default;
    int touches = 0;
};
struct Sized {
    virtual ~Sized() = default;
    float size = 0;
};

// The interfaces sit at different offsets in different types, so a memo that kept one offset for
// all of them would land on the wrong bytes.
struct Plain : Component {};
struct TouchFirst : Touchable, Component {};
struct TouchLast : Component, Touchable {};
struct Both : Sized, Component, Touchable {};
struct DerivedBoth : Both {};
// Each N makes a separate type with its own type identity, though the bodies are the same.
template <int N>
struct Numbered : Component, Sized {};

template <int... N>
void AddNumbered(std::vector<std::unique_ptr<Component>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_unique<Numbered<N>>()), ...);
}

std::vector<std::unique_ptr<Component>> Mixed() {
    std::vector<std::unique_ptr<Component>> out;
    // Three rounds of 5 + 40 objects give 135 objects of 45 types, so each type returns after many
    // others have been seen.
    for (int round = 0; round < 3; ++round) {
        out.push_back(std::make_unique<Plain>());
        out.push_back(std::make_unique<TouchFirst>());
        out.push_back(std::make_unique<TouchLast>());
        out.push_back(std::make_unique<Both>());
        out.push_back(std::make_unique<DerivedBoth>());
        // Enough types to make the memo grow while it is in use.
        AddNumbered(out, std::make_integer_sequence<int, 40>{});
    }
    return out;
}

TEST(TypeCast, AgreesWithDynamicCastForEveryObjectAndType) {
    const auto objects = Mixed();
    // The second pass repeats the same questions, so that remembered answers are checked as well
    // as first ones.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& object : objects) {
            Component* c = object.get();
            const Component* constant = c;
            EXPECT_EQ(TypeCast<Touchable>(c), dynamic_cast<Touchable*>(c));
            EXPECT_EQ(TypeCast<Sized>(c), dynamic_cast<Sized*>(c));
            EXPECT_EQ(TypeCast<Both>(c), dynamic_cast<Both*>(c));
            EXPECT_EQ(TypeCast<const Touchable>(constant), dynamic_cast<const Touchable*>(constant));
            // Just three of the objects are a Numbered<7>; for the rest both casts must give null.
            EXPECT_EQ(TypeCast<Numbered<7>>(c), dynamic_cast<Numbered<7>*>(c));
        }
    }
}

TEST(TypeCast, ReachesTheObjectsOwnInterface) {
    TouchLast a, b;
    // Two objects of one type: remembering the resulting pointer instead of its offset would send
    // the second write into a.
    TypeCast<Touchable>(static_cast<Component*>(&a))->touches = 1;
    TypeCast<Touchable>(static_cast<Component*>(&b))->touches = 2;
    EXPECT_EQ(a.touches, 1);
    EXPECT_EQ(b.touches, 2);
}

TEST(TypeCast, NullStaysNull) {
    Component* none = nullptr;
    // A null pointer has no object whose type could be examined, so the answer must be null, as
    // with dynamic_cast.
    EXPECT_EQ(TypeCast<Touchable>(none), nullptr);
}

}  // namespace
