#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A byte buffer that ends exactly at an inaccessible page, so a read or write one byte
// past its end crashes the test instead of passing silently.
class GuardedBuffer {
public:
    explicit GuardedBuffer(const std::vector<std::uint8_t>& contents);
    ~GuardedBuffer();
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    std::uint8_t* data() { return m_data; }
    std::size_t size() const { return m_size; }
    std::vector<std::uint8_t> contents() const { return {m_data, m_data + m_size}; }

private:
    void* m_mapping = nullptr;
    std::size_t m_mappingSize = 0;
    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};
