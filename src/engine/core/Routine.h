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
    int64_t frame = 0;  // the frame in which the wait began
    double until = 0;   // for the timed waits
    std::function<bool()> ready;
    uint64_t other = 0;  // the routine waited for
};

// A handle to a started routine (0 when the start failed). Awaiting it waits for the routine's end.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    bool valid() const { return id_ != 0; }
    bool isDone() const;
    uint64_t id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

    bool await_ready() const { return isDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> h) const {
        h.promise().Wait(RoutineWait{RoutineWait::Kind::Routine, 0, 0, {}, id_});
    }
    void await_resume() const {}

  private:
    uint64_t id_ = 0;
};

// The return type of every routine: `Routine Blink() { co_await WaitForSeconds(0.3); ... }`.
class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        Component* host = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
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
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle awaiting);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{*this}; }

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Scaled game time.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Unscaled time since start-up.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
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
class WaitUntil {
  public:
    explicit WaitUntil(std::function<bool()> condition, bool expected = true)
        : condition_(std::move(condition)), expected_(expected) {}
    bool await_ready();
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

  private:
    std::function<bool()> condition_;
    bool expected_;
};

struct WaitWhile : WaitUntil {
    explicit WaitWhile(std::function<bool()> condition) : WaitUntil(std::move(condition), false) {}
};

}  // namespace engine
