#pragma once

#include <future>
#include <utility>

namespace engine {

// Whether the game runs in a web page, which gives it one thread.
#ifdef __EMSCRIPTEN__
inline constexpr bool kOnPage = true;
#else
inline constexpr bool kOnPage = false;
#endif

// Starts work that can go on beside the caller's: on another thread, or, in a
// page, when its result is first waited for.
template <class Work>
auto StartAside(Work&& i_Work)
{
    return std::async(kOnPage ? std::launch::deferred : std::launch::async, std::forward<Work>(i_Work));
}

} // namespace engine
