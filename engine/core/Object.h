#pragma once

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

    const std::shared_ptr<detail::Lifeline>& GetLifeline() const { return m_Lifeline; }

protected:
    // Unsets every reference to this object. The scene calls it once an
    // object's teardown (disable, destroy) is over, before it frees the
    // object; anything else is unset by its destructor.
    void MarkDestroyed() { m_Lifeline->alive = false; }

private:
    std::shared_ptr<detail::Lifeline> m_Lifeline;
    std::uint64_t m_InstanceId;
    std::string m_Name;
};

} // namespace engine
