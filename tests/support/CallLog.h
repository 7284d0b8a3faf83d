/*
 * Turns callback calls into an ordered list of strings: Record binds a callback that passes its
 * arguments through the add overloads into m_Entries.
 */
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// Records what callbacks saw, in order, as short texts ("changed:5").
class CallLog {
public:
    template <class List>
    void Record(List& io_List, std::string i_Label)
    {
        // The callback keeps a pointer to this log, so the log must not move while bound. Lists
        // may pass no argument or one, as add takes no more.
        io_List.BindCall(*this, [this, i_Label](auto... i_Args) { add(i_Label, i_Args...); });
    }

    void Add(std::string i_Entry) { m_Entries.push_back(std::move(i_Entry)); }
    const std::vector<std::string>& Entries() const { return m_Entries; }
    void Clear() { m_Entries.clear(); }

private:
    void add(const std::string& i_Label) { Add(i_Label); }
    template <class A>
    void add(const std::string& i_Label, const A& i_Arg)
    {
        // A bool also lands here: true under the label "on" becomes "on:1".
        if constexpr (requires { std::to_string(i_Arg); }) {
            Add(i_Label + ":" + std::to_string(i_Arg));
        } else {
            Add(i_Label + ":" + textOf(i_Arg));
        }
    }
    template <class A>
    static std::string textOf(const A& i_Arg)
    {
        // An unset handle is logged as "none", without calling GetName through it.
        if constexpr (requires { i_Arg.Get(); }) {
            return i_Arg.IsSet() ? i_Arg.Get()->GetName() : std::string("none");
        } else {
            return std::string(i_Arg);
        }
    }

    std::vector<std::string> m_Entries;
};

} // namespace testsupport
