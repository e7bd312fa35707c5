/*
 * Owns one device file descriptor, with -1 for a node that did not open. request() then returns
 * false without an ioctl, so callers may skip isOpen().
 */
#include "platform/linux/V4l2Node.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace KYTSDK::Platform {

V4l2Node::V4l2Node(const std::string& nodePath)
{
    do {
        // O_CLOEXEC keeps programs started by this process from inheriting the node.
        m_descriptor = ::open(nodePath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    } while (m_descriptor < 0 && errno == EINTR);
}

V4l2Node::~V4l2Node()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool V4l2Node::isOpen() const
{
    return m_descriptor >= 0;
}

bool V4l2Node::request(unsigned long code, void* argument) const
{
    if (m_descriptor < 0)
        return false;
    int result;
    do {
        result = ::ioctl(m_descriptor, code, argument);
    } while (result < 0 && errno == EINTR);
    return result >= 0;
}

}  // namespace KYTSDK::Platform
