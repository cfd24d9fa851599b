/*
 * Compares the colliders that overlap now with the contacts remembered from the last pass and
 * reports the differences. UpdateContacts gathers the enabled colliders, finds overlapping pairs,
 * sorts contacts into kept, ended and new, and stores the new list before it notifies anyone.
 * EndContactsOf is the second way a contact ends, called directly when a collider is destroyed.
 * Handlers can change the scene while they run, so contacts and handlers are held through Ref and
 * checked before use.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/TypeCast.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {

namespace {
using PairKey = std::pair<const Collider2D*, const Collider2D*>;
using Notice = void (ITriggerHandler::*)(Collider2D*);

// Gives a pair the same key whichever collider comes first. std::less orders unrelated pointers
// reliably, which a plain < does not promise.
PairKey KeyOf(const Collider2D* a, const Collider2D* b) {
    return std::less<>{}(a, b) ? PairKey{a, b} : PairKey{b, a};
}

bool CanTouch(const Collider2D& a, const Collider2D& b) {
    return (a.isTrigger || b.isTrigger) && a.gameObject() != b.gameObject();
}

// Walks up the parents as well, so an object below one that is about to be destroyed counts too.
bool BeingDestroyed(const GameObject* object) {
    if (!object->scene()->isLoaded()) return true;  // its scene is being unloaded
    for (; object; object = object->parent()) {
        if (object->destroyPending()) return true;
    }
    return false;
}

// Handlers may add components while they run, so they are collected first.
void Tell(Collider2D& receiver, Collider2D& other, Notice notice) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : receiver.gameObject()->components()) {
        if (TypeCast<ITriggerHandler>(component.get())) handlers.emplace_back(component.get());
    }
    for (const auto& handler : handlers) {
        // An earlier handler may have destroyed this one, in which case the Ref yields null and it
        // is skipped.
        if (Component* c = handler.get()) (TypeCast<ITriggerHandler>(c)->*notice)(&other);
    }
}

struct Candidate {
    Collider2D* collider;
    WorldBox box;
    Rect bounds;
};

// Sweep along x over the bounds, then the exact test: pairs of indices (lower first), sorted.
std::vector<std::pair<size_t, size_t>> OverlappingPairs(const std::vector<Candidate>& candidates) {
    std::vector<size_t> byLeft(candidates.size());
    for (size_t i = 0; i < byLeft.size(); ++i) byLeft[i] = i;
    std::stable_sort(byLeft.begin(), byLeft.end(),
                     [&](size_t a, size_t b) { return candidates[a].bounds.x < candidates[b].bounds.x; });
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t k = 0; k < byLeft.size(); ++k) {
        const Candidate& a = candidates[byLeft[k]];
        // The boxes are sorted by left edge, so the first one that starts at or past a's right
        // edge ends the search. If a spans 0 to 2 and the next ones start at 1, 2 and 5, only the
        // first is tested.
        for (size_t m = k + 1; m < byLeft.size() && candidates[byLeft[m]].bounds.x < a.bounds.max().x; ++m) {
            const Candidate& b = candidates[byLeft[m]];
            if (!a.bounds.Overlaps(b.bounds) || !CanTouch(*a.collider, *b.collider)) continue;
            // Candidates are in hierarchy order, so putting the lower index first makes the
            // earlier collider the first side: 3 and 1 are stored as (1, 3). The sort below then
            // puts the pairs in hierarchy order as well.
            if (a.box.Overlaps(b.box)) pairs.push_back(std::minmax(byLeft[k], byLeft[m]));
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}
}  // namespace

PhysicsSystem& PhysicsSystem::Install(World& world) {
    if (PhysicsSystem* installed = world.GetSystem<PhysicsSystem>()) return *installed;
    System& added = world.AddSystem(std::make_unique<PhysicsSystem>(world.scenes()), {FramePhase::Triggers});
    return static_cast<PhysicsSystem&>(added);
}

void PhysicsSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Triggers) UpdateContacts();
}

std::vector<Collider2D*> PhysicsSystem::ActiveColliders() {
    // Walking the scenes is repeated only when the tree version has changed. Whether a collider is
    // enabled is not cached but asked on every call below.
    if (collidersVersion_ != Lifecycle::treeVersion()) {
        inHierarchy_.clear();
        for (Scene* scene : scenes_.UpdateOrder()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                for (Collider2D* collider : root->GetComponentsInChildren<Collider2D>())
                    inHierarchy_.push_back(collider);
            }
        }
        collidersVersion_ = Lifecycle::treeVersion();
    }
    std::vector<Collider2D*> out;
    for (Collider2D* collider : inHierarchy_) {
        if (collider->enabled()) out.push_back(collider);
    }
    return out;
}

void PhysicsSystem::UpdateContacts() {
    std::vector<Candidate> candidates;
    for (Collider2D* collider : ActiveColliders()) {
        const WorldBox box = collider->worldBox();
        candidates.push_back({collider, box, box.Bounds()});
    }
    const auto pairs = OverlappingPairs(candidates);

    std::set<PairKey> overlapping;
    for (const auto& [i, j] : pairs)
        overlapping.insert(KeyOf(candidates[i].collider, candidates[j].collider));

    std::set<PairKey> known;
    std::vector<Contact> kept, ended, began;
    // Splits the old contacts by whether they still overlap. With AB and BC known and BC and CD
    // overlapping now, AB ends, BC is kept and CD begins, leaving BC, CD as the new list.
    for (const Contact& contact : contacts_) {
        if (!contact.first || !contact.second) continue;
        const PairKey key = KeyOf(contact.first.get(), contact.second.get());
        known.insert(key);
        (overlapping.count(key) ? kept : ended).push_back(contact);
    }
    for (const auto& [i, j] : pairs) {
        if (!known.count(KeyOf(candidates[i].collider, candidates[j].collider))) {
            began.push_back({candidates[i].collider, candidates[j].collider});
        }
    }
    // Stored before any handler runs, because a handler may destroy a collider and so reach
    // EndContactsOf, which edits contacts_. The loops below go over local lists and are not
    // disturbed by that.
    contacts_ = kept;
    contacts_.insert(contacts_.end(), began.begin(), began.end());

    auto tellBoth = [](const Contact& contact, Notice notice) {
        Collider2D* first = contact.first.get();
        Collider2D* second = contact.second.get();
        // A side may have been destroyed by a handler told earlier in this pass.
        if (!first || !second) return;
        Tell(*first, *second, notice);
        Tell(*second, *first, notice);
    };
    for (const Contact& contact : ended) tellBoth(contact, &ITriggerHandler::OnTriggerExit2D);
    for (const Contact& contact : began) tellBoth(contact, &ITriggerHandler::OnTriggerEnter2D);
}

// Takes the contacts out of the list before telling anyone, so handlers see them as already ended
// and may cause further changes to contacts_ without upsetting the loop.
void PhysicsSystem::EndContactsOf(Collider2D& collider) {
    std::vector<Contact> ended;
    std::erase_if(contacts_, [&](const Contact& contact) {
        if (contact.first != &collider && contact.second != &collider) return false;
        ended.push_back(contact);
        return true;
    });
    for (const Contact& contact : ended) {
        Collider2D* first = contact.first.get();
        Collider2D* second = contact.second.get();
        if (!first || !second) continue;
        if (!BeingDestroyed(first->gameObject())) Tell(*first, *second, &ITriggerHandler::OnTriggerExit2D);
        if (!BeingDestroyed(second->gameObject())) Tell(*second, *first, &ITriggerHandler::OnTriggerExit2D);
    }
}

}  // namespace engine
