#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An operation that a concrete type deliberately does not support.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& i_What) : std::logic_error(i_What) {}
};

// Access through a reference whose object no longer exists.
class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& i_What) : std::runtime_error(i_What) {}
};

// Authored data (JSON, save files, command line) that cannot be used. The
// message names the source, the field and what is wrong.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& i_Source, const std::string& i_Field, const std::string& i_Problem)
        : std::runtime_error(i_Source + ": " + i_Field + ": " + i_Problem)
        , m_Source(i_Source), m_Field(i_Field) {}

    const std::string& Source() const { return m_Source; }
    const std::string& Field() const { return m_Field; }

private:
    std::string m_Source;
    std::string m_Field;
};

} // namespace engine
