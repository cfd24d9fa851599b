/*
 * Plays the game as a simulated finger, by pushing pointer events into the current event system's
 * queue. The gestures are routines that push at most one event per frame and share _finger, the
 * last position pushed. A move starts from there and a release lifts there, so a drag has to press
 * first.
 */
#include "game/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/services/Log.h"
#include "engine/ui/EventSystem.h"

namespace Farm {

void AutoPlayer::Push(Kind kind, engine::Vector2 position) {
    // Recorded even when there is no event system, so later moves still start from the right
    // place.
    _finger = position;
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    if (!events) {
        engine::Log::Error("AutoPlayer [" + name() + "] has no event system to play through");
        return;
    }
    engine::ui::InputQueue& queue = events->queue();
    switch (kind) {
        case Kind::Down:
            queue.PushPointerDown(POINTER_ID, position);
            break;
        case Kind::Move:
            queue.PushPointerMove(POINTER_ID, position);
            break;
        case Kind::Up:
            queue.PushPointerUp(POINTER_ID, position);
            break;
    }
}

engine::Routine AutoPlayer::Press(engine::Vector2 at) {
    Push(Kind::Down, at);
    co_await engine::NextFrame();
}

engine::Routine AutoPlayer::MoveTo(engine::Vector2 to, float speed) {
    const engine::Vector2 from = _finger;
    const engine::Vector2 path = to - from;
    const float distance = path.magnitude();
    // The length covered in one fixed step at this speed. The floor of 1 keeps a zero or negative
    // speed from breaking the division below.
    const float stepLength = std::max(speed, 1.0f) * static_cast<float>(engine::Time::kFixedStep);
    const int steps = std::max(MIN_DRAG_STEPS, static_cast<int>(std::ceil(distance / stepLength)));
    // A unit vector at right angles to the path; a move of no length gets a zero vector instead of
    // a division by zero.
    const engine::Vector2 across =
        distance > 0 ? engine::Vector2{-path.y, path.x} / distance : engine::Vector2{};
    // The path bends to one side by at most 8% of its length: up to 40 for a distance of 500,
    // reached halfway.
    const float bow = RandomBetween(-0.08f, 0.08f) * distance;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Starts and ends slowly: a quarter of the way through the steps the finger has covered
        // about 16% of the path, at half exactly 50%. At the last step t is 1 and the bend is back
        // to about zero, so the finger ends at the target.
        const float eased = t * t * (3 - 2 * t);
        const float sideways = bow * std::sin(std::numbers::pi_v<float> * t);
        Push(Kind::Move, from + path * eased + across * sideways);
        co_await engine::NextFrame();
    }
}

engine::Routine AutoPlayer::Release() {
    Push(Kind::Up, _finger);
    co_await engine::NextFrame();
}

engine::Routine AutoPlayer::DragAndDrop(engine::Vector2 from, engine::Vector2 to, float speed) {
    co_await Press(from);
    // Sets out from the point Press left in _finger, which is why no start is passed.
    co_await MoveTo(to, speed);
    co_await Release();
}

engine::Routine AutoPlayer::WaitWhileBlocked() {
    int openFrames = 0;
    while (openFrames < OPEN_FRAMES) {
        // One blocked frame starts the count again, so input has to stay open for OPEN_FRAMES
        // frames in a row.
        openFrames = IsInputBlocked() ? 0 : openFrames + 1;
        co_await engine::NextFrame();
    }
}

engine::Routine AutoPlayer::Think(float minSeconds, float maxSeconds) {
    co_await engine::WaitForSeconds(RandomBetween(minSeconds, maxSeconds));
}

engine::Vector2 AutoPlayer::ScreenCentreOf(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are taken as opposite: (100, 50) and (300, 150) give (200, 100).
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

bool AutoPlayer::IsOnScreen(engine::Vector2 point) {
    // The borders count as inside, so x equal to the screen width still passes.
    return point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(engine::Screen::width()) &&
           point.y <= static_cast<float>(engine::Screen::height());
}

float AutoPlayer::RandomBetween(float min, float max) {
    return engine::Random::Range(min, max);
}

bool AutoPlayer::RandomChance(float probability) {
    return engine::Random::value() < probability;
}

int AutoPlayer::RandomIndex(int count) {
    return engine::Random::Range(0, count);
}

}  // namespace Farm
