/*
 * Puts scripted device nodes into a umockdev testbed and answers their ioctl calls from test code.
 * addNode creates a node and attaches a handler; each call on it is recorded, wrapped in a
 * KernelCall and given to the node's script, whose reply completes the call. A script resolves the
 * argument first and then the buffers it points to. The record is shared between umockdev's thread
 * and the test, and a mutex for each node guards it.
 */
#include "ScriptedKernel.h"

#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

void throwOnError(GError* error, const std::string& what)
{
    if (error == nullptr)
        return;
    // The error owns its text, so the message is copied before the error is freed.
    const std::string message = what + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

KernelCall::KernelCall(UMockdevIoctlClient* client)
    : m_client(client)
{
}

unsigned long KernelCall::request() const
{
    return umockdev_ioctl_client_get_request(m_client);
}

// umockdev hands the argument over as the caller's pointer; resolving it copies the structure in.
void* KernelCall::resolveArgument(std::size_t size)
{
    // Resolved once and kept: the first call's size decides how much is available, and later calls
    // return the same data whatever size they pass.
    if (m_argument == nullptr) {
        GError* error = nullptr;
        m_argument = umockdev_ioctl_data_resolve(umockdev_ioctl_client_get_arg(m_client), 0, size, &error);
        throwOnError(error, "ioctl argument");
    }
    return m_argument->data;
}

// The offset is where the pointer sits inside the argument structure, not a position in the buffer
// it leads to. The result is null when there is no buffer to resolve.
std::uint8_t* KernelCall::pointee(std::size_t offset, std::size_t length)
{
    if (m_argument == nullptr)
        throw std::logic_error("resolve the argument before what it points to");
    GError* error = nullptr;
    UMockdevIoctlData* const buffer = umockdev_ioctl_data_resolve(m_argument, offset, length, &error);
    throwOnError(error, "ioctl buffer");
    return buffer == nullptr ? nullptr : buffer->data;
}

// The signal handler holds this object's plain address, so a node lives on the heap and stays put
// when the list of nodes grows.
struct ScriptedKernel::Node {
    std::string name;
    Script script;
    UMockdevIoctlBase* handler = nullptr;
    mutable std::mutex mutex;
    std::vector<unsigned long> requests;

    static gboolean onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data)
    {
        auto* const node = static_cast<Node*>(data);
        KernelCall call(client);
        {
            // The call is recorded before the script runs, so failed calls are listed too. The
            // lock ends with this block, which lets a script take its time, or ask for the
            // requests itself, without blocking on it.
            std::lock_guard<std::mutex> lock(node->mutex);
            node->requests.push_back(call.request());
        }
        // An exception must not cross umockdev's thread; the caller sees a fault instead.
        KernelReply reply = KernelReply::failed(EFAULT);
        try {
            reply = node->script(call);
        } catch (const std::exception&) {
        }
        umockdev_ioctl_client_complete(client, reply.result, reply.error);
        return TRUE;
    }
};

ScriptedKernel::ScriptedKernel()
    : m_testbed(umockdev_testbed_new())
{
}

ScriptedKernel::~ScriptedKernel()
{
    for (const auto& node : m_nodes) {
        // Detached before the handler is released and before the nodes go, because the handler
        // still points at its node.
        umockdev_testbed_detach_ioctl(m_testbed, ("/dev/" + node->name).c_str(), nullptr);
        g_object_unref(node->handler);
    }
    g_object_unref(m_testbed);
}

void ScriptedKernel::addNode(const std::string& name, Script script)
{
    GError* error = nullptr;
    // For name "x" this describes a device at /devices/scripted/x with the node /dev/x, which must
    // exist before the handler can be attached to it.
    const std::string description = "P: /devices/scripted/" + name + "\nN: " + name
                                    + "\nE: SUBSYSTEM=scripted\nE: DEVNAME=/dev/" + name + "\n";
    umockdev_testbed_add_from_string(m_testbed, description.c_str(), &error);
    throwOnError(error, "node " + name);
    auto node = std::make_unique<Node>();
    node->name = name;
    node->script = std::move(script);
    node->handler = umockdev_ioctl_base_new();
    g_signal_connect(node->handler, "handle-ioctl", G_CALLBACK(&Node::onIoctl), node.get());
    umockdev_testbed_attach_ioctl(m_testbed, ("/dev/" + name).c_str(), node->handler, &error);
    throwOnError(error, "ioctl script of " + name);
    m_nodes.push_back(std::move(node));
}

std::vector<unsigned long> ScriptedKernel::requests(const std::string& name) const
{
    const auto node = std::find_if(m_nodes.begin(), m_nodes.end(),
                                   [&name](const std::unique_ptr<Node>& entry) { return entry->name == name; });
    // An unknown name gives an empty list, just like a node that has had no calls.
    if (node == m_nodes.end())
        return {};
    std::lock_guard<std::mutex> lock((*node)->mutex);
    // The copy is made while the lock is still held, so the caller's list does not change with
    // later calls.
    return (*node)->requests;
}
