#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

// What a suspended routine waits for; filled in by the awaitables below.
struct RoutineWait {
    enum class Kind { Running, Seconds, RealtimeSeconds, NextFrame, Until, EndOfFrame, Routine };
    Kind kind = Kind::Running;
    int64_t frame = 0;   // the frame in which the wait began
    double until = 0;    // for the timed waits
    std::function<bool()> ready;
    std::weak_ptr<RoutineState> other;
};

// A handle to a started routine; empty when the start failed. Awaiting it waits for the routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool valid() const { return !state_.expired(); }
    bool isDone() const;
    const std::weak_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const RoutineHandle& o) const { return !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

    bool await_ready() const { return isDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        h.promise().Wait(RoutineWait{RoutineWait::Kind::Routine, 0, 0, {}, state_});
    }
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> state_;
};

// The return type of every routine: `Routine Blink() { co_await WaitForSeconds(0.3); ... }`.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Component* host = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
        void Wait(RoutineWait wait);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it on the same host and waits for its end.
    struct Awaiter {
        Routine& routine;
        RoutineHandle started;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle awaiting);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{*this, {}}; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Scaled game time.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Unscaled time since start-up.
struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the end-of-frame phase, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Goes on at once when the condition already holds; otherwise checks it once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
