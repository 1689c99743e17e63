#pragma once
// Routine: a timed routine written as a C++20 coroutine returning Routine.
//
//   Routine LoadingScript::LT() { ...; co_await WaitForSeconds(3); ... }
//   startCoroutine(LT());
//
// A routine runs synchronously up to its first wait, inside startCoroutine. WaitForSeconds(s)
// resumes it in the first later frame whose scaled time has reached the due time; NextFrame() in the
// next frame. It stops for good when its component's object stops being active in the hierarchy,
// is destroyed, or its scene is unloaded; disabling only the component does not stop it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace fen {

class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame };
        Wait wait = Wait::None;
        double wakeAt = 0.0;
        std::uint64_t suspendedInFrame = 0;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the routine runner.
    Handle release() { return std::exchange(handle, {}); }

private:
    void reset() {
        if (handle) handle.destroy();
        handle = {};
    }

    Handle handle;
};

// co_await WaitForSeconds(s): resume once s seconds of scaled time have passed (in a later frame).
struct WaitForSeconds {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}

    double seconds;
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace fen
