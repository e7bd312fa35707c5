#pragma once

#include <string>

namespace KYTSDK::Platform {

// An open /dev/videoN; closed on destruction.
class V4l2Node {
public:
    // Opens read-write and non-blocking: control requests never wait for a frame. An open that a
    // signal interrupts is repeated; a failed one leaves its errno.
    explicit V4l2Node(const std::string& nodePath);
    ~V4l2Node();

    V4l2Node(const V4l2Node&) = delete;
    V4l2Node& operator=(const V4l2Node&) = delete;

    bool isOpen() const;
    // One ioctl, repeated when a signal interrupts it; false when the driver refuses.
    bool request(unsigned long code, void* argument) const;

private:
    int m_descriptor = -1;
};

}  // namespace KYTSDK::Platform
