#pragma once

namespace QuillfenSDK {

template <class T>
class IClonable {
public:
    virtual ~IClonable() = default;
    // A new T that copies the receiver.
    virtual T Clone() const = 0;
};

} // namespace QuillfenSDK
