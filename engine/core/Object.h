#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every reference to it; outlives the object so that
// references can tell that it is gone.
struct Lifeline {
    Object* object = nullptr;
    bool alive = true;
};
} // namespace detail

// Base of every engine object: assets, scene objects and components.
class Object {
public:
    explicit Object(std::string i_Name = {});
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceId() const { return m_InstanceId; }
    const std::string& GetName() const { return m_Name; }
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }

    // False once the object has been destroyed; references to it are then unset.
    bool IsAlive() const { return m_Lifeline->alive; }
    // How many objects have been destroyed so far. While it stays the same,
    // every object seen alive is alive still: a holder of many references
    // looks at them again only when it has changed.
    static std::uint64_t DestroyedCount() { return s_Destroyed.load(std::memory_order_relaxed); }

    const std::shared_ptr<detail::Lifeline>& GetLifeline() const { return m_Lifeline; }

protected:
    // Unsets every reference to this object. The scene calls it once an
    // object's teardown (disable, destroy) is over, before it frees the
    // object; anything else is unset by its destructor.
    void MarkDestroyed();

private:
    static inline std::atomic<std::uint64_t> s_Destroyed{0};

    std::shared_ptr<detail::Lifeline> m_Lifeline;
    std::uint64_t m_InstanceId;
    std::string m_Name;
};

} // namespace engine
