/*
 * Runs nested coroutines as a chain in which each parent's promise owns the child it awaits. A
 * tick goes down to the innermost child, counts down its wait and resumes it; when a child
 * finishes, it is destroyed and its parent resumes within the same tick. An exception is held in
 * the promise until resume rethrows it to whoever resumed the coroutine.
 */
#include "engine/routine/Routine.h"

namespace engine {

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& i_Child)
{
    auto handle = std::exchange(i_Child.m_Handle, {});
    if (!handle) {
        return {true};
    }
    // The child runs at once to its first wait. If it ends without waiting, the parent carries on
    // without suspending.
    Routine::resume(handle);
    if (handle.done()) {
        Routine::destroy(handle);
        return {true};
    }
    child = handle;
    wait = Wait::None;
    return {false};
}

Routine& Routine::operator=(Routine&& i_Other) noexcept
{
    if (this != &i_Other) {
        destroy(m_Handle);
        m_Handle = std::exchange(i_Other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    destroy(m_Handle);
}

void Routine::destroy(std::coroutine_handle<promise_type> i_Handle)
{
    if (i_Handle) {
        // The child's handle lives in this frame's promise, so it must be read before the frame is
        // destroyed.
        destroy(i_Handle.promise().child);
        i_Handle.destroy();
    }
}

void Routine::resume(std::coroutine_handle<promise_type> i_Handle)
{
    promise_type& promise = i_Handle.promise();
    // Cleared before resuming, because the body sets its next wait while it runs.
    promise.wait = promise_type::Wait::None;
    i_Handle.resume();
    if (promise.failure) {
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
    }
}

void Routine::Begin()
{
    if (m_Handle && !m_Handle.done()) {
        resume(m_Handle);
    }
}

bool Routine::Tick(float i_DeltaTime, float i_UnscaledDeltaTime)
{
    if (IsDone()) {
        return true;
    }
    return tick(m_Handle, i_DeltaTime, i_UnscaledDeltaTime);
}

bool Routine::tick(std::coroutine_handle<promise_type> i_Handle, float i_DeltaTime, float i_UnscaledDeltaTime)
{
    promise_type& promise = i_Handle.promise();
    if (promise.child) {
        if (!tick(promise.child, i_DeltaTime, i_UnscaledDeltaTime)) {
            return false;
        }
        // The slot is emptied before the parent resumes, since the parent may await another
        // routine and store it there.
        destroy(std::exchange(promise.child, {}));
        resume(i_Handle);
        return i_Handle.done();
    }
    switch (promise.wait) {
    case promise_type::Wait::GameTime:
        // A wait of 0.5 with steps of 0.2 leaves 0.3, then 0.1, then falls below zero and resumes
        // on the third tick. The overshoot is not carried into the next wait.
        promise.remaining -= i_DeltaTime;
        if (promise.remaining > 0.0f) {
            return false;
        }
        break;
    case promise_type::Wait::RealTime:
        promise.remaining -= i_UnscaledDeltaTime;
        if (promise.remaining > 0.0f) {
            return false;
        }
        break;
    case promise_type::Wait::NextFrame:
    case promise_type::Wait::None:
        break;
    }
    resume(i_Handle);
    return i_Handle.done();
}

} // namespace engine
