#pragma once

namespace KYTSDK::Platform {

// A lock shared by every process on the machine that names it the same way. lock waits as
// long as it takes; acquisitions must not nest.
class NamedMutex {
public:
    virtual ~NamedMutex() = default;
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

}  // namespace KYTSDK::Platform
