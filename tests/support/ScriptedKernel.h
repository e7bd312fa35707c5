#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

// What a scripted device answers to one call: the call's result, or -1 with an errno.
struct KernelReply {
    long result = 0;
    int error = 0;

    static KernelReply done(long result = 0) { return {result, 0}; }
    static KernelReply failed(int error) { return {-1, error}; }
};

// One ioctl as the driver receives it. The argument and the buffers it points to are copies of
// the caller's memory; what the script writes into them goes back to the caller with the reply.
class KernelCall {
public:
    explicit KernelCall(UMockdevIoctlClient* client);

    unsigned long request() const;

    // The argument structure the request code names.
    template <typename Argument>
    Argument& argument()
    {
        return *static_cast<Argument*>(resolveArgument(sizeof(Argument)));
    }
    // An argument that is a buffer of its own (hidraw's reports): the request code gives its length.
    std::uint8_t* argumentBytes(std::size_t length) { return static_cast<std::uint8_t*>(resolveArgument(length)); }
    // The buffer of length bytes that the pointer at `offset` bytes into the argument names.
    std::uint8_t* pointee(std::size_t offset, std::size_t length);

private:
    void* resolveArgument(std::size_t size);

    UMockdevIoctlClient* const m_client;
    UMockdevIoctlData* m_argument = nullptr;
};

// umockdev's testbed with scripted character devices: each node under /dev answers its ioctls
// from a script, on umockdev's own thread, while the test's thread waits in the call. The
// program must run under umockdev-wrapper (ordwell_add_kernel_gtest).
class ScriptedKernel {
public:
    using Script = std::function<KernelReply(KernelCall&)>;

    ScriptedKernel();
    ~ScriptedKernel();
    ScriptedKernel(const ScriptedKernel&) = delete;
    ScriptedKernel& operator=(const ScriptedKernel&) = delete;

    // /dev/<name>, answering every ioctl through the script.
    void addNode(const std::string& name, Script script);
    // The request codes the node was asked, in order.
    std::vector<unsigned long> requests(const std::string& name) const;

private:
    struct Node;

    UMockdevTestbed* const m_testbed;
    std::vector<std::unique_ptr<Node>> m_nodes;
};
