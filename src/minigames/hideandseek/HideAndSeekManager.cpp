/*
 * Leads the troop through the landscape. At the start it settles which chicks are in play; then
 * each chick that reaches its gathering place reports to OnEntityFound, which waits for more,
 * clears the screen or ends the game. A cleared screen sets off a chain of callbacks: scroll,
 * march to the passage, slide to the next view, then taps are let in again. _currentGatheringIndex
 * steps through the ordered targets, twice per cleared screen, and so decides where found chicks
 * gather and where the troop marches.
 */
#include "minigames/hideandseek/HideAndSeekManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "animation/MovingBackground.h"
#include "core/ExtensionFunctions.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "game/GameProgressBar.h"
#include "game/GameProgressCharacter.h"
#include "minigames/hideandseek/HideAndSeekEntity.h"

namespace HideAndSeek {

namespace {

// Touching edges count as inside; depth is ignored.
bool Contains(const RiloCore::Bounds& outer, const RiloCore::Bounds& inner) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

RiloCore::Bounds Moved(RiloCore::Bounds bounds, engine::Vector3 by) {
    bounds.min = bounds.min + by;
    bounds.max = bounds.max + by;
    return bounds;
}

}  // namespace

void HideAndSeekManager::SetClickBlocker(engine::GameObject* clickBlocker) {
    _clickBlocker = clickBlocker;
}

void HideAndSeekManager::SetGatheringTargets(const std::vector<engine::RectTransform*>& targets) {
    _gatheringTargets.assign(targets.begin(), targets.end());
}

void HideAndSeekManager::SetScreen(engine::RectTransform* screen) {
    _screen = screen;
}

void HideAndSeekManager::SetMovingBackground(RiloCore::MovingBackground* background) {
    _movingBackground = background;
}

// _screenBoxes and _screenEntities run in parallel, one entry per screen, so a screen without a
// box still takes its place. Null chicks stay in _screenEntities until
// LeaveOutChicksOffTheirScreen drops them.
void HideAndSeekManager::SetScreens(const std::vector<Screen>& screens) {
    _screenBoxes.clear();
    _screenEntities.clear();
    _entities.clear();
    for (const Screen& screen : screens) {
        _screenBoxes.emplace_back(screen.box);
        _screenEntities.emplace_back(screen.entities.begin(), screen.entities.end());
        for (HideAndSeekEntity* entity : screen.entities) {
            if (!entity) continue;
            entity->SetManager(this);
            _entities.emplace_back(entity);
        }
    }
}

void HideAndSeekManager::SetRoad(engine::Transform* road) {
    _road = road;
}

void HideAndSeekManager::Start() {
    CoopGameBase::Start();
    // Must run before FilterOutEntities: the draw then picks only among chicks that fit their
    // screen, and no null entry is left for it to dereference.
    LeaveOutChicksOffTheirScreen();
    FilterOutEntities();
}

void HideAndSeekManager::StartAmbientSound() {
    PlayAmbientSound(AMBIENCE, AMBIENCE_VOLUME);
}

void HideAndSeekManager::OnDestroy() {
    CoopGameBase::OnDestroy();
    auto* sound = RiloCore::SoundManager::instance();
    // The game can be closed in mid-march, before the last marcher's arrival stops the sound.
    if (sound && sound->IsPlaying(SOUND_CHANNEL)) sound->Stop(SOUND_CHANNEL);
}

void HideAndSeekManager::LeaveOutChicksOffTheirScreen() {
    for (size_t s = 0; s < _screenEntities.size(); ++s) {
        const engine::RectTransform* box = _screenBoxes[s].get();
        auto& entities = _screenEntities[s];
        std::erase_if(entities, [&](const engine::Ref<HideAndSeekEntity>& entity) {
            if (!entity) return true;
            const RiloCore::Bounds hidden = entity->GetBounds();
            engine::Transform* parent = entity->transform()->parent();
            const engine::Vector2 out = entity->visiblePosition();
            // The peeking place is in the parent's units while the bounds are compared in world
            // space, so it is converted first.
            const engine::Vector3 outWorld =
                parent ? parent->TransformPoint({out.x, out.y, 0}) : engine::Vector3{out.x, out.y, 0};
            // The chick still stands in its hiding place, so its bounds are shifted by the way it
            // will walk. One that hides at x 1940 and peeks at 2085 has them moved 145 to the
            // right, in the landscape's units.
            const RiloCore::Bounds peeking = Moved(hidden, outWorld - entity->transform()->position());
            // Without a box nothing can be checked, and the screen's chicks are all left out.
            if (box) {
                const RiloCore::Bounds screen = RiloCore::ExtensionFunctions::GetBounds(*box);
                if (Contains(screen, hidden) && Contains(screen, peeking)) return false;
            }
            engine::Log::Error("HideAndSeekManager: chick [" + entity->name() +
                               "] hides or peeks outside the box of screen " + std::to_string(s) +
                               "; it is left out");
            entity->gameObject()->SetActive(false);
            return true;
        });
    }
}

void HideAndSeekManager::FilterOutEntities() {
    _entities.clear();
    for (size_t s = 0; s < _screenEntities.size(); ++s) {
        auto& entities = _screenEntities[s];
        // Shuffling makes the choice random: with four chicks and three places, whichever lands
        // last sits this game out.
        RiloCore::ExtensionFunctions::Shuffle(entities);
        // Too few chicks are only logged; the game goes on with those there are, as the end is
        // measured by the size of _entities.
        if (static_cast<int>(entities.size()) < _entitiesPerGroup)
            engine::Log::Error("HideAndSeekManager: screen " + std::to_string(s) + " has " +
                               std::to_string(entities.size()) + " chicks for " +
                               std::to_string(_entitiesPerGroup) + " places");
        for (size_t i = 0; i < entities.size(); ++i) {
            if (static_cast<int>(i) < _entitiesPerGroup) {
                _entities.push_back(entities[i]);
            } else {
                entities[i]->gameObject()->SetActive(false);
            }
        }
        // Trimmed only after the loop, which still needs the surplus chicks to switch them off.
        if (static_cast<int>(entities.size()) > _entitiesPerGroup) entities.resize(_entitiesPerGroup);
    }
}

void HideAndSeekManager::OnEntityFound() {
    ++_foundEntitiesCounter;
    // Tested before the screen check, so the last screen leads to the ending and not to another
    // scroll. With three chicks on each of three screens, the ninth arrival ends the game. A chick
    // reports only once, since a found chick never runs OnFound again.
    if (_foundEntitiesCounter >= static_cast<int>(_entities.size())) {
        EndGame();
        return;
    }
    if (AreThereAnyEntitiesLeftOnScreen()) return;
    OnScreenCleared();
}

void HideAndSeekManager::EndGame() {
    if (_progressBar) _progressBar->Proceed();
    if (_progressCharacter) _progressCharacter->ShowWithoutBackground();
    HideHomeButton();
    // Nothing in this class lifts the blocker again after this.
    SetClickBlockerActive(true);
    const engine::Ref<HideAndSeekManager> self(this);
    // The last target is the exit. If there are no targets, the callback runs at once and the
    // ending still comes.
    TellEntitiesToWalkToPosition(
        _entities, _gatheringTargets.empty() ? nullptr : _gatheringTargets.back().get(), [self] {
            if (self) self->ShowEndGameCoop(static_cast<int>(self->_entities.size()));
        });
}

void HideAndSeekManager::OnScreenCleared() {
    if (_progressBar) _progressBar->Proceed();
    if (_progressCharacter) _progressCharacter->ShowWithoutBackground();
    ++_screensCleared;
    // From the gathering place to the passage: 0 becomes 1 after the first screen. The march's
    // arrival adds the second step, to 2, the next screen's gathering place.
    ++_currentGatheringIndex;
    // Scrolls left with no set end, since how long the march takes depends on the distance; the
    // troop's arrival stops it.
    if (_movingBackground)
        _movingBackground->movingInDirectionRoutine() =
            _movingBackground->StartRoutine(_movingBackground->Move({-1, 0, 0}, SCROLL_SPEED));
    SetClickBlockerActive(true);
    const engine::Ref<HideAndSeekManager> self(this);
    RiloCore::Utils::SetTimer(this, MARCH_DELAY, [self] {
        // Held to the last target if the index runs past the list. An empty list gives -1 and so
        // no passage, in which case the march is skipped but its callback still runs.
        const int index =
            std::min(self->_currentGatheringIndex, static_cast<int>(self->_gatheringTargets.size()) - 1);
        engine::RectTransform* passage = index >= 0 ? self->_gatheringTargets[index].get() : nullptr;
        // FoundEntities brings along the chicks of earlier screens too, so the troop grows from
        // screen to screen.
        self->TellEntitiesToWalkToPosition(self->FoundEntities(), passage, [self] {
            if (!self) return;
            ++self->_currentGatheringIndex;
            if (self->_movingBackground) {
                // The scroll has to end first, or it would pull against the move to the next view.
                self->_movingBackground->StopMovingInDirection();
                // The screen numbered like the screens cleared so far comes into view.
                self->_movingBackground->MoveToPosition(self->_screensCleared, SCREEN_TRANSITION_DURATION);
            }
            // Taps stay blocked until the new view has settled.
            RiloCore::Utils::SetTimer(self.get(), SCREEN_TRANSITION_DURATION,
                                      [self] { self->SetClickBlockerActive(false); });
        });
    });
}

std::vector<engine::Ref<HideAndSeekEntity>> HideAndSeekManager::FoundEntities() const {
    std::vector<engine::Ref<HideAndSeekEntity>> found;
    for (const auto& entity : _entities)
        if (entity && entity->Found()) found.push_back(entity);
    return found;
}

// The entity must already have the parent it will walk under, because the result is in that
// parent's units. With no target it gets its own position back: a walk of no length that still
// reports its arrival, so the count goes on.
engine::Vector3 HideAndSeekManager::GetGatheringPosition(const HideAndSeekEntity& entity) const {
    const int index = std::min(_currentGatheringIndex, static_cast<int>(_gatheringTargets.size()) - 1);
    const engine::RectTransform* target = index >= 0 ? _gatheringTargets[index].get() : nullptr;
    if (!target) {
        engine::Log::Error("HideAndSeekManager has no gathering target " +
                           std::to_string(_currentGatheringIndex));
        return entity.transform()->localPosition();
    }
    const engine::Vector3 world = RiloCore::ExtensionFunctions::GetRandomPointInside(*target);
    const engine::Transform* parent = entity.transform()->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

// Sorts by where the chicks are going, not where they are, so the order already suits the group
// while some still walk. Destinations at y -330 and -350 get indexes 0 and 1, and the lower one is
// drawn later. Chicks not yet under the road are left alone, as their index would count among
// other siblings.
void HideAndSeekManager::RefreshSiblingIndexesForFoundEntities() {
    std::vector<HideAndSeekEntity*> gathered;
    for (const auto& entity : _entities)
        if (entity && entity->Found() && entity->transform()->parent() == _road.get())
            gathered.push_back(entity.get());
    std::stable_sort(gathered.begin(), gathered.end(),
                     [](const HideAndSeekEntity* a, const HideAndSeekEntity* b) {
                         return a->LastWalkDestination().y > b->LastWalkDestination().y;
                     });
    for (size_t i = 0; i < gathered.size(); ++i)
        gathered[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

void HideAndSeekManager::TellEntitiesToWalkToPosition(
    const std::vector<engine::Ref<HideAndSeekEntity>>& entities, engine::RectTransform* target,
    std::function<void()> onArrived) {
    std::vector<HideAndSeekEntity*> marchers;
    for (const auto& entity : entities)
        if (entity) marchers.push_back(entity.get());
    // The callback runs even so: the callers have put the click blocker up and depend on it to
    // carry the game on.
    if (marchers.empty() || !target) {
        engine::Log::Error("HideAndSeekManager: nobody to march, or nowhere to march to");
        if (onArrived) onArrived();
        return;
    }
    if (auto* sound = RiloCore::SoundManager::instance())
        sound->Play(MARCHING_SOUND, 1, 1, SOUND_CHANNEL, true);
    // The centre and the offsets are local positions, so the marchers need to share one parent.
    // Chicks at x -500, -430 and -360 have their centre at -430; for a target at 1480 they head
    // for 1410, 1480 and 1550.
    engine::Vector3 centre{};
    for (const HideAndSeekEntity* marcher : marchers) centre = centre + marcher->transform()->localPosition();
    centre = centre * (1.0f / static_cast<float>(marchers.size()));
    const engine::Ref<HideAndSeekManager> self(this);
    for (size_t t = 0; t < marchers.size(); ++t) {
        HideAndSeekEntity* marcher = marchers[t];
        const engine::Vector3 offset = marcher->transform()->localPosition() - centre;
        const engine::Transform* parent = marcher->transform()->parent();
        const engine::Vector3 destination =
            (parent ? parent->InverseTransformPoint(target->position()) : target->position()) + offset;
        std::function<void()> arrived;
        // Each marcher covers the same distance at the same speed, so the last to set off is the
        // last to arrive, and it alone carries the callback. Three marchers start after 0, 0.2 and
        // 0.4 seconds.
        if (t + 1 == marchers.size())
            arrived = [self, onArrived] {
                auto* sound = RiloCore::SoundManager::instance();
                if (sound && sound->IsPlaying(SOUND_CHANNEL)) sound->Stop(SOUND_CHANNEL);
                // The sound is stopped even when the manager is gone; the caller's step is not run
                // then.
                if (self && onArrived) onArrived();
            };
        marcher->WalkToPosition(destination, DELAY_BETWEEN_MARCHERS * static_cast<float>(t),
                                std::move(arrived));
    }
}

// Goes by bounds, so a chick in hiding counts as well as one peeking out. A found chick counts
// until it has arrived, which keeps the troop from leaving while one is still on its way. Without
// a screen rectangle the answer is no.
bool HideAndSeekManager::AreThereAnyEntitiesLeftOnScreen() const {
    if (!_screen) return false;
    const RiloCore::Bounds screen = RiloCore::ExtensionFunctions::GetBounds(*_screen);
    for (const auto& entity : _entities) {
        if (!entity || !entity->gameObject()->activeInHierarchy()) continue;
        if (entity->Found() && entity->ReachedGatheringPosition()) continue;
        if (entity->GetBounds().Intersects(screen)) return true;
    }
    return false;
}

// The automatic player watches the same object, so it pauses along with the child's taps.
void HideAndSeekManager::SetClickBlockerActive(bool active) {
    if (_clickBlocker) _clickBlocker->SetActive(active);
}

}  // namespace HideAndSeek
