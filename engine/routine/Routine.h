#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

// Waits a routine can await.
struct WaitForSeconds { float seconds = 0.0f; };         // game time
struct WaitForSecondsRealtime { float seconds = 0.0f; }; // unscaled real time
struct WaitForNextFrame {};

// A resumable per-frame routine written as a C++20 coroutine:
//
//   engine::Routine Blink() { co_await engine::WaitForSeconds{0.5f}; ... }
//
// A routine runs at once up to its first wait when started; the scene then
// resumes it once per frame, after the components have stepped. Awaiting
// another Routine runs it to completion first.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, GameTime, RealTime, NextFrame };

        Wait wait = Wait::None;
        float remaining = 0.0f;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds i_Wait)
        {
            wait = Wait::GameTime;
            remaining = i_Wait.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitForSecondsRealtime i_Wait)
        {
            wait = Wait::RealTime;
            remaining = i_Wait.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitForNextFrame)
        {
            wait = Wait::NextFrame;
            return {};
        }
        struct ChildAwaiter {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& i_Child);
    };

    Routine() = default;
    Routine(Routine&& i_Other) noexcept : m_Handle(std::exchange(i_Other.m_Handle, {})) {}
    Routine& operator=(Routine&& i_Other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsDone() const { return !m_Handle || m_Handle.done(); }

    // Runs up to the first wait. A failure inside the routine is rethrown.
    void Begin();
    // Advances by one frame; resumes when the current wait is over. Returns
    // true once the routine has finished.
    bool Tick(float i_DeltaTime, float i_UnscaledDeltaTime);

private:
    explicit Routine(std::coroutine_handle<promise_type> i_Handle) : m_Handle(i_Handle) {}
    static void resume(std::coroutine_handle<promise_type> i_Handle);
    static void destroy(std::coroutine_handle<promise_type> i_Handle);
    static bool tick(std::coroutine_handle<promise_type> i_Handle, float i_DeltaTime, float i_UnscaledDeltaTime);

    std::coroutine_handle<promise_type> m_Handle;
};

} // namespace engine
