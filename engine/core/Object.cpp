/*
 * Gives each object a unique id and a lifeline shared with its references, which learn from it
 * that the object is gone.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
std::uint64_t nextInstanceId()
{
    static std::uint64_t s_Next = 0;
    return ++s_Next;
}
} // namespace

Object::Object(std::string i_Name)
    : m_Lifeline(std::make_shared<detail::Lifeline>())
    , m_InstanceId(nextInstanceId())
    , m_Name(std::move(i_Name))
{
    m_Lifeline->object = this;
}

Object::~Object()
{
    MarkDestroyed();
    m_Lifeline->object = nullptr;
}

void Object::MarkDestroyed()
{
    // Counts an object once, although the destructor calls this again.
    if (m_Lifeline->alive) {
        m_Lifeline->alive = false;
        s_Destroyed.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace engine
